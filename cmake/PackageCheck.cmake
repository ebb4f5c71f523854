# Read by cpack before it packs: the package holds only an optimized, hardened build.
if(NOT CPACK_BOREWISE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  message(FATAL_ERROR "The package is made from a Release build, and this one is "
                      "'${CPACK_BOREWISE_BUILD_TYPE}': configure with -DCMAKE_BUILD_TYPE=Release")
endif()
