# Install rules: `cmake --install` honours the prefix and DESTDIR. The desktop entry, the icons
# and the metainfo share the application id; the man page and the metainfo carry the version of
# project() and the release date. VEZ_APP_ID and VEZ_ICON_SIZES come with the icon's rules.
include(GNUInstallDirs)

configure_file(data/vez.1.in ${CMAKE_BINARY_DIR}/data/vez.1 @ONLY)
configure_file(data/${VEZ_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/data/${VEZ_APP_ID}.metainfo.xml @ONLY)

install(TARGETS vez RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (`cmake --install --strip`, the Debian package) drops the compilers' notes
# too, as Debian's own tools strip a program: nothing at run time reads them.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/vez\")
endif()")
install(FILES data/${VEZ_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/data/${VEZ_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/data/vez.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT man)
install(FILES README.md LICENSE copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The icon at every size of the hicolor theme, drawn by the build from the program's own page
# (the vez_icons target writes icons/<N>x<N>/ in the build folder).
foreach(size IN LISTS VEZ_ICON_SIZES)
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${VEZ_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
