/*
 * Works out the first window's scale, size and position by text parsing and arithmetic alone, with
 * no calls to SDL or X11. desktop_scale turns the desktop's settings into a factor, from which the
 * other two functions get pixels. FirstWindow runs the placement with the assumed frame first and,
 * if the window is still as created, again with the real one.
 */
#include "desktop/window/first_window_placement.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr Size smallest{320, 240};  // where even that has no room, the window still shows
constexpr double most_scale = 4;

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A number of the whole text; nothing for any other text.
template <class Number>
std::optional<Number> number_in(std::string_view text) {
  // from_chars skips no leading blanks itself. Text left over rejects the whole: as an int, "2"
  // gives 2 but "1.5" gives nothing.
  text = trimmed(text);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The X resources are lines of "name: value"; the last Xft.dpi stands, as in the resource
// database.
std::optional<double> xft_dpi(std::string_view resources) {
  std::optional<double> dpi;
  while (!resources.empty()) {
    const auto end = resources.find('\n');
    const std::string_view line = resources.substr(0, end);
    resources = end == std::string_view::npos ? std::string_view{} : resources.substr(end + 1);
    const auto colon = line.find(':');
    if (colon == std::string_view::npos || trimmed(line.substr(0, colon)) != "Xft.dpi") continue;
    // A malformed value leaves an earlier good one standing.
    if (const auto value = number_in<double>(line.substr(colon + 1))) dpi = value;
  }
  return dpi;
}

}  // namespace

Frame assumed_frame(double scale) {
  return {static_cast<int>(std::lround(40 * scale)), 0, static_cast<int>(std::lround(8 * scale)),
          0};
}

// With 1920 x 1080 usable, a frame of 40 above and 8 below and a scale of 1, the room is 1920 x
// 1032; 1280 x 960 fits and lands at 320, 76.
Placement first_window_placement(Placement usable, Frame frame, double scale) {
  const Size room{usable.width - frame.left - frame.right,
                  usable.height - frame.top - frame.bottom};
  const Size scaled =
      largest_four_by_three({static_cast<int>(std::lround(preferred_first_window.width * scale)),
                             static_cast<int>(std::lround(preferred_first_window.height * scale))});
  Size size = scaled.width <= room.width && scaled.height <= room.height
                  ? scaled
                  : largest_four_by_three(room);
  if (size.width < smallest.width) size = smallest;
  // Where the smallest size exceeds the room, the zero keeps the top left corner in the usable
  // area.
  return {usable.x + frame.left + std::max(0, (room.width - size.width) / 2),
          usable.y + frame.top + std::max(0, (room.height - size.height) / 2), size.width,
          size.height};
}

double desktop_scale(std::optional<std::string_view> gdk_scale,
                     std::optional<std::string_view> x_resources) {
  if (gdk_scale) {
    if (const auto whole = number_in<int>(*gdk_scale); whole && *whole >= 1)
      return std::min<double>(*whole, most_scale);
  }
  if (x_resources) {
    // 144 dpi gives 1.5; 72 dpi is raised to 1.
    if (const auto dpi = xft_dpi(*x_resources); dpi && *dpi > 0)
      return std::clamp(*dpi / 96, 1.0, most_scale);
  }
  return 1;
}
