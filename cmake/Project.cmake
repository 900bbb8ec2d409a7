# Shared build settings and helpers for every subsystem.

set(HH_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
                -Wnon-virtual-dtor -Wcast-align -Wnull-dereference)

if(HH_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# hh_win32_target(<target>)
# On Windows: the wide-character Win32 API without the rarely used parts, no min/max
# macros, Windows 10 declarations; programs and DLLs link the mingw runtime statically,
# so there are no runtime DLLs to copy next to them. Nothing elsewhere.
function(hh_win32_target target)
  if(NOT WIN32)
    return()
  endif()
  target_compile_definitions(${target} PRIVATE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00)
  get_target_property(type ${target} TYPE)
  if(type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
    target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++)
  endif()
endfunction()

# hh_warnings(<target>)
# The project's warnings for one of its own targets.
function(hh_warnings target)
  target_compile_options(${target} PRIVATE ${HH_WARNINGS})
endfunction()

# hh_own_target(<target>)
# The settings of every target of the project: its warnings, the source root on the
# include path and, on Windows, hh_win32_target.
function(hh_own_target target)
  hh_warnings(${target})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  hh_win32_target(${target})
endfunction()

# A core library: standard headers only, built by both toolchains.
function(hh_core_library name)
  add_library(${name} STATIC ${ARGN})
  hh_own_target(${name})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# hh_program(<name> SOURCES <files...> [LIBS <targets...>])
# A command-line program with a standard main, built by both toolchains.
function(hh_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  hh_own_target(${name})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
endfunction()

# hh_win_program(<name> [CONSOLE] SOURCES <files...> [LIBS <targets...>])
# A Windows program with a wide entry point: wWinMain, or wmain with CONSOLE.
# Call it only in the Windows tree.
function(hh_win_program name)
  cmake_parse_arguments(P "CONSOLE" "" "SOURCES;LIBS" ${ARGN})
  if(P_CONSOLE)
    add_executable(${name} ${P_SOURCES})
  else()
    add_executable(${name} WIN32 ${P_SOURCES})
  endif()
  hh_own_target(${name})
  target_link_options(${name} PRIVATE -municode)
  target_link_libraries(${name} PRIVATE ${P_LIBS})
endfunction()

if(HH_TESTS)
  if(CMAKE_CROSSCOMPILING)
    # Built from Debian's googletest source package with the mingw toolchain.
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
  hh_own_target(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} ${HH_GMOCK} ${HH_GTEST_MAIN})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}" TIMEOUT 600)
  # No single allocation above 256 MB: a reader that trusts a size from a file fails loudly.
  if(HH_SANITIZE)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "ASAN_OPTIONS=max_allocation_size_mb=256")
  endif()
  # Wine's screen of the test run stands for a handheld screen of its size.
  if(WIN32)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "HANDHELD_SCREEN=whole")
  endif()
  # Window tests share the prefix's registry and desktop: one at a time.
  if("window" IN_LIST T_LABELS)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK wine_desktop)
  endif()
endfunction()

