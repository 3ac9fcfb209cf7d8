#pragma once
// Standard output as the core sees it: checked writes, and the transcript of text output.
#include <string_view>

// Writes to standard output. A failure raises the device error of its errno, unless a report is
// already being made (then the bytes are lost and the run ends in order all the same).
void write_standard_output(std::string_view bytes);
void flush_standard_output();

// The transcript: what text output writes when standard output does not show the page (glyph
// bytes, CR LF for line ends, byte 7 for a bell). Does nothing when standard output is the
// terminal of a window that shows the page; reset_run makes the choice.
void write_transcript(std::string_view bytes);
