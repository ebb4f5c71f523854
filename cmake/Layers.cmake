# borewise_layer(<target> <folder> [PLAIN] [BELOW <folder>...] [LINKS <target>...])
#   Builds the .cpp/.h files of <folder> into the static library <target>, linked to the
#   libraries of the folders it builds on (BELOW) and to LINKS. A layer sees its own folder and
#   everything the layers below it see. A PLAIN layer is standard C++ alone: no Qt header at all.
# borewise_layer_check()
#   Checks the includes of every layer now (configure fails on a wrong one) and adds the check
#   to the build, so that an include added later fails the build before anything compiles.

set(BOREWISE_LAYER_CHECK_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake)
include(${BOREWISE_LAYER_CHECK_SCRIPT})

function(borewise_layer name dir)
  cmake_parse_arguments(ARG "PLAIN" "" "BELOW;LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE borewise_warnings)
  target_compile_definitions(${name} PRIVATE QT_USE_QSTRINGBUILDER)

  set(sees ${dir})
  foreach(below IN LISTS ARG_BELOW)
    if(NOT DEFINED BOREWISE_LAYER_TARGET_${below})
      message(FATAL_ERROR "layer ${dir}: no layer ${below} below it")
    endif()
    target_link_libraries(${name} PUBLIC ${BOREWISE_LAYER_TARGET_${below}})
    list(APPEND sees ${BOREWISE_LAYER_SEES_${below}})
  endforeach()
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  list(REMOVE_DUPLICATES sees)

  set(BOREWISE_LAYER_TARGET_${dir} ${name} PARENT_SCOPE)
  set(BOREWISE_LAYER_SEES_${dir} ${sees} PARENT_SCOPE)
  list(JOIN sees "," sees_text)
  set_property(GLOBAL APPEND PROPERTY BOREWISE_LAYER_RULES "${dir}:${sees_text}")
  set_property(GLOBAL APPEND PROPERTY BOREWISE_LAYER_SOURCES ${sources})
  set_property(GLOBAL APPEND PROPERTY BOREWISE_LAYER_TARGETS ${name})
  if(ARG_PLAIN)
    set_property(GLOBAL APPEND PROPERTY BOREWISE_LAYER_PLAIN ${dir})
  endif()
endfunction()

function(borewise_layer_check)
  # The one Qt include folder a layer may use.
  get_target_property(qt_dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  set(qtcore_dir "")
  foreach(d IN LISTS qt_dirs)
    if(d MATCHES "/QtCore$")
      set(qtcore_dir ${d})
    endif()
  endforeach()
  if(NOT qtcore_dir)
    message(FATAL_ERROR "QtCore include folder not found in Qt6::Core (${qt_dirs})")
  endif()

  get_property(rules GLOBAL PROPERTY BOREWISE_LAYER_RULES)
  get_property(sources GLOBAL PROPERTY BOREWISE_LAYER_SOURCES)
  get_property(targets GLOBAL PROPERTY BOREWISE_LAYER_TARGETS)
  get_property(plain GLOBAL PROPERTY BOREWISE_LAYER_PLAIN)
  string(REPLACE ";" "|" rules_arg "${rules}")
  string(REPLACE ";" "|" plain_arg "${plain}")
  set(args -DROOT=${PROJECT_SOURCE_DIR} -DQTCORE=${qtcore_dir} "-DRULES=${rules_arg}" "-DPLAIN=${plain_arg}")

  borewise_check_includes(${PROJECT_SOURCE_DIR} ${qtcore_dir} "${rules}" "${plain}" errors)
  if(errors)
    message(FATAL_ERROR "Include against the layers:\n${errors}")
  endif()

  set(stamp ${CMAKE_BINARY_DIR}/borewise_layer_check.stamp)
  add_custom_command(OUTPUT ${stamp}
                     COMMAND ${CMAKE_COMMAND} ${args} -DSTAMP=${stamp} -P ${BOREWISE_LAYER_CHECK_SCRIPT}
                     DEPENDS ${sources} ${BOREWISE_LAYER_CHECK_SCRIPT}
                     COMMENT "Checking the includes of the layers" VERBATIM)
  add_custom_target(borewise_layer_check ALL DEPENDS ${stamp})
  foreach(t IN LISTS targets)
    add_dependencies(${t} borewise_layer_check)
  endforeach()
endfunction()
