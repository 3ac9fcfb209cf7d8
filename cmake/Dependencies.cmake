# Every package named here is installed by scripts/install-deps.sh; a missing one stops the
# configuration with the name of the Debian package that provides it.
function(vez_require found debian_package what)
  if(NOT ${found})
    message(FATAL_ERROR "${what} not found: install the Debian package ${debian_package} "
                        "(scripts/install-deps.sh does this)")
  endif()
endfunction()

if(EMSCRIPTEN)
  include(cmake/HostTools.cmake)
else()
  find_package(Threads REQUIRED)
  find_package(PNG)
  vez_require(PNG_FOUND libpng-dev "libpng")
  find_package(Freetype)
  vez_require(FREETYPE_FOUND libfreetype-dev "FreeType")
  find_package(SDL2 CONFIG)
  vez_require(SDL2_FOUND libsdl2-dev "SDL2")
  # Xlib's headers: the window's closing and the desktop's scale talk to libX11, which is
  # looked up when vez runs, not linked.
  find_package(X11)
  vez_require(X11_FOUND libx11-dev "Xlib")
  if(VEZ_TESTS)
    find_package(GTest)
    vez_require(GTest_FOUND libgtest-dev "GoogleTest")
  endif()
  if(VEZ_BENCH)
    find_package(benchmark QUIET)
  endif()
  set(VEZ_FONT_TABLE_GENERATOR make_font_table)
  set(VEZ_FONT_TABLE_GENERATOR_TARGET make_font_table)
endif()

set(VEZ_EGA_FONT /usr/share/fonts/pc/Px_IBM_EGA8.ttf CACHE FILEPATH "The EGA 8x14 font outlines")
if(NOT EXISTS ${VEZ_EGA_FONT})
  message(FATAL_ERROR "${VEZ_EGA_FONT} not found: install the Debian package fonts-pc "
                      "(scripts/install-deps.sh does this)")
endif()
