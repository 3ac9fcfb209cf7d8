# The Debian package: `cpack -G DEB` in a build folder makes vez_<version>_<arch>.deb, its
# run-time dependencies found by dpkg-shlibdeps. scripts/make-deb.sh builds it with Debian's
# hardening flags, as a maintainer does.
set(VEZ_MAINTAINER "The vez developers <vezcalc@users.noreply.github.com>")

# Files that only the package carries, compressed as Debian wants them: the man page and the
# changelog (changelog.gz, as for a package made by its own upstream). A plain `cmake --install`
# leaves them out and installs the man page as it is.
execute_process(COMMAND date -u -R -d "${VEZ_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE VEZ_RELEASE_TIME OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
configure_file(${CMAKE_BINARY_DIR}/data/vez.1 ${CMAKE_BINARY_DIR}/packaging/vez.1 COPYONLY)
set(VEZ_PACKAGE_FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz
                      ${CMAKE_BINARY_DIR}/packaging/vez.1.gz)
add_custom_command(
  OUTPUT ${VEZ_PACKAGE_FILES}
  COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/packaging/vez.1
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/packaging/vez.1
  COMMENT "Compressing the package's changelog and man page")
add_custom_target(vez_package_files ALL DEPENDS ${VEZ_PACKAGE_FILES})
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR}
        COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_BINARY_DIR}/packaging/vez.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vez)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VEZ_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};vez;Unspecified;/" "${CMAKE_BINARY_DIR};vez;debian;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VEZ_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/vezcalc/vez)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# On a Wayland desktop the window is a Wayland one, and where the compositor draws no frames
# (GNOME, weston) its title bar, with the buttons that move, maximise and close it, comes from
# libdecor's plugin: without one, the window has none. SDL's library only recommends it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libdecor-0-plugin-1-cairo | libdecor-0-plugin-1")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The description: the synopsis, then the paragraphs, to which CPack adds the leading blank.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "half-wave aerial sizing tool
vez tells a shortwave listener how long a wire to cut for a half-wave
receiving antenna. Type the transmit frequency of the station you want to
hear, in kHz, and it answers with the wire length in feet: 468000 divided
by the frequency.
.
It draws on a 640 x 350, 16-colour EGA screen in a 4:3 window of its own,
with its own line editor, a help screen and a farewell screen. With its
standard input redirected it opens no window and can be driven from a
script.")
include(CPack)
