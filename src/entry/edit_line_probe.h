#pragma once
// A look at the line being edited while line entry runs, so that checks from outside (the fuzz
// target) can hold the edit line against the screen.
#include <cstddef>
#include <string_view>

#include "entry/edit_screen.h"

struct EditLineView {
  std::string_view text;
  std::size_t cursor;
  bool insert;
  const EditScreen* screen;
};

// Whether a line is being edited; the view stays valid until its next key is handled.
bool edit_line_in_progress(EditLineView& view);
