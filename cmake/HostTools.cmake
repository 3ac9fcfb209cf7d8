# A build whose programs run elsewhere (the web build) still runs the build-time generators on
# the build machine: they are built with its own compiler, as a project of their own.
include(ExternalProject)
set(VEZ_HOST_TOOLS_DIR ${CMAKE_BINARY_DIR}/host-tools)
ExternalProject_Add(host_tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools/host
  BINARY_DIR ${VEZ_HOST_TOOLS_DIR}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${VEZ_HOST_TOOLS_DIR}/make_font_table)
set(VEZ_FONT_TABLE_GENERATOR ${VEZ_HOST_TOOLS_DIR}/make_font_table)
set(VEZ_FONT_TABLE_GENERATOR_TARGET host_tools)
