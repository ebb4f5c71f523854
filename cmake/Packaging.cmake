# Installing and packaging: `cmake --install build` puts the programs, the pictures, the desktop
# entry and the icon in their usual places below the prefix; `cpack -G DEB` (run in the build
# folder) makes a Debian package of the same, its dependencies found by dpkg-shlibdeps.
include(GNUInstallDirs)

install(TARGETS borewise-batch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Where the program looks for its pictures when they are not next to it: the data folder
# relative to the program (so an install below any prefix, or an unpacked package, finds its
# own), then the data folder of the configured prefix.
set(BOREWISE_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/borewise)
file(RELATIVE_PATH BOREWISE_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${BOREWISE_DATA_DIR})
if(TARGET borewise_ui)
  target_compile_definitions(borewise_ui PRIVATE BOREWISE_DATA_DIR="${BOREWISE_DATA_DIR}"
                                                 BOREWISE_DATA_FROM_BIN="${BOREWISE_DATA_FROM_BIN}")
endif()

set(CPACK_PACKAGE_NAME borewise)
set(CPACK_PACKAGE_VERSION 3.0.0)
set(CPACK_PACKAGE_VENDOR "Tarvell Flow Instruments")
set(CPACK_PACKAGE_CONTACT "Tarvell Flow Instruments <borewise@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Orifice plate calculator for liquids, steam and gases")
set(CPACK_PACKAGE_DESCRIPTION "Tarvell Borewise computes the flow rate, the differential pressure or \
the beta ratio of a concentric orifice plate with flange taps, and prints a one-page report of \
the case. borewise-batch sizes a list of plates from a CSV file with the same calculation.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries the programs link: the report's fixed-pitch font and the substitute of
# the dialog font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
include(CPack)
