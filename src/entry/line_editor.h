#pragma once
// One edit line on the screen: the text, the cursor in it, the insert mode, and the characters
// typed ahead, which are placed as one batch.
#include <cstddef>
#include <string>
#include <string_view>

#include "base/key_event.h"
#include "base/text_value.h"
#include "entry/edit_screen.h"

class LineEditor {
 public:
  // Runs until Enter; the break ends the run instead.
  Text edit();

  // The cursor goes to the end of the text, and the text into the transcript, once however
  // the entry ends: the break, or the end of the run while it waits.
  void leave_at_end();

  // The line as it stands.
  const Text& text() const { return text_; }
  std::size_t cursor() const { return cursor_; }
  bool insert_mode() const { return insert_; }
  const EditScreen& screen() const { return screen_; }

 private:
  // What a key does that is not typed as text, once the waiting batch has been placed.
  void act(KeyEvent event);

  void place_batch();

  // A batch that would make the text longer than the limit is refused whole.
  void place(std::string_view characters);

  void delete_at_cursor();

  void move_cursor(std::size_t position);

  void redraw_from(std::size_t position);

  std::size_t previous_word_start() const;

  std::size_t next_word_start() const;

  // The following output starts in column 1 below the cell where Enter found the cursor.
  void finish();

  [[noreturn]] void interrupt();

  void write_finished_text();

  EditScreen screen_;
  Text text_;
  std::size_t cursor_ = 0;
  bool insert_ = false;
  std::string batch_;
  bool accepted_ = false;
  bool text_written_ = false;
};
