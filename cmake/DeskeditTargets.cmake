# Build helpers shared by every folder.

set(DESKEDIT_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align
    -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough)
if(DESKEDIT_WERROR)
  list(APPEND DESKEDIT_WARNINGS -Werror)
endif()

if(DESKEDIT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(DESKEDIT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "DESKEDIT_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
endif()

# deskedit_warnings(<target>): the project's warning set on one target.
function(deskedit_warnings target)
  target_compile_options(${target} PRIVATE ${DESKEDIT_WARNINGS})
endfunction()

# deskedit_add_test(<name> SOURCES ... LIBS ... [ENV ...])
# One GoogleTest executable; every test case becomes one ctest entry (with
# DESKEDIT_TEST_PER_PROGRAM set, the program is one entry).
function(deskedit_add_test name)
  if(DESKEDIT_FUZZ)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest)
  if(NOT "GTest::gtest_main" IN_LIST T_LIBS AND NOT "GTest::gmock_main" IN_LIST T_LIBS
     AND NOT "deskedit_qtest_main" IN_LIST T_LIBS)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  deskedit_warnings(${name})
  if(DESKEDIT_TEST_PER_PROGRAM)
    # One ctest entry for the whole program, stopping at its first failure (mutation runs).
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 --gtest_fail_fast)
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${T_ENV}" TIMEOUT 300)
  else()
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${T_ENV}" TIMEOUT 300)
  endif()
endfunction()

# deskedit_add_benchmark(<name> SOURCES ... LIBS ...)
function(deskedit_add_benchmark name)
  if(DESKEDIT_FUZZ OR NOT DESKEDIT_BENCH)
    return()
  endif()
  cmake_parse_arguments(B "OWN_MAIN" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  if(NOT B_OWN_MAIN)
    target_link_libraries(${name} PRIVATE benchmark::benchmark_main)
  endif()
  deskedit_warnings(${name})
endfunction()

# deskedit_add_fuzzer(<name> SOURCES ... LIBS ...)
# In a fuzz build: a libFuzzer binary. In every other build: the same entry point linked with a
# driver that replays the seed corpus fuzz/corpus/<name>/, registered as a ctest entry, so the
# sanitizer stage runs every seed and every crash reproducer that was ever committed.
function(deskedit_add_fuzzer name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  deskedit_warnings(${name})
  if(DESKEDIT_FUZZ)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set_property(GLOBAL APPEND PROPERTY DESKEDIT_FUZZERS ${name})
  else()
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
    add_test(NAME ${name}.replay
             COMMAND ${name} ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
    set_tests_properties(${name}.replay PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                         TIMEOUT 300)
  endif()
endfunction()
