#pragma once
// Standard output as the core sees it: checked writes, and the transcript of text output.
#include <string_view>

// Writes to standard output. A failure raises the device error of its errno, unless a report is
// already being made (then the bytes are lost and the run ends in order all the same).
void write_standard_output(std::string_view bytes);
void flush_standard_output();

// The transcript: what text output writes (glyph bytes, CR LF for line ends, byte 7 for a
// bell). It always goes to assistive technology's text, and to standard output when that does
// not show the page: not when standard output is the terminal of a window that shows the page,
// the choice reset_run makes.
void write_transcript(std::string_view bytes);

// Before a wait for a key: what was written since the last wait can be told to assistive
// technology.
void tell_written_text();
