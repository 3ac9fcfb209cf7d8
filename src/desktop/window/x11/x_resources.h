#pragma once
// The X resources of the display in DISPLAY, as the desktop set them (its Xft.dpi among them).
#include <optional>
#include <string>

// Nothing without an X display or without the X library: libX11 is looked up when the program
// runs, as SDL does, so vez does not need it to start.
std::optional<std::string> read_x_resources();
