# Install rules and the Debian package.
#
# `cmake --install` lays out a standard tree (GNUInstallDirs):
#   bin/tuinzin                         the program
#   lib/tuinzin/libtuinzin_geluid.so    the sound module, in a folder of its own
#   share/tuinzin/{Data,Beeld,Geluid}   sentences, help text, pictures, sounds and tunes (never a top 10)
#   share/icons/hicolor/...             the icon, as SVG and as PNG in the usual sizes
#   share/applications, share/metainfo  the menu entry and the software-centre description
#   share/man/man1, share/man/nl/man1   the manual page in English and Dutch
#   share/doc/tuinzin                   changelog and copyright, as a Debian package needs them
# The build tree keeps everything beside the executable (RuntimeAssets.cmake); the program finds its
# files in either layout by the rules in src/core/Mappen.h.
include(GNUInstallDirs)

set(TUINZIN_APP_ID "org.example.tuinzin" CACHE STRING
  "Reverse-domain name of the program (menu entry, icon, metainfo); follows TUINZIN_WEBSITE")
set(TUINZIN_DATA_INSTALLDIR ${CMAKE_INSTALL_DATADIR}/tuinzin)
set(TUINZIN_MODULE_INSTALLDIR lib/tuinzin)

# The program looks for the installed files relative to its own folder.
file(RELATIVE_PATH tuinzin_naar_data /p/${CMAKE_INSTALL_BINDIR} /p/${TUINZIN_DATA_INSTALLDIR})
file(RELATIVE_PATH tuinzin_naar_module /p/${CMAKE_INSTALL_BINDIR} /p/${TUINZIN_MODULE_INSTALLDIR})
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/core/Mappen.cpp TARGET_DIRECTORY core PROPERTIES
  COMPILE_DEFINITIONS "TUINZIN_INSTALLATIEMAP=\"${tuinzin_naar_data}\";TUINZIN_MODULEMAP=\"${tuinzin_naar_module}\"")

if(NOT TARGET tuinzin OR NOT TARGET tuinzin_geluid)
  return()
endif()

# The windows name their menu entry, so task bars show its icon (Wayland's app id; X11 matches the
# window class Tuinzin through StartupWMClass).
target_compile_definitions(tuinzin PRIVATE TUINZIN_APP_ID="${TUINZIN_APP_ID}")

# Files made from the sources in packaging/: the menu entry, the metainfo, the manual pages, the
# changelog (gzipped without time stamps, as Debian wants) and the copyright notice.
set(pakket ${CMAKE_BINARY_DIR}/pakket)
configure_file(${CMAKE_SOURCE_DIR}/packaging/tuinzin.desktop.in ${pakket}/${TUINZIN_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/tuinzin.metainfo.xml.in ${pakket}/${TUINZIN_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/tuinzin.1.in ${pakket}/man/tuinzin.1 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/tuinzin.nl.1.in ${pakket}/man/nl/tuinzin.1 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${pakket}/doc/changelog @ONLY)

# The copyright file quotes the agreement the program shows, in the Debian layout.
file(READ ${CMAKE_SOURCE_DIR}/assets/text/overeenkomst.txt overeenkomst)
string(STRIP "${overeenkomst}" overeenkomst)
string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" overeenkomst "${overeenkomst}")
string(REPLACE "\n" "\n " overeenkomst " ${overeenkomst}")
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${pakket}/doc/copyright @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/text/overeenkomst.txt)

find_program(GZIP gzip REQUIRED)
set(tuinzin_gz)
foreach(bestand man/tuinzin.1 man/nl/tuinzin.1 doc/changelog)
  add_custom_command(OUTPUT ${pakket}/${bestand}.gz
    COMMAND ${GZIP} -9 -n -f -k ${pakket}/${bestand}
    DEPENDS ${pakket}/${bestand}
    COMMENT "Compressing ${bestand}" VERBATIM)
  list(APPEND tuinzin_gz ${pakket}/${bestand}.gz)
endforeach()

# The icon: drawn from packaging/tuinzin.svg at build time by our own small renderer.
set(icoon_maten 16 22 24 32 48 64 128 256)
add_executable(tuinzin_icoon ${CMAKE_SOURCE_DIR}/packaging/icoon.cpp)
target_link_libraries(tuinzin_icoon PRIVATE Qt6::Gui Qt6::Svg)
target_compile_options(tuinzin_icoon PRIVATE ${TUINZIN_WARNINGS})
set_target_properties(tuinzin_icoon PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${pakket})
set(icoon_pngs)
foreach(maat ${icoon_maten})
  list(APPEND icoon_pngs ${pakket}/icons/${maat}x${maat}/apps/${TUINZIN_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icoon_pngs}
  COMMAND tuinzin_icoon ${CMAKE_SOURCE_DIR}/packaging/tuinzin.svg ${pakket}/icons ${TUINZIN_APP_ID} ${icoon_maten}
  DEPENDS tuinzin_icoon ${CMAKE_SOURCE_DIR}/packaging/tuinzin.svg
  COMMENT "Drawing the icon" VERBATIM)
add_custom_target(pakket_bestanden ALL DEPENDS ${tuinzin_gz} ${icoon_pngs})

# Symbols bound at start, so the relocation tables can be read-only (as Debian builds its programs).
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  target_link_options(tuinzin PRIVATE LINKER:-z,relro,-z,now)
  target_link_options(tuinzin_geluid PRIVATE LINKER:-z,relro,-z,now)
endif()

install(TARGETS tuinzin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tuinzin_geluid LIBRARY DESTINATION ${TUINZIN_MODULE_INSTALLDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/Data ${CMAKE_SOURCE_DIR}/assets/Beeld ${CMAKE_SOURCE_DIR}/assets/Geluid
  DESTINATION ${TUINZIN_DATA_INSTALLDIR}
  PATTERN "scores1.dat*" EXCLUDE
  PATTERN ".*" EXCLUDE
  REGEX "(LICENSE|README)[^/]*$" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tuinzin.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${TUINZIN_APP_ID}.svg)
install(DIRECTORY ${pakket}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${pakket}/${TUINZIN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${pakket}/${TUINZIN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${pakket}/man/tuinzin.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${pakket}/man/nl/tuinzin.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/nl/man1)
install(FILES ${pakket}/doc/changelog.gz ${pakket}/doc/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tuinzin)

# The Debian package (`make package`): Depends from the shared libraries (dpkg-shlibdeps) plus what
# the program loads by name at run time: a General MIDI sound font and the Arial-sized fonts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tuinzin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR TAALVIS)
set(CPACK_PACKAGE_CONTACT "TAALVIS <${TUINZIN_MAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "practise Dutch punctuation by typing sentences back")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_SOURCE_DIR}/packaging/beschrijving.txt)
set(CPACK_PACKAGE_DIRECTORY ${pakket})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TUINZIN_WEBSITE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont | fluid-soundfont-gm, fonts-liberation")
# Qt's own texts (the answer box's context menu) in Dutch.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/DebZonderLdconfig.cmake)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
