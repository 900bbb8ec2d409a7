# Shared build settings and helpers for every subsystem.

set(HH_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
                -Wnon-virtual-dtor -Wcast-align -Wnull-dereference)

if(WIN32)
  add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00)
  # Self-contained executables: no mingw runtime DLLs to copy next to them.
  add_link_options(-static -static-libgcc -static-libstdc++)
endif()

if(HH_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# A core library: standard headers only, built by both toolchains.
function(hh_core_library name)
  add_library(${name} STATIC ${ARGN})
  target_compile_options(${name} PRIVATE ${HH_WARNINGS})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# A program or library target with the project's warnings.
function(hh_warnings target)
  target_compile_options(${target} PRIVATE ${HH_WARNINGS})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
endfunction()

if(HH_TESTS)
  if(CMAKE_CROSSCOMPILING)
    set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    set(HH_GTEST_MAIN gtest_main)
    set(HH_GMOCK gmock)
  else()
    find_package(GTest REQUIRED)
    set(HH_GTEST_MAIN GTest::gtest_main)
    set(HH_GMOCK GTest::gmock)
  endif()
endif()

# hh_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>])
# One test executable, run by ctest as one test (through Wine on Windows).
function(hh_test name)
  if(NOT HH_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  hh_warnings(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} ${HH_GMOCK} ${HH_GTEST_MAIN})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}" TIMEOUT 600)
endfunction()

# hh_subsystem(<name> [LIBS <targets...>] [WIN_LIBS <targets...>])
# The usual shape of a subsystem folder:
#   *.cpp (not *_win.cpp)   core library <name>, both toolchains
#   *_win.cpp               window library <name>_win, Windows only
#   tests/*.cpp (not *_win) core tests <name>_tests, both toolchains
#   tests/*_win.cpp         window tests <name>_win_tests, Windows only (under Wine)
function(hh_subsystem name)
  cmake_parse_arguments(S "" "" "LIBS;WIN_LIBS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB all_src CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB win_src CONFIGURE_DEPENDS ${dir}/*_win.cpp)
  set(core_src ${all_src})
  if(win_src)
    list(REMOVE_ITEM core_src ${win_src})
  endif()
  if(core_src)
    hh_core_library(${name} ${core_src})
    target_link_libraries(${name} PUBLIC ${S_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${S_LIBS})
  endif()
  if(WIN32 AND win_src)
    add_library(${name}_win STATIC ${win_src})
    hh_warnings(${name}_win)
    target_link_libraries(${name}_win PUBLIC ${name} ${S_WIN_LIBS})
  endif()

  file(GLOB all_tests CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
  file(GLOB win_tests CONFIGURE_DEPENDS ${dir}/tests/*_win.cpp)
  set(core_tests ${all_tests})
  if(win_tests)
    list(REMOVE_ITEM core_tests ${win_tests})
  endif()
  if(core_tests)
    hh_test(${name}_tests SOURCES ${core_tests} LIBS ${name} LABELS core)
  endif()
  if(WIN32 AND win_tests)
    hh_test(${name}_win_tests SOURCES ${win_tests} LIBS ${name}_win LABELS window)
  endif()
endfunction()

# hh_command_case(<test name> <program target> <exact|contains> "<arguments>" <line>...)
# One run of a command-line program of the project, checked by cmake/RunCommandCase.cmake
# (natively, and under Wine in the Windows tree). Lines are expected output lines or
# "status=N".
function(hh_command_case name program match arguments)
  if(NOT HH_TESTS)
    return()
  endif()
  set(case ${CMAKE_CURRENT_BINARY_DIR}/command-cases/${name}.txt)
  list(JOIN ARGN "\n" expected)
  file(WRITE ${case} "${arguments}\n${expected}\n")
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}>
                   "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}" -DCASE=${case} -DMATCH=${match}
                   -P ${CMAKE_SOURCE_DIR}/cmake/RunCommandCase.cmake)
  set_tests_properties(${name} PROPERTIES LABELS core TIMEOUT 120)
endfunction()
