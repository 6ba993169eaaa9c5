# Installing under a prefix: the executables in bin/, the shipped data in
# share/orvanta/ (an installed program finds it there and keeps the user's files in
# the XDG folders), the desktop entry, the AppStream data, the icons in the hicolor
# theme and the manual page of orvanta-cli. `make package` builds a Debian package
# of the same tree with CPack.
include(GNUInstallDirs)

install(TARGETS orvanta orvanta-cli orvanta-export RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(_folder Dates Scheme Language Help)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/${_folder} DESTINATION ${CMAKE_INSTALL_DATADIR}/orvanta
          PATTERN ".gitkeep" EXCLUDE)
endforeach()
# The shipped plug-ins install themselves into Plugins/<name>/ (plugins/CMakeLists.txt).
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/orvanta.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/io.github.orvanta.Orvanta.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/data/icons/orvanta.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(_size IN LISTS ORVANTA_ICON_SIZES)
  install(FILES ${CMAKE_BINARY_DIR}/generated/icons/orvanta-${_size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps RENAME orvanta.png)
endforeach()

find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  # Compressed, as Debian's manual pages are (-n: no time stamp, the same bytes each build).
  set(_man ${CMAKE_BINARY_DIR}/generated/orvanta-cli.1)
  add_custom_command(OUTPUT ${_man}.gz
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/make-manpage.py $<TARGET_FILE:orvanta-cli>
            ${PROJECT_VERSION} ${_man}
    COMMAND gzip -9 -n -f ${_man}
    DEPENDS orvanta-cli ${CMAKE_SOURCE_DIR}/scripts/make-manpage.py
    COMMENT "Writing the manual page of orvanta-cli"
    VERBATIM)
  add_custom_target(orvanta_manpage ALL DEPENDS ${_man}.gz)
  install(FILES ${_man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvanta)
set(CPACK_PACKAGE_VENDOR "Orvanta")
set(CPACK_PACKAGE_CONTACT "Orvanta developers <orvanta@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Year calendar with holidays, personal events and notes")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The Qt and libxlsxwriter libraries the executables link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_STRIP_FILES ON)
include(CPack)
