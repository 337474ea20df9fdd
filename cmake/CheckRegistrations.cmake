# Fails on a registration that lists no field: a type without designer fields says VK_TYPE_NO_FIELDS(Type, Base).
# usage: cmake -DSOURCE_DIR=<repository> -P CheckRegistrations.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE files "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/tests/*.cpp")
list(FILTER files EXCLUDE REGEX "/tests/fixtures/")
set(bad)
foreach(f IN LISTS files)
  file(READ "${f}" text)
  string(REGEX MATCHALL "VK_TYPE\\([ \t\r\n]*[A-Za-z_:]+[ \t\r\n]*,[ \t\r\n]*[A-Za-z_:]+[ \t\r\n]*\\)" found "${text}")
  foreach(m IN LISTS found)
    list(APPEND bad "${f}: ${m}")
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n  " msg)
  message(FATAL_ERROR "Registrations without fields; write VK_TYPE_NO_FIELDS(Type, Base) or list the designer "
                      "fields:\n  ${msg}")
endif()
