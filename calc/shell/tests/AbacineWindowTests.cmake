# Window tests of Abacine.exe: the program itself, a skin picture drawn at build time for
# their data folder, and the resources the dialogs are made from.
# Small.png is half the size the layout expects.
set(abacine_test_skin ${CMAKE_CURRENT_BINARY_DIR}/test-skin/Skin0.png)
set(abacine_small_skin ${CMAKE_CURRENT_BINARY_DIR}/test-skin/Small.png)
add_custom_command(OUTPUT ${abacine_test_skin} ${abacine_small_skin}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/test-skin
  COMMAND convert -size 240x320 "xc:#4060a0" -size 240x176 "xc:#808080" -append -type TrueColor
          PNG24:${abacine_test_skin}
  COMMAND convert -size 120x248 "xc:#4060a0" -type TrueColor PNG24:${abacine_small_skin}
  VERBATIM)
add_custom_target(abacine_test_skin DEPENDS ${abacine_test_skin} ${abacine_small_skin})

target_link_libraries(calc_shell_win_tests PRIVATE abacine_resources)
add_dependencies(calc_shell_win_tests Abacine abacine_test_skin)
target_compile_definitions(calc_shell_win_tests PRIVATE
  ABACINE_EXE="$<TARGET_FILE:Abacine>" ABACINE_TEST_SKIN="${abacine_test_skin}"
  ABACINE_SMALL_SKIN="${abacine_small_skin}")

# The slowest of them (forty rounds of every dialog and popup) run as a test of their own,
# so that neither run comes near the time limit.
set(abacine_slow_window_tests
    "WindowTest.DialogsAndPopupsReleaseEveryGdiObject:ProgramTest.FilesHeldAtStartAreKeptAndTheUserIsTold")
set_property(TEST calc_shell_win_tests APPEND PROPERTY ENVIRONMENT "GTEST_FILTER=-${abacine_slow_window_tests}")
add_test(NAME calc_shell_win_slow_tests COMMAND calc_shell_win_tests)
set_tests_properties(calc_shell_win_slow_tests PROPERTIES LABELS window RESOURCE_LOCK wine_desktop TIMEOUT 600
                     ENVIRONMENT "HANDHELD_SCREEN=whole;GTEST_FILTER=${abacine_slow_window_tests}")
