# Fails when a folder of the game includes a folder above it. Order, lowest first (cmake/LayerOrder.cmake):
#   engine < core < papers < contracts < booth < desk < story < economy < interrogation < editor < minigames <
#   online < shell < app
# A folder includes only itself and folders below it; src/backend_sdl only the engine. src/testscenes (the
# program's built-in test scenes and their demo components) includes only the engine and is included only by
# src/app and by tests, never by the game. Tests follow the rule of the folder they test and may also include
# the test support (tests/support, which may include any game folder).
# Known old breaches are listed in EXCEPTIONS ("path -> included header", one a line); the list only shrinks.
# usage: cmake -DSOURCE_DIR=<tree with src/ and tests/> [-DEXCEPTIONS=<file>] -P CheckLayering.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/LayerOrder.cmake)
set(order ${VK_LAYER_ORDER})

set(allowed_exceptions)
if(DEFINED EXCEPTIONS AND EXISTS "${EXCEPTIONS}")
  file(STRINGS "${EXCEPTIONS}" exception_lines REGEX "->")
  foreach(line IN LISTS exception_lines)
    string(REGEX REPLACE "[ \t]+" "" line "${line}")
    list(APPEND allowed_exceptions "${line}")
  endforeach()
endif()

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}"
  "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/tests/*.h" "${SOURCE_DIR}/tests/*.cpp")
set(bad)
set(used_exceptions)
foreach(f IN LISTS files)
  if(NOT f MATCHES "^(src|tests)/([A-Za-z_]+)/")
    continue()
  endif()
  set(tree "${CMAKE_MATCH_1}")
  set(folder "${CMAKE_MATCH_2}")
  if(tree STREQUAL "tests" AND folder STREQUAL "support")
    # test support: fakes of any game folder up to the online services
    list(FIND order online rank)
  elseif(folder STREQUAL "backend_sdl" OR folder STREQUAL "testscenes")
    set(rank 0)
  else()
    list(FIND order "${folder}" rank)
    if(rank EQUAL -1)
      continue()  # fixtures and other data folders
    endif()
  endif()
  file(STRINGS "${SOURCE_DIR}/${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z_]+/")
  foreach(inc IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${inc}")
    string(REGEX REPLACE "/.*" "" target "${header}")
    set(breach FALSE)
    if(target STREQUAL "support")
      if(NOT tree STREQUAL "tests")
        set(breach TRUE)
      endif()
    elseif(target STREQUAL "backend_sdl")
      if(NOT folder STREQUAL "backend_sdl" AND NOT folder STREQUAL "app")
        set(breach TRUE)
      endif()
    elseif(target STREQUAL "testscenes")
      if(NOT tree STREQUAL "tests" AND NOT folder STREQUAL "app" AND NOT folder STREQUAL "testscenes")
        set(breach TRUE)
      endif()
    else()
      list(FIND order "${target}" target_rank)
      if(target_rank GREATER rank)
        set(breach TRUE)
      endif()
    endif()
    if(breach)
      set(key "${f}->${header}")
      if(key IN_LIST allowed_exceptions)
        list(APPEND used_exceptions "${key}")
      else()
        list(APPEND bad "${f} includes \"${header}\"")
      endif()
    endif()
  endforeach()
endforeach()

foreach(e IN LISTS allowed_exceptions)
  if(NOT e IN_LIST used_exceptions)
    message(WARNING "Layering exception no longer needed, delete its line: ${e}")
  endif()
endforeach()
if(bad)
  list(JOIN bad "\n  " msg)
  list(JOIN order " < " order_text)
  message(FATAL_ERROR "A folder includes a folder above it (${order_text}; testscenes only for app and "
                      "tests):\n  ${msg}\nMove the shared record down, or declare an interface in the lower "
                      "folder.")
endif()
