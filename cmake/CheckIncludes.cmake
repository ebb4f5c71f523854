# Checks the includes of the layers (cmake/Layers.cmake). A file of a layer may not include
#  - a header of a project folder the layer does not build on (a layer above it, batch/, ui/...),
#  - a Qt header outside QtCore (<QtWidgets/QLineEdit>, <QWidget>, <QtGui/QColor>, <QPrinter>...),
#  - any Qt header at all, in a layer of plain C++ (PLAIN).
#
# include()d, it defines borewise_check_includes(). Run as a script, it checks and fails on a
# wrong include, or writes STAMP when everything is in order:
#   cmake -DROOT=<source dir> -DQTCORE=<QtCore include dir> -DRULES=<dir:seen,...|...>
#         -DPLAIN=<dir|...> -DSTAMP=<file> -P CheckIncludes.cmake

cmake_minimum_required(VERSION 3.25)

# Sets `out_var` to one line per wrong include, or "" when there is none. `rules` holds one
# "folder:folder,folder,..." entry per layer: the layer and the folders it may include; `plain`
# lists the layers that may include no Qt header.
function(borewise_check_includes root qtcore rules plain out_var)
  set(project_dirs)
  file(GLOB top_entries LIST_DIRECTORIES true RELATIVE ${root} ${root}/*)
  foreach(entry IN LISTS top_entries)
    if(IS_DIRECTORY ${root}/${entry} AND NOT entry MATCHES "^\\.|^build")
      list(APPEND project_dirs ${entry})
    endif()
  endforeach()

  set(errors "")
  foreach(rule IN LISTS rules)
    string(REGEX REPLACE ":.*" "" dir "${rule}")
    string(REGEX REPLACE "^[^:]*:" "" seen_text "${rule}")
    string(REPLACE "," ";" seen "${seen_text}")
    string(REPLACE "," ", " seen_text "${seen_text}")
    file(GLOB files ${root}/${dir}/*.cpp ${root}/${dir}/*.h)
    foreach(file IN LISTS files)
      file(RELATIVE_PATH where ${root} ${file})
      file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
      foreach(line IN LISTS lines)
        if(NOT line MATCHES "include[ \t]*[<\"]([^>\"]+)[>\"]")
          continue()
        endif()
        set(header ${CMAKE_MATCH_1})
        if(dir IN_LIST plain AND header MATCHES "^Q")
          string(APPEND errors "${where}: includes <${header}>, but ${dir}/ is plain C++ without Qt\n")
        elseif(header MATCHES "^([A-Za-z0-9_]+)/")
          set(folder ${CMAKE_MATCH_1})
          if(folder IN_LIST project_dirs AND NOT folder IN_LIST seen)
            string(APPEND errors "${where}: includes \"${header}\", but ${dir}/ may include only from ${seen_text}\n")
          elseif(folder MATCHES "^Qt" AND NOT folder STREQUAL "QtCore")
            string(APPEND errors "${where}: includes <${header}>, but ${dir}/ uses QtCore only\n")
          endif()
        elseif(header MATCHES "^Q[A-Za-z0-9]*$" AND NOT EXISTS ${qtcore}/${header})
          string(APPEND errors "${where}: includes <${header}>, not a QtCore header, but ${dir}/ uses QtCore only\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${out_var} "${errors}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  string(REPLACE "|" ";" rules "${RULES}")
  string(REPLACE "|" ";" plain "${PLAIN}")
  borewise_check_includes(${ROOT} ${QTCORE} "${rules}" "${plain}" errors)
  if(errors)
    message(NOTICE "${errors}")
    message(FATAL_ERROR "Include against the layers (listed above); see cmake/Layers.cmake")
  endif()
  file(TOUCH ${STAMP})
endif()
