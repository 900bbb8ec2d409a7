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
