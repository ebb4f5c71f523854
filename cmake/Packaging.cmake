# Installing and packaging: `cmake --install build` puts the programs, the pictures, the user
# guide, the manual pages, the desktop entry, the metainfo and the icons in their usual places
# below the prefix; `cpack -G DEB` (run in the build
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
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tarvell Flow Instruments")
set(CPACK_PACKAGE_CONTACT "Tarvell Flow Instruments <borewise@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Orifice plate calculator for liquids, steam and gases")
# The control file's long description below the summary: lines of at most 80 columns, as they
# stand.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tarvell Borewise computes the flow rate, the differential pressure or the beta
ratio of a concentric orifice plate with flange taps, for liquids, steam and
gases, and prints a one-page report of the case or saves it as PDF.
.
borewise-batch sizes a list of plates from a CSV file with the same
calculation.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# A package revision makes the version Debian's own (3.0.0-1), with its changelog.Debian.gz.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries the programs link: the report's fixed-pitch font and the substitute of
# the dialog font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# "Open in Browser" of the user guide hands the guide to xdg-open; the guide itself shows in the
# program without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")

# The package's own documents: the licence in Debian's machine-readable form, its changelog
# (gzipped without name or time stamp), and the lintian notes on what it reports by design.
set(BOREWISE_DEB_VERSION ${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
set(deb_dir ${CMAKE_BINARY_DIR}/packaging)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${deb_dir}/changelog.Debian @ONLY)
execute_process(COMMAND gzip -9nkf ${deb_dir}/changelog.Debian COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${deb_dir}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/borewise)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/borewise.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME borewise)

# The package is made from an optimized, hardened build (cmake/Hardening.cmake): cpack stops
# on a Debug build or one without a build type.
set(CPACK_BOREWISE_BUILD_TYPE "${CMAKE_BUILD_TYPE}")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageCheck.cmake)
include(CPack)
