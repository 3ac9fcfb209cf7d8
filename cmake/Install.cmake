# Install rules: `cmake --install` honours the prefix and DESTDIR. The desktop entry, the icons
# and the metainfo share the application id; the man page and the metainfo carry the version of
# project() and the release date.
include(GNUInstallDirs)

set(VEZ_APP_ID io.github.vezcalc.vez)
configure_file(data/vez.1.in ${CMAKE_BINARY_DIR}/data/vez.1 @ONLY)
configure_file(data/${VEZ_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/data/${VEZ_APP_ID}.metainfo.xml @ONLY)

install(TARGETS vez RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/${VEZ_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/data/${VEZ_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/data/vez.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT man)
install(FILES README.md LICENSE copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