# hh_subsystem(<name> SOURCES <core files...> [WIN_SOURCES <files...>]
#              [TESTS <files...>] [WIN_TESTS <files...>] [LIBS <targets...>] [WIN_LIBS <targets...>])
# The usual shape of a subsystem folder, with its files listed:
#   SOURCES      core library <name>, both toolchains (none: an interface library)
#   WIN_SOURCES  window library <name>_win, Windows only
#   TESTS        core tests <name>_tests, both toolchains
#   WIN_TESTS    window tests <name>_win_tests, Windows only (under Wine)
function(hh_subsystem name)
  cmake_parse_arguments(S "" "" "SOURCES;WIN_SOURCES;TESTS;WIN_TESTS;LIBS;WIN_LIBS" ${ARGN})
  if(NOT S_SOURCES AND NOT S_WIN_SOURCES AND NOT S_TESTS AND NOT S_WIN_TESTS)
    message(FATAL_ERROR "hh_subsystem(${name}): no files listed")
  endif()
  if(S_SOURCES)
    hh_core_library(${name} ${S_SOURCES})
    target_link_libraries(${name} PUBLIC ${S_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${S_LIBS})
  endif()
  if(WIN32 AND S_WIN_SOURCES)
    add_library(${name}_win STATIC ${S_WIN_SOURCES})
    hh_own_target(${name}_win)
    target_link_libraries(${name}_win PUBLIC ${name} ${S_WIN_LIBS})
  endif()
  if(S_TESTS)
    hh_test(${name}_tests SOURCES ${S_TESTS} LIBS ${name} LABELS core)
  endif()
  if(WIN32 AND S_WIN_TESTS)
    hh_test(${name}_win_tests SOURCES ${S_WIN_TESTS} LIBS ${name}_win LABELS window)
  endif()
endfunction()

# hh_svg_bitmap(<svg> <bmp> WIDTH <pixels> HEIGHT <pixels> CONVERT <convert options...>)
# Renders the SVG at that size with rsvg-convert (the PNG lies beside the BMP) and turns it
# into a BMP with ImageMagick's convert and the options (background, colours, depth).
function(hh_svg_bitmap svg bmp)
  cmake_parse_arguments(B "" "WIDTH;HEIGHT" "CONVERT" ${ARGN})
  string(REGEX REPLACE "\\.bmp$" ".png" png "${bmp}")
  add_custom_command(OUTPUT ${bmp}
    COMMAND rsvg-convert -w ${B_WIDTH} -h ${B_HEIGHT} ${svg} -o ${png}
    COMMAND convert ${png} ${B_CONVERT} BMP3:${bmp}
    DEPENDS ${svg} VERBATIM)
endfunction()

# Command-line cases: one run of a program of the project, checked by
# cmake/RunCommandCase.cmake (natively, and under Wine in the Windows tree).

# hh_command_case(<test name> <program target> <exact|contains> "<arguments>" <line>...)
# Arguments are quoted as a shell would. Lines are expected output lines or "status=N".
function(hh_command_case name program match arguments)
  list(JOIN ARGN "\n" expected)
  hh_add_command_case(${name} ${program} "${arguments}" "${expected}" -DMATCH=${match})
endfunction()

# hh_command_line_cases(<program target> "<first usage line>")
# What every command-line tool answers alike: --help prints the usage on standard
# output, --version the version, and an unknown option names itself and the usage on
# standard error with exit status 2.
function(hh_command_line_cases program usage)
  hh_command_case(${program}_help ${program} contains "--help" "status=0" "${usage}")
  hh_command_case(${program}_version ${program} exact "--version" "status=0" "${program} ${PROJECT_VERSION}")
  hh_command_case(${program}_unknown_option ${program} exact "--no-such-option" "status=2"
                  "stderr=${program}: unknown option --no-such-option" "stderr=${usage}")
endfunction()

# hh_command_file_case(<test name> <program target> "<arguments>" STATUS <n>
#                      [WORKDIR <dir>] [OUTPUT <file>] [ERROR <file>]
#                      [WRITES <written file> <expected file>])
# The same with expectations in files: standard output and standard error exactly as
# in OUTPUT and ERROR (when given), and a file the program writes byte for byte.
function(hh_command_file_case name program arguments)
  cmake_parse_arguments(C "" "STATUS;WORKDIR;OUTPUT;ERROR" "WRITES" ${ARGN})
  set(defs)
  foreach(opt WORKDIR OUTPUT ERROR)
    if(DEFINED C_${opt})
      list(APPEND defs -D${opt}=${C_${opt}})
    endif()
  endforeach()
  if(C_WRITES)
    list(GET C_WRITES 0 written)
    list(GET C_WRITES 1 expected_written)
    list(APPEND defs -DWRITTEN=${written} -DEXPECT_WRITTEN=${expected_written})
  endif()
  hh_add_command_case(${name} ${program} "${arguments}" "status=${C_STATUS}" ${defs})
endfunction()

# Writes the case file and adds the test; further arguments go to the runner.
function(hh_add_command_case name program arguments expected)
  if(NOT HH_TESTS)
    return()
  endif()
  set(case ${CMAKE_CURRENT_BINARY_DIR}/command-cases/${name}.txt)
  file(WRITE ${case} "${arguments}\n${expected}\n")
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}>
                   "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}" -DCASE=${case} ${ARGN}
                   -P ${CMAKE_SOURCE_DIR}/cmake/RunCommandCase.cmake)
  set_tests_properties(${name} PROPERTIES LABELS core TIMEOUT 120)
endfunction()

# Fuzz targets. In the fuzz tree every library is built with the fuzzer's coverage and the
# sanitizers, and each target is a libFuzzer program; in the native tree with tests the
# same entry point is linked with tests/fuzz/ReplayMain.cpp into <name>_replay, which ctest
# runs over the target's committed corpus once (no fuzzing). tools/fuzz.sh reads the list
# of targets, with their corpus and dictionary, from <build>/fuzz-targets.txt.
if(HH_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
file(WRITE ${CMAKE_BINARY_DIR}/fuzz-targets.txt "")

# hh_fuzz_target(<name> SOURCES <files...> LIBS <targets...> [DICT <file>] [SEEDS <files...>])
# The corpus is fuzz/corpus/<name> beside the CMakeLists.txt that calls this; SEEDS are
# files of the project (such as a shipped document) that seed it too.
function(hh_fuzz_target name)
  cmake_parse_arguments(F "" "DICT" "SOURCES;LIBS;SEEDS" ${ARGN})
  set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
  if(HH_FUZZ)
    add_executable(${name} ${F_SOURCES})
    hh_own_target(${name})
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    if(F_DICT)
      set(dict ${CMAKE_CURRENT_SOURCE_DIR}/${F_DICT})
    else()
      set(dict "-")
    endif()
    list(JOIN F_SEEDS " " seeds)
    file(APPEND ${CMAKE_BINARY_DIR}/fuzz-targets.txt
         "${name} ${CMAKE_CURRENT_BINARY_DIR}/${name} ${corpus} ${dict} ${seeds}\n")
  elseif(HH_TESTS AND NOT CMAKE_CROSSCOMPILING)
    add_executable(${name}_replay ${F_SOURCES} ${CMAKE_SOURCE_DIR}/tests/fuzz/ReplayMain.cpp)
    hh_own_target(${name}_replay)
    target_link_libraries(${name}_replay PRIVATE ${F_LIBS})
    add_test(NAME ${name}_replay COMMAND ${name}_replay ${corpus} ${F_SEEDS})
    set_tests_properties(${name}_replay PROPERTIES LABELS "core;fuzz" TIMEOUT 600)
    if(HH_SANITIZE)
      set_tests_properties(${name}_replay PROPERTIES ENVIRONMENT "ASAN_OPTIONS=max_allocation_size_mb=256")
    endif()
  endif()
endfunction()
