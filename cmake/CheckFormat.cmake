# Fails when a C++ file under src/, tests/, bench/, tools/ or fuzz/ differs from what clang-format makes of it
# (.clang-format). Fixture trees are data and are not checked.
# usage: cmake -DSOURCE_DIR=<repository> [-DCLANG_FORMAT=clang-format] -P CheckFormat.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED CLANG_FORMAT)
  find_program(CLANG_FORMAT clang-format REQUIRED)
endif()
file(GLOB_RECURSE files "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/tests/*.h"
     "${SOURCE_DIR}/tests/*.cpp" "${SOURCE_DIR}/bench/*.h" "${SOURCE_DIR}/bench/*.cpp" "${SOURCE_DIR}/tools/*.h"
     "${SOURCE_DIR}/tools/*.cpp" "${SOURCE_DIR}/fuzz/*.h" "${SOURCE_DIR}/fuzz/*.cpp")
list(FILTER files EXCLUDE REGEX "/tests/fixtures/")
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
                WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE rc ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  string(REGEX MATCHALL "[^\n]*: error: code should be clang-formatted" lines "${out}")
  list(TRANSFORM lines REPLACE ":[0-9]+:[0-9]+: error: code should be clang-formatted.*" "")
  list(REMOVE_DUPLICATES lines)
  list(JOIN lines "\n  " msg)
  message(FATAL_ERROR "These files are not formatted; run clang-format -i on them:\n  ${msg}")
endif()
