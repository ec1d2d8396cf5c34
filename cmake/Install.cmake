# Installed like other Linux programs: the executables, the desktop entry, the ".ztc" file type,
# the icon and the AppStream metainfo; `cpack -G DEB` packs the same tree.
include(GNUInstallDirs)

set(ZENTARIC_APP_ID de.zentaric.Zentaric)

install(TARGETS zentaric-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET zentaric)
    install(TARGETS zentaric RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES data/${ZENTARIC_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES data/${ZENTARIC_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
            RENAME ${ZENTARIC_APP_ID}.xml)
    install(FILES data/${ZENTARIC_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES src/ui/icons/zentaric.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${ZENTARIC_APP_ID}.svg)
endif()

set(CPACK_PACKAGE_NAME zentaric)
set(CPACK_PACKAGE_VENDOR "das Zentaric-Team")
set(CPACK_PACKAGE_CONTACT "das Zentaric-Team <info@zentaric.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Klassen-Designer und Quelltext-Generator")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.zentaric.de")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# The libraries come from dpkg-shlibdeps; what Qt loads at run time does not show there: the SVG
# icon plugin and the German texts of Qt's own dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
