# Which folder of src/ may include which. Included from src/CMakeLists.txt it adds
# the target layer_check (built with everything, and before every core layer);
# run as a script (cmake -P) it reads every source of src/ and fails, naming file
# and line, on an include that runs against the layers.
#
# A folder may include itself and the folders in its row; nothing else. Each row
# lists just the folders that folder uses today (includes, or names through their
# namespace), so a new include against the design fails the build: widen a row only
# when the design says the folder may use that layer. A new folder needs a row. No
# two folders may name each other.

set(layer_rows
  # The core, from the ground up.
  "platform:"
  "io:platform"
  "keys:"
  "profiles:io keys platform"
  "macros:io keys profiles"
  "wire:platform"
  "device:io platform profiles wire"
  "updater:io platform wire"
  "sim:device io platform profiles updater wire"
  "focus:io platform profiles"
  # Backends behind the seams.
  "platform/linux:platform"
  "platform/hidapi:platform"
  "platform/posix:platform"
  "platform/win32:platform"
  # Above the core: the shared program options, tiractl, the skin.
  "session:device io platform platform/hidapi platform/linux platform/win32 profiles sim wire"
  "cli:device focus io layout macros platform platform/focus platform/posix platform/win32 profiles session sim updater wire"
  "layout:"
  "skinkit:io layout"
  # Desktop backends of the pointer settings and of the window in front.
  "platform/desktop:platform"
  "platform/focus:platform"
  # The programs' windows: the Qt pieces both share; the configuration program's page
  # contract, its dialogs and its pages (one folder each); the updater's window and
  # program; the configuration program's application.
  "desktop:device focus io platform platform/focus session skinkit"
  "desktop/keys:keys platform/win32"
  "pages:desktop io keys layout profiles skinkit"
  "pages/dialogs:desktop focus layout pages skinkit"
  "pages/buttons:desktop desktop/keys keys layout macros pages pages/dialogs profiles skinkit"
  "pages/sensor:desktop device layout pages pages/dialogs platform profiles skinkit"
  "pages/lighting:layout pages profiles skinkit"
  "pages/macros:desktop desktop/keys io keys layout macros pages pages/dialogs profiles skinkit"
  "updater-gui:desktop io layout platform platform/posix platform/win32 session skinkit updater"
  "app:desktop desktop/keys device focus io layout macros pages pages/buttons pages/dialogs pages/lighting pages/macros pages/sensor platform platform/desktop platform/linux platform/win32 profiles session sim skinkit wire"
)

set(layer_names "")
foreach(row IN LISTS layer_rows)
  string(FIND "${row}" ":" colon)
  string(SUBSTRING "${row}" 0 ${colon} name)
  math(EXPR after "${colon} + 1")
  string(SUBSTRING "${row}" ${after} -1 uses)
  separate_arguments(uses UNIX_COMMAND "${uses}")
  list(APPEND layer_names ${name})
  set("layer_uses_${name}" ${uses})
endforeach()

if(NOT CMAKE_SCRIPT_MODE_FILE)
  # Configure time: the target that runs this file as a script whenever a source changes.
  file(GLOB_RECURSE layer_sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(layer_stamp ${CMAKE_CURRENT_BINARY_DIR}/layer_check.stamp)
  add_custom_command(OUTPUT ${layer_stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR} -DSTAMP=${layer_stamp}
      -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${layer_sources} ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Checking that every include follows the layers"
    VERBATIM)
  add_custom_target(layer_check ALL DEPENDS ${layer_stamp})
  get_property(core_layers GLOBAL PROPERTY TIRA_CORE_LAYERS)
  foreach(layer IN LISTS core_layers)
    add_dependencies(${layer} layer_check)
  endforeach()
  return()
endif()

# Script mode.
cmake_policy(VERSION 3.25)

# First the table itself: no two folders may include each other.
set(problems "")
foreach(name IN LISTS layer_names)
  foreach(used IN LISTS "layer_uses_${name}")
    if(NOT used IN_LIST layer_names)
      list(APPEND problems "layer table: ${name} names ${used}, which has no row")
    elseif(name IN_LIST "layer_uses_${used}")
      list(APPEND problems "layer table: ${name} and ${used} name each other")
    endif()
  endforeach()
endforeach()

function(folder_of path out)
  get_filename_component(folder "${path}" DIRECTORY)
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
if(NOT sources)
  message(FATAL_ERROR "no sources under ${SOURCE_DIR}: the layer check would pass on nothing")
endif()
foreach(source IN LISTS sources)
  folder_of("${source}" folder)
  if(NOT folder IN_LIST layer_names)
    list(APPEND problems "src/${source}: the folder ${folder} has no row in src/LayerCheck.cmake")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  if(NOT includes)
    continue()
  endif()
  file(READ ${SOURCE_DIR}/${source} content)
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" included "${line}")
    folder_of("${included}" target)
    if(target STREQUAL "" OR target STREQUAL folder OR target IN_LIST "layer_uses_${folder}")
      continue()
    endif()
    # The line number, for the message.
    string(FIND "${content}" "${line}" at)
    string(SUBSTRING "${content}" 0 ${at} before)
    string(REGEX MATCHALL "\n" breaks "${before}")
    list(LENGTH breaks number)
    math(EXPR number "${number} + 1")
    set(allowed "${layer_uses_${folder}}")
    if(NOT allowed)
      set(allowed "no other folder")
    endif()
    list(JOIN allowed " " allowed)
    list(APPEND problems "src/${source}:${number}: ${folder}/ includes ${included}; ${folder}/ may include ${allowed}")
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "includes against the layers:\n${text}")
endif()
file(TOUCH ${STAMP})
