/*
 * Edits one entry line key by key until Enter. edit() collects typed characters in batch_ and
 * places them together once no key waits, the batch is full or another kind of key arrives; that
 * other key then goes through act(), which looks up its meaning in key_table. Changes to the text
 * end in redraw_from, plain moves in move_cursor, and both rest the screen cursor at cursor_,
 * which must never exceed the length of text_. An editor serves one line, because nothing resets
 * accepted_ or text_written_.
 */
#include "entry/line_editor.h"

#include <algorithm>

#include "base/accessible_text.h"
#include "base/key_codes.h"
#include "base/run_end.h"
#include "base/run_state.h"
#include "display/console_output.h"
#include "display/function_key_line.h"
#include "display/sound_bell.h"
#include "display/text_cursor.h"
#include "display/text_output.h"
#include "entry/entry_prompt.h"
#include "entry/key_read.h"

namespace {

constexpr std::size_t max_length = 255;
constexpr std::size_t batch_capacity = 16;
constexpr std::size_t tab_width = 8;

// What a key does that is not typed as text, once the waiting batch has been placed.
enum class Action {
  accept,
  rub_out,
  delete_at_cursor,
  left,
  right,
  home,
  end,
  previous_word,
  next_word,
  erase_to_end,
  erase_all,
  tab,
  switch_insert,
  switch_function_keys,
  nothing,
  interrupt,
  bell,
};

struct KeyRow {
  KeyEvent event;
  Action action;
  bool ends_insert;  // the key switches insert mode off before it acts
};

// The keys that act on the edit line besides the typed characters.
constexpr KeyRow key_table[] = {
    {key::enter, Action::accept, true},
    {key::backspace, Action::rub_out, false},
    {key::del, Action::delete_at_cursor, false},
    {key::ctrl_right_bracket, Action::left, true},
    {key::left, Action::left, true},
    {key::ctrl_backslash, Action::right, true},
    {key::right, Action::right, true},
    {key::ctrl('K'), Action::home, true},
    {key::home, Action::home, true},
    {key::ctrl('N'), Action::end, true},
    {key::end, Action::end, true},
    {key::ctrl('B'), Action::previous_word, true},
    {key::ctrl_left, Action::previous_word, true},
    {key::ctrl('F'), Action::next_word, true},
    {key::ctrl_right, Action::next_word, true},
    {key::ctrl('E'), Action::erase_to_end, true},
    {key::ctrl_end, Action::erase_to_end, true},
    {key::escape, Action::erase_all, true},
    {key::ctrl('U'), Action::erase_all, true},
    {key::tab, Action::tab, false},
    {key::ctrl('R'), Action::switch_insert, false},
    {key::ins, Action::switch_insert, false},
    {key::ctrl('T'), Action::switch_function_keys, false},
    {key::ctrl('J'), Action::nothing, true},
};

// The controls listed here and those in key_table must stay apart: edit() asks this first, so a
// control added here would no longer reach its row. Ctrl+C is absent and so goes on to the break
// check in meaning_of.
bool is_typed_as_text(KeyEvent event) {
  if (event.kind != KeyKind::character) return false;
  switch (event.code) {
    // The control characters that no key of the edit line takes are typed like any other.
    case key::ctrl_code('A'):
    case key::ctrl_code('D'):
    case key::ctrl_code('O'):
    case key::ctrl_code('P'):
    case key::ctrl_code('Q'):
    case key::ctrl_code('S'):
    case key::ctrl_code('V'):
    case key::ctrl_code('W'):
    case key::ctrl_code('X'):
    case key::ctrl_code('Y'):
    case key::ctrl_code('Z'):
      return true;
    default:
      return event.code >= key::first_printable;
  }
}

KeyRow meaning_of(KeyEvent event) {
  // Ctrl+C and the break key, as at a pause.
  if (is_break(event)) return {event, Action::interrupt, true};
  for (const KeyRow& row : key_table) {
    if (row.event == event) return row;
  }
  // F1 to F12 do nothing; every other key sounds the bell (Ctrl+G, Ctrl+L, Ctrl+6, Ctrl+minus,
  // Up, Down, Ctrl+PgDn, Ctrl+Home, Alt+letters, PgUp and the like).
  const bool function_key = event.kind == KeyKind::extended &&
                            ((event.code >= key::f1.code && event.code <= key::f10.code) ||
                             event == key::f11 || event == key::f12);
  return {event, function_key ? Action::nothing : Action::bell, false};
}

// Only ASCII letters and digits make up words; an apostrophe, an underscore or a code above 7Fh
// separates them, so DON'T counts as two words.
bool is_word_character(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The editor is the run's line in progress for as long as it edits, so that a run ending
// while it waits can leave the line as Enter would.
class InProgress {
 public:
  explicit InProgress(LineEditor& editor) { run().line_in_progress = &editor; }
  // Runs when RunEnded is thrown through edit() too, so the run keeps no pointer to an editor that
  // is gone. It clears the pointer instead of restoring an earlier one, so edits must not nest.
  ~InProgress() { run().line_in_progress = nullptr; }
  InProgress(const InProgress&) = delete;
  InProgress& operator=(const InProgress&) = delete;
};

}  // namespace

Text LineEditor::edit() {
  const InProgress in_progress(*this);
  while (!accepted_) {
    // Placing waits until the keys typed ahead are used up, so a burst costs one redraw and not
    // one per key.
    if (!batch_.empty() && !key_waiting()) place_batch();
    invert_entry_cursor(insert_);
    devices().accessible_text->show_entry(text_, cursor_);
    const KeyEvent event = wait_for_key();
    // The second inversion cancels the first, so it needs the same insert_; only act(), further
    // down, changes that.
    invert_entry_cursor(insert_);
    if (is_typed_as_text(event)) {
      // The 17th character of a burst places the first 16 and starts a new batch.
      if (batch_.size() == batch_capacity) place_batch();
      batch_.push_back(static_cast<char>(event.code));
      continue;
    }
    // Comes before act(), so that the characters land at the cursor and in the mode they were
    // typed in, before the key moves the one or switches the other.
    if (!batch_.empty()) place_batch();
    act(event);
  }
  finish();
  return text_;
}

void LineEditor::leave_at_end() {
  move_cursor(text_.size());
  write_finished_text();
}

void LineEditor::act(KeyEvent event) {
  const KeyRow meaning = meaning_of(event);
  if (meaning.ends_insert) insert_ = false;
  switch (meaning.action) {
    case Action::accept:
      accepted_ = true;
      break;
    case Action::rub_out:
      if (cursor_ > 0) {
        --cursor_;
        delete_at_cursor();
      } else if (!text_.empty()) {
        // At the start of the line nothing stands to the left, so the character under the cursor
        // goes instead: ABC becomes BC.
        delete_at_cursor();
      }
      break;
    case Action::delete_at_cursor:
      if (cursor_ < text_.size()) delete_at_cursor();
      break;
    case Action::left:
      if (cursor_ > 0) move_cursor(cursor_ - 1);
      break;
    case Action::right:
      if (cursor_ < text_.size()) {
        move_cursor(cursor_ + 1);
      } else {
        // At the end of the text the key adds a space, which the length limit can refuse with the
        // bell.
        place(" ");
      }
      break;
    case Action::home:
      move_cursor(0);
      break;
    case Action::end:
      move_cursor(text_.size());
      break;
    case Action::previous_word:
      move_cursor(previous_word_start());
      break;
    case Action::next_word:
      move_cursor(next_word_start());
      break;
    case Action::erase_to_end:
      text_.resize(cursor_);
      redraw_from(cursor_);
      break;
    case Action::erase_all:
      text_.clear();
      cursor_ = 0;
      redraw_from(0);
      break;
    case Action::tab:
      // Fills up to the next multiple of 8: 3 spaces from position 5, a full 8 from position 8.
      // With insert mode off they overwrite what stands there. From 248 on the next stop is 256,
      // past the limit, so the tab is refused.
      place(std::string(tab_width - cursor_ % tab_width, ' '));
      break;
    case Action::switch_insert:
      insert_ = !insert_;
      break;
    case Action::switch_function_keys:
      switch_function_key_line_over();
      break;
    case Action::nothing:
      break;
    case Action::interrupt:
      interrupt();
      break;
    case Action::bell:
      sound_bell();
      break;
  }
}

// The batch is emptied even when place() refuses it, so refused characters are dropped and not
// tried again.
void LineEditor::place_batch() {
  place(batch_);
  batch_.clear();
}

void LineEditor::place(std::string_view characters) {
  // Overwriting lengthens the text only by what runs past its end: 5 characters at cursor 8 of a
  // 10-character text give max(10, 13) = 13.
  const std::size_t length = insert_ ? text_.size() + characters.size()
                                     : std::max(text_.size(), cursor_ + characters.size());
  if (length > max_length) {
    sound_bell();
    return;
  }
  if (insert_) {
    text_.insert(cursor_, characters);
  } else {
    // In that example min(5, 2) swaps the last 2 characters for all 5. The unsigned subtraction
    // relies on the cursor not being past the end.
    text_.replace(cursor_, std::min(characters.size(), text_.size() - cursor_), characters);
  }
  const std::size_t from = cursor_;
  cursor_ += characters.size();
  redraw_from(from);
}

void LineEditor::delete_at_cursor() {
  text_.erase(cursor_, 1);
  redraw_from(cursor_);
}

void LineEditor::move_cursor(std::size_t position) {
  cursor_ = position;
  screen_.rest_cursor_at(cursor_);
}

// Callers change text_ and cursor_ first, since both are read here.
void LineEditor::redraw_from(std::size_t position) {
  screen_.show(text_, position);
  screen_.rest_cursor_at(cursor_);
}

// Skips separators to the left, then the word before them: in "AB, CD" position 4 leads to 0, and
// position 6 to 4.
std::size_t LineEditor::previous_word_start() const {
  std::size_t position = cursor_;
  while (position > 0 && !is_word_character(text_[position - 1])) --position;
  while (position > 0 && is_word_character(text_[position - 1])) --position;
  return position;
}

// Skips the rest of the current word, then the separators: in "AB, CD" position 0 leads to 4. From
// the last word it gives the end of the text.
std::size_t LineEditor::next_word_start() const {
  std::size_t position = cursor_;
  while (position < text_.size() && is_word_character(text_[position])) ++position;
  while (position < text_.size() && !is_word_character(text_[position])) ++position;
  return position;
}

void LineEditor::finish() {
  // Kept because move_cursor below overwrites cursor_, while end_line has to start from the cell
  // where Enter was pressed.
  const std::size_t enter_position = cursor_;
  redraw_from(cursor_);
  move_cursor(text_.size());
  const CursorPosition cell = screen_.cell_of(enter_position);
  place_cursor(cell.row, cell.column);
  write_finished_text();
  end_line();
}

// The text is finished first so that it stands ahead of the break report. The run's ending may
// call leave_at_end again through the line in progress; text_written_ then prevents a second copy.
void LineEditor::interrupt() {
  leave_at_end();
  report_break();
}

void LineEditor::write_finished_text() {
  if (text_written_) return;
  // Set before the writing, because a failing transcript write raises a fatal error whose ending
  // can come back here.
  text_written_ = true;
  devices().accessible_text->end_entry();
  write_transcript(text_);
}
