// The lines of a JavaScript engine's call stack as the web build's failing location reads them.
#include "web/call_stack_frame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// V8 writes the function after "at " and its location in brackets; SpiderMonkey puts an @ between
// the two. Both locations end in the function's index and a hexadecimal offset, which must come
// back as a number: 0x95ac is 38316.
TEST(CallStackFrameTest, FramesOfWebAssemblyGiveTheirFunctionAndOffset) {
  // Several names hold what could mislead a simple split. In apply(void (*)(int)) the first " ("
  // belongs to the name and the last one starts the location, and at_least must keep its own "at".
  const struct {
    const char* what;
    const char* line;
    const char* function;
    unsigned long offset;
  } cases[] = {
      {"V8 under node",
       "    at run_calculator(Screens&) (wasm://wasm/0002ab3e:wasm-function[123]:0x95ac)",
       "run_calculator(Screens&)", 0x95AC},
      {"V8 in a page",
       "    at show_main_screen() (http://127.0.0.1:8000/vez.wasm:wasm-function[45]:0x17b21)",
       "show_main_screen()", 0x17B21},
      {"V8, a name with blanks and brackets",
       "    at (anonymous namespace)::is_quit(std::__2::basic_string<char> const&) "
       "(wasm://wasm/ab:wasm-function[3]:0x10)",
       "(anonymous namespace)::is_quit(std::__2::basic_string<char> const&)", 0x10},
      {"V8, a name holding \" (\"",
       "    at apply(void (*)(int)) (wasm://wasm/ab:wasm-function[9]:0xff)", "apply(void (*)(int))",
       0xFF},
      {"V8, a name beginning with at",
       "    at at_least(float, float) (wasm://wasm/ab:wasm-function[7]:0x2A0)",
       "at_least(float, float)", 0x2A0},
      {"SpiderMonkey",
       "run_calculator(Screens&)@http://127.0.0.1:8000/vez.wasm:wasm-function[123]:0x95ac",
       "run_calculator(Screens&)", 0x95AC},
      {"SpiderMonkey, a name beginning with at",
       "at_least(float, float)@http://h/vez.wasm:wasm-function[7]:0x2a0", "at_least(float, float)",
       0x2A0},
  };
  for (const auto& c : cases) {
    const auto frame = wasm_frame_of(c.line);
    // Stops the test here, as the lines below read through the optional, which must not be empty.
    ASSERT_TRUE(frame.has_value()) << c.what;
    EXPECT_EQ(frame->function, c.function) << c.what;
    EXPECT_EQ(frame->offset, c.offset) << c.what;
  }
}

// Each line lacks something a frame needs: JavaScript locations end in a line and column, one V8
// line has no function name, one has no offset, and one has 0x with no digits after it.
TEST(CallStackFrameTest, OtherLinesGiveNoFrame) {
  // A line that fails does not keep the ones after it from being tried.
  for (const char* line : {
           "Error",
           "",
           "    at invoke_vi (http://127.0.0.1:8000/vez.js:1:2345)",
           "    at wasm://wasm/ab:wasm-function[9]:0xff",
           "    at f() (wasm://wasm/ab:wasm-function[9])",
           "    at f() (wasm://wasm/ab:wasm-function[9]:0x)",
           "invoke_vi@http://127.0.0.1:8000/vez.js:1:2345",
           "<?>.wasm-function[run_calculator(Screens&)]@[wasm code]",
       })
    EXPECT_FALSE(wasm_frame_of(line).has_value()) << line;
}

}  // namespace
