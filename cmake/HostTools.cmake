# A build whose programs run elsewhere (the web build) still needs what the build-time tools
# make: the font table and the icon; its browser tests need the native program's pages. The
# project is built once more for the build machine, with its own compiler, for those alone.
include(ExternalProject)
set(VEZ_HOST_BUILD ${CMAKE_BINARY_DIR}/host)
set(VEZ_HOST_APP_ID io.github.vezcalc.vez)
set(VEZ_FONT_TABLE_GENERATOR ${VEZ_HOST_BUILD}/tools/make_font_table)
set(VEZ_HOST_ICON_DIR ${VEZ_HOST_BUILD}/icons)
set(VEZ_HOST_TARGETS make_font_table vez_icons)
if(VEZ_TESTS)
  # The native pages that the browser tests compare the web page with.
  set(VEZ_REFERENCE_PAGES ${VEZ_HOST_BUILD}/tests/reference_pages)
  list(APPEND VEZ_HOST_TARGETS reference_pages)
endif()
ExternalProject_Add(host_tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${VEZ_HOST_BUILD}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DVEZ_TESTS=${VEZ_TESTS} -DVEZ_BENCH=OFF
             -DCMAKE_C_COMPILER=cc -DCMAKE_CXX_COMPILER=c++
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target ${VEZ_HOST_TARGETS}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${VEZ_FONT_TABLE_GENERATOR}
                   ${VEZ_HOST_ICON_DIR}/32x32/${VEZ_HOST_APP_ID}.png
                   ${VEZ_HOST_ICON_DIR}/256x256/${VEZ_HOST_APP_ID}.png
                   ${VEZ_REFERENCE_PAGES})
set(VEZ_FONT_TABLE_GENERATOR_TARGET host_tools)
