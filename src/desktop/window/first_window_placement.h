#pragma once
// Where the first window goes: 1280 x 960 times the desktop's scale factor where the desktop's
// usable area has room for it with the window manager's frame, otherwise the largest 4:3 size
// that has room; centred in the usable area, frame and all.
#include <optional>
#include <string_view>

#include "display/picture_geometry.h"

// The window manager's frame around the client area, in pixels on each side.
struct Frame {
  int top, left, bottom, right;
  bool operator==(const Frame&) const = default;
};

// The first window's size at a scale of 1, where the desktop has room for it.
inline constexpr Size preferred_first_window{1280, 960};

// The frame assumed before the window manager tells it: a generous title bar and a bottom
// edge at the desktop's scale. Side edges are thin, and the window is seldom as wide as the
// desktop.
Frame assumed_frame(double scale);

// The client area's place and size, in the desktop's coordinates.
Placement first_window_placement(Placement usable, Frame frame, double scale);

// The desktop's scale factor on X11: GDK_SCALE when it is set to a whole number, otherwise the
// Xft.dpi of the X resources over 96, otherwise 1; never below 1 nor above 4.
double desktop_scale(std::optional<std::string_view> gdk_scale,
                     std::optional<std::string_view> x_resources);
