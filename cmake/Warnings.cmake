# High warning levels on our own code only; as errors for developers and CI (the presets and
# scripts/test.sh turn VEZ_WERROR on), never by default, so that a packager's build with another
# compiler release does not stop at a new warning.
function(vez_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wcast-qual -Wformat=2 -Wimplicit-fallthrough
    -Wnon-virtual-dtor -Woverloaded-virtual -Wmissing-declarations)
  # gcc 12 at -O3 reports overlapping copies inside its own string concatenation, where there are
  # none; the report would only hide real warnings.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(VEZ_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
