#pragma once
// One line of a JavaScript engine's call stack, as new Error().stack writes it, read as a frame
// of WebAssembly code: the function's name and the module offset of its call.
#include <optional>
#include <string_view>

struct WasmFrame {
  std::string_view function;  // as the module's name section has it, demangled
  unsigned long offset;       // from the start of the module
};

// Reads "    at NAME (URL:wasm-function[N]:0xOFFSET)" (V8) and "NAME@URL:wasm-function[N]:0xOFFSET"
// (SpiderMonkey); nothing for a frame of JavaScript or a line without a module offset.
std::optional<WasmFrame> wasm_frame_of(std::string_view line);
