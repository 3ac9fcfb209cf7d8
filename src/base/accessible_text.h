#pragma once
// What the program writes, as text, for assistive technology (a screen reader, a braille
// display), which cannot read the pixels of the page: the text written on the screen, the line
// being edited with its cursor, and the moments the program waits for a key.
#include <cstddef>
#include <string_view>

class AccessibleText {
 public:
  virtual ~AccessibleText() = default;
  // Text written on the screen, as the transcript carries it: code page 437 glyphs, CR LF for
  // a line end, 7 for a bell. A report's text comes the same way.
  virtual void write(std::string_view bytes) = 0;
  // The line being edited and the cursor in it (0 to its length), before each wait for a key.
  virtual void show_entry(std::string_view text, std::size_t cursor) = 0;
  // The line is no longer edited: Enter or the break has ended it.
  virtual void end_entry() = 0;
  // The program is about to wait for a key: what was written since the last wait can be told.
  virtual void tell() = 0;
};

// Tells no one: a window or a terminal, whose text assistive technology reads by itself.
AccessibleText* no_accessible_text();
