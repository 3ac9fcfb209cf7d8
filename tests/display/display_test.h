#pragma once
// A run on the off-screen display with helpers to read pages cell by cell and pixel by pixel.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/display_state.h"
#include "base/error_code.h"
#include "display/display_record.h"
#include "page_reader.h"
#include "run_test.h"

class DisplayTest : public RunTest {
 protected:
  // A fresh run on the same devices, with nothing captured yet.
  void restart_run() {
    test.output.bytes_written.clear();
    test.bell.rings = 0;
    reset_run(test.devices());
  }

  static const DisplayState& state() { return display_state(); }

  static std::uint8_t pixel(int page, int x, int y) {
    return state().pages[static_cast<std::size_t>(page)][static_cast<std::size_t>(y * 640 + x)];
  }

  // Whether the cell shows the glyph of the code in `set` on `clear`, every one of its pixels.
  static bool cell_shows(int page, int row, int column, unsigned char code, int set,
                         int clear = 0) {
    return ::cell_shows(state().pages[static_cast<std::size_t>(page)], row, column, code,
                        {static_cast<std::uint8_t>(set), static_cast<std::uint8_t>(clear)});
  }

  // The text of a row as far as it can be read back: each cell matched against every glyph.
  static std::string row_text(int page, int row, int set, int first = 1, int last = 80) {
    return ::row_text(state().pages[static_cast<std::size_t>(page)], row,
                      {static_cast<std::uint8_t>(set)}, first, last, '?', GlyphCodes::printable);
  }

  static int count_pixels(int page, int attribute) {
    int count = 0;
    for (const std::uint8_t a : state().pages[static_cast<std::size_t>(page)])
      count += a == attribute;
    return count;
  }

  static void expect_cursor(int row, int column) {
    EXPECT_EQ(state().cursor_row, row);
    EXPECT_EQ(state().cursor_column, column);
  }

  std::string transcript() const { return test.output.bytes_written; }

  // The whole record, for checking that a refused call changed nothing. The end of the run puts
  // the start text mode back and blanks row 25; the rest stays as the refused call left it.
  static std::unique_ptr<DisplayState> snapshot() {
    return std::make_unique<DisplayState>(state());
  }

  static void expect_unchanged(const DisplayState& before) {
    const DisplayState& now = state();
    EXPECT_EQ(now.active_page, before.active_page);
    EXPECT_EQ(now.visual_page, before.visual_page);
    EXPECT_TRUE(now.pages == before.pages);
    EXPECT_EQ(now.palette, before.palette);
    EXPECT_EQ(now.foreground, before.foreground);
    EXPECT_EQ(now.fill, before.fill);
    EXPECT_EQ(now.cursor_row, before.cursor_row);
    EXPECT_EQ(now.cursor_column, before.cursor_column);
    EXPECT_EQ(now.last_point.x, before.last_point.x);
    EXPECT_EQ(now.last_point.y, before.last_point.y);
    EXPECT_EQ(now.first_point_recorded, before.first_point_recorded);
    EXPECT_EQ(now.second_point_recorded, before.second_point_recorded);
    EXPECT_EQ(now.palette_version, before.palette_version);
  }

  // The operation must be refused with "Illegal function call" and leave the display as it was.
  template <class Operation>
  void expect_refused(Operation&& operation) {
    const auto before = snapshot();
    EXPECT_EQ(expect_run_end(operation).error_code, error::illegal_function_call);
    expect_unchanged(*before);
  }
};
