# The folders' dependency rule, checked on the includes of every source file:
# the plain C++ folders include no Qt and nothing of the layers above them,
# and the drawing code reads the draw model, never the command session.
#
#   cmake -DSOURCE_DIR=<repository> -P CheckLayers.cmake

set(plain_folders base canvas fonts messages port model symbols contours terrain scene3d
    projectfile commands triangulation interchange)
# The one header of the drawing layer that the session's owner fills, itself
# plain C++.
set(plain_drawing_header "graphics/DrawModel.h")

set(faults "")

function(scan folder)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  set(${folder}_sources ${sources} PARENT_SCOPE)
endfunction()

function(check_file source forbidden_regex allowed what)
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(line MATCHES "${forbidden_regex}")
      if(NOT allowed STREQUAL "" AND line MATCHES "\"${allowed}\"")
        continue()
      endif()
      file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
      set(faults "${faults}\n  ${shown}: ${what}: ${line}" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

foreach(folder IN LISTS plain_folders)
  scan(${folder})
  foreach(source IN LISTS ${folder}_sources)
    check_file("${source}" "<(Q[A-Za-z0-9_]*|qt[A-Za-z0-9_]*)(/[^>]*)?>" "" "Qt below the drawing layer")
    check_file("${source}" "\"(graphics|app|dialogs|view3d|cli)/" "${plain_drawing_header}"
               "a layer above")
  endforeach()
endforeach()

scan(graphics)
foreach(source IN LISTS graphics_sources)
  check_file("${source}" "\"commands/" "" "the command layer in drawing code")
endforeach()

if(NOT faults STREQUAL "")
  message(FATAL_ERROR "Includes against the layering:${faults}")
endif()
message(STATUS "Layering holds")
