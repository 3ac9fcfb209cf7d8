#include "calculator/number_output.h"

#include "display/text_output.h"
#include "numbers/number_text.h"

// One piece, so that the fit rule keeps the number and its blank together.
void write_single(float value) {
  print_item(format_single(value) + ' ');
}
