# Installing Zonero onto a freedesktop.org desktop, and the Debian package.
#
# cmake --install puts the program into games/, as Debian keeps games, and its desktop
# files under share/: the desktop entry, the MIME type for *.znr (any letter case), the
# application and document icons of the hicolor theme, the AppStream metainfo, the manual
# page and the translations (po/). On Debian the packages that own the desktop, MIME and
# icon caches refresh them by dpkg triggers, so the package needs no maintainer scripts.

include(GNUInstallDirs)

set(_zonero_data ${PROJECT_SOURCE_DIR}/data)

if(TARGET zonero)
  install(TARGETS zonero RUNTIME DESTINATION games)
endif()
# The tools that print a board of a number and its par, beside the game.
install(TARGETS zonero-board zonero-solve RUNTIME DESTINATION games)
install(FILES ${ZONERO_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_zonero_data}/net.feldane.Zonero.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
# The metainfo with its translations merged from po/, as the desktop entry (app/).
file(GLOB _catalogues CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
set(_metainfo ${PROJECT_BINARY_DIR}/data/net.feldane.Zonero.metainfo.xml)
add_custom_command(
  OUTPUT ${_metainfo}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/data
  COMMAND ${ZONERO_MSGFMT} --xml --template=${_zonero_data}/net.feldane.Zonero.metainfo.xml -d
          ${PROJECT_SOURCE_DIR}/po -o ${_metainfo}
  DEPENDS ${_zonero_data}/net.feldane.Zonero.metainfo.xml ${_catalogues}
          ${PROJECT_SOURCE_DIR}/po/LINGUAS
  COMMENT "Translating the metainfo"
  VERBATIM)
add_custom_target(zonero_metainfo ALL DEPENDS ${_metainfo})
install(FILES ${_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${_zonero_data}/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        FILES_MATCHING PATTERN "*.png" PATTERN "*.svg")
# The manual pages of the game and its tools, made from their templates (the game's with
# its list of keys), compressed as Debian keeps manual pages (gzip -n: no name or time
# stamp, so the build is repeatable).
set(ZONERO_RELEASE_DATE 2026-12-01)
set(_man_dir ${PROJECT_BINARY_DIR}/man)
set(_man_pages)
foreach(_name zonero zonero-board zonero-solve)
  add_custom_command(
    OUTPUT ${_man_dir}/${_name}.6 ${_man_dir}/${_name}.6.gz
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${_zonero_data}/${_name}.6.in
            -DKEYS=${PROJECT_SOURCE_DIR}/res/game_keys.txt -DOUTPUT=${_man_dir}/${_name}.6
            -DVERSION=${PROJECT_VERSION} -DDATE=${ZONERO_RELEASE_DATE} -P
            ${PROJECT_SOURCE_DIR}/cmake/make_man_page.cmake
    COMMAND gzip -9n -c ${_man_dir}/${_name}.6 > ${_man_dir}/${_name}.6.gz
    DEPENDS ${_zonero_data}/${_name}.6.in ${PROJECT_SOURCE_DIR}/res/game_keys.txt
            ${PROJECT_SOURCE_DIR}/cmake/make_man_page.cmake
    COMMENT "Making the manual page ${_name}(6)")
  list(APPEND _man_pages ${_man_dir}/${_name}.6.gz)
  install(FILES ${_man_dir}/${_name}.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()
# Translated pages: po4a translates the template with the page's catalogue po/man/<language>.po
# (every text, or the build fails), and the keys take the program's texts from po/<language>.po.
find_program(ZONERO_PO4A_TRANSLATE po4a-translate REQUIRED)
find_program(ZONERO_MSGCAT msgcat REQUIRED)
file(STRINGS ${PROJECT_SOURCE_DIR}/po/LINGUAS _man_languages REGEX "^[^#]")
foreach(_language IN LISTS _man_languages)
  set(_man_po ${PROJECT_SOURCE_DIR}/po/man/${_language}.po)
  if(NOT EXISTS ${_man_po})
    continue()
  endif()
  set(_page ${_man_dir}/${_language}/zonero.6)
  add_custom_command(
    OUTPUT ${_page} ${_page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_man_dir}/${_language}
    COMMAND ${ZONERO_PO4A_TRANSLATE} -f man -m ${_zonero_data}/zonero.6.in -M UTF-8 -p ${_man_po}
            -L UTF-8 -k 100 -l ${_page}.in
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${_page}.in -DKEYS=${PROJECT_SOURCE_DIR}/res/game_keys.txt
            -DOUTPUT=${_page} -DVERSION=${PROJECT_VERSION} -DDATE=${ZONERO_RELEASE_DATE}
            -DCATALOG=${PROJECT_SOURCE_DIR}/po/${_language}.po -DMSGCAT=${ZONERO_MSGCAT} -P
            ${PROJECT_SOURCE_DIR}/cmake/make_man_page.cmake
    COMMAND gzip -9n -c ${_page} > ${_page}.gz
    DEPENDS ${_zonero_data}/zonero.6.in ${_man_po} ${PROJECT_SOURCE_DIR}/po/${_language}.po
            ${PROJECT_SOURCE_DIR}/res/game_keys.txt ${PROJECT_SOURCE_DIR}/cmake/make_man_page.cmake
    COMMENT "Making the ${_language} manual page")
  list(APPEND _man_pages ${_page}.gz)
  install(FILES ${_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${_language}/man6)
endforeach()
add_custom_target(zonero_man_page ALL DEPENDS ${_man_pages})

# The package's own documents, where Debian keeps them: the copyright in its machine-
# readable form and the changelog, compressed without a time stamp.
set(_debian ${PROJECT_SOURCE_DIR}/packaging/debian)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
  COMMAND gzip -9n -c ${_debian}/changelog > ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  DEPENDS ${_debian}/changelog
  COMMENT "Compressing the changelog")
add_custom_target(zonero_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${_debian}/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zonero)
set(CPACK_PACKAGE_VENDOR "Feldane Software")
set(CPACK_PACKAGE_CONTACT "Feldane Software <zonero@feldane.net>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "deduction puzzle on a board of four colours")
# One line each: the package's control file keeps them as they are.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "The computer secretly colours an 8x8 board with red, green, blue and white,"
       "sixteen squares of each, every colour one connected group. Ask for the colours"
       "of any 2x2 area, paint your guess and submit it: the fewer hints, the better"
       "the score.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://feldane.net/zonero/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links come from dpkg-shlibdeps; the dialogs are laid out in
# Liberation Sans, whose metrics they were designed for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
