# A build whose programs run elsewhere (the web build) still needs what the build-time tools
# make: the font table and the icon. The project is built once more for the build machine, with
# its own compiler, for those tools alone.
include(ExternalProject)
set(VEZ_HOST_BUILD ${CMAKE_BINARY_DIR}/host)
set(VEZ_HOST_APP_ID io.github.vezcalc.vez)
set(VEZ_FONT_TABLE_GENERATOR ${VEZ_HOST_BUILD}/tools/make_font_table)
set(VEZ_HOST_ICON_DIR ${VEZ_HOST_BUILD}/icons)
ExternalProject_Add(host_tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${VEZ_HOST_BUILD}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DVEZ_TESTS=OFF -DVEZ_BENCH=OFF
             -DCMAKE_C_COMPILER=cc -DCMAKE_CXX_COMPILER=c++
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target make_font_table vez_icons
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${VEZ_FONT_TABLE_GENERATOR}
                   ${VEZ_HOST_ICON_DIR}/32x32/${VEZ_HOST_APP_ID}.png
                   ${VEZ_HOST_ICON_DIR}/256x256/${VEZ_HOST_APP_ID}.png)
set(VEZ_FONT_TABLE_GENERATOR_TARGET host_tools)
