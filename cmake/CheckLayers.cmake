cmake_minimum_required(VERSION 3.25)
# Fails when a source folder includes a header of a layer it may not use.
# Run as: cmake -DSOURCE_DIR=<tree> -P CheckLayers.cmake
#
# The one table of allowed directions: each folder, then the folders it may include from.
# Arrows point down: app -> forms -> numbering -> data -> platform; tools is the
# administrator's program over the same numbering library.
set(LAYERS
  "app: app forms data numbering platform/core platform/ado platform/ui"
  "forms: forms forms/layouts numbering data platform/core platform/ado platform/ui"
  "forms/layouts: forms/layouts platform/core platform/ui"
  "numbering: numbering data platform/core platform/ado"
  "data: data platform/core platform/ado"
  "tools: tools data numbering platform/core platform/ado"
  "platform/ui: platform/ui platform/core"
  "platform/ado: platform/ado platform/core"
  "platform/core: platform/core"
)

set(folders)
foreach(row IN LISTS LAYERS)
  string(REGEX MATCH "^[^:]+" folder "${row}")
  string(REGEX REPLACE "^[^:]+: *" "" allowed "${row}")
  string(REPLACE " " ";" allowed "${allowed}")
  list(APPEND folders "${folder}")
  set(ALLOWED_${folder} "${allowed}")
endforeach()

# The table's folder that holds `path`: the longest one that is a prefix of it.
function(layer_of path out)
  set(found "")
  foreach(folder IN LISTS folders)
    string(LENGTH "${folder}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    string(LENGTH "${found}" found_length)
    if(head STREQUAL "${folder}/" AND length GREATER found_length)
      set(found "${folder}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(failures 0)
foreach(folder IN LISTS folders)
  file(GLOB sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.cpp"
       "${SOURCE_DIR}/${folder}/*.h")
  foreach(source IN LISTS sources)
    file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      layer_of("${header}" target)
      if(target STREQUAL "")
        continue()
      endif()
      if(NOT target IN_LIST ALLOWED_${folder})
        message(SEND_ERROR "${source} includes ${header}: ${folder} may not use ${target}")
        math(EXPR failures "${failures} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} include(s) against the direction of the layers")
endif()
