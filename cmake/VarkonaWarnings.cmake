add_library(varkona_options INTERFACE)
target_compile_options(varkona_options INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
if(VK_WERROR)
  target_compile_options(varkona_options INTERFACE -Werror)
endif()
if(VK_SANITIZE)
  # Line tables are all the sanitizer reports need; full debug info made every worktree's build several GiB.
  target_compile_options(varkona_options INTERFACE -g1 -fsanitize=address,undefined -fno-omit-frame-pointer
                                                   -fno-sanitize-recover=undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC keeps a copy of a check's static record in every unit that instantiates an inline function, and
    # AddressSanitizer pads each copy: the null and alignment records made the test binary's data 790 MB,
    # which every test process relocated at start and leak-scanned at exit (2.4 s a test, most of the suite's
    # time), and doubled the code. A null or misaligned access still fails, as AddressSanitizer's SEGV or
    # out-of-bounds report; the fuzz build (clang) keeps these checks.
    target_compile_options(varkona_options INTERFACE -fno-sanitize=null,alignment,pointer-overflow)
  endif()
  target_link_options(varkona_options INTERFACE -fsanitize=address,undefined)
endif()
if(VK_FUZZ)
  # Coverage for libFuzzer in every library; only the fuzz targets link its driver (-fsanitize=fuzzer).
  target_compile_options(varkona_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# lld links the sanitizer test binaries in a fraction of the time and memory of the default linker.
find_program(VK_LLD ld.lld)
if(VK_LLD)
  target_link_options(varkona_options INTERFACE -fuse-ld=lld)
endif()

# The game and engine code under the sanitizers, optimised a little (VK_CODE_OPTIMIZE, -O1 in the dev
# preset): the played stories of the test run spend their time in this code, 3-4 times faster at -O1. The
# test sources stay at the build type's level; they run little and compile most.
set(VK_CODE_OPTIMIZE "" CACHE STRING "Extra optimisation flag for the game and engine code (e.g. -O1)")
add_library(varkona_code_options INTERFACE)
target_link_libraries(varkona_code_options INTERFACE varkona_options)
if(VK_CODE_OPTIMIZE)
  target_compile_options(varkona_code_options INTERFACE ${VK_CODE_OPTIMIZE})
endif()

# Outside the sanitizer and fuzz builds the game's executable lays out the functions a start runs next to each
# other (cmake/start_order.txt, written by tools/record_start_order.py): spread over the whole text, they made a
# start fault in all 12 MB of it; together they are about 2 MB. Each function needs its own section for that.
set(VK_START_ORDER_FILE "")
if(VK_LLD AND NOT VK_SANITIZE AND NOT VK_FUZZ)
  target_compile_options(varkona_code_options INTERFACE -ffunction-sections)
  set(VK_START_ORDER_FILE "${CMAKE_CURRENT_LIST_DIR}/start_order.txt")
endif()
