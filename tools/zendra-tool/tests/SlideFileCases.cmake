# zendra-tool's slide and settings commands run on the fixtures in tests/data and
# compared with the expected outputs in tests/data/expected (natively and under Wine).
set(zt_data ${CMAKE_CURRENT_SOURCE_DIR}/tests/data)
set(zt_expected ${zt_data}/expected)
set(zt_out ${CMAKE_CURRENT_BINARY_DIR}/tool-output)
file(MAKE_DIRECTORY ${zt_out})

# zendra_tool_case(<name> RC <status> ARGS <args...> [OUT <file>] [ERR <file>]
#                  [WRITTEN <file> EXPECT_WRITTEN <file>])
function(zendra_tool_case name)
  cmake_parse_arguments(C "" "RC;OUT;ERR;WRITTEN;EXPECT_WRITTEN" "ARGS" ${ARGN})
  string(REPLACE ";" "|" args "${C_ARGS}")
  set(defs -DTOOL=$<TARGET_FILE:zendra-tool> "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
           -DWORKDIR=${zt_data} "-DARGS=${args}" -DEXPECT_RC=${C_RC})
  foreach(opt OUT ERR WRITTEN EXPECT_WRITTEN)
    if(DEFINED C_${opt})
      list(APPEND defs -D${opt}=${C_${opt}})
    endif()
  endforeach()
  string(REPLACE "OUT=" "EXPECT_OUT=" defs "${defs}")
  string(REPLACE "ERR=" "EXPECT_ERR=" defs "${defs}")
  add_test(NAME zendra_tool_${name} COMMAND ${CMAKE_COMMAND} ${defs} -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/RunToolCase.cmake)
  set_tests_properties(zendra_tool_${name} PROPERTIES LABELS core TIMEOUT 120)
endfunction()

zendra_tool_case(slides RC 0 ARGS slides edge.txt OUT ${zt_expected}/edge.slides.out ERR ${zt_expected}/edge.err)
zendra_tool_case(slides_missing_file RC 0 ARGS slides missing.txt
                 OUT ${zt_expected}/empty.out ERR ${zt_expected}/missing.err)
zendra_tool_case(query_any RC 0 ARGS query edge.txt 0 0 255 OUT ${zt_expected}/edge.slides.out)
zendra_tool_case(query_south_chars RC 0 ARGS query edge.txt 5 7 255 OUT ${zt_expected}/query-south-chars.out)
zendra_tool_case(query_north_a RC 0 ARGS query edge.txt 1 7 97 OUT ${zt_expected}/query-north-a.out)
zendra_tool_case(query_bad_parameter RC 2 ARGS query edge.txt 1 7 65536 OUT ${zt_expected}/empty.out)
zendra_tool_case(rewrite RC 0 ARGS rewrite edge.txt ${zt_out}/edge-rewritten.txt
                 WRITTEN ${zt_out}/edge-rewritten.txt EXPECT_WRITTEN ${zt_expected}/edge.rewrite.txt)
zendra_tool_case(slides_rewritten RC 0 ARGS slides expected/edge.rewrite.txt
                 OUT ${zt_expected}/edge.slides.out ERR ${zt_expected}/empty.out)
zendra_tool_case(settings_empty RC 0 ARGS settings OUT ${zt_expected}/settings-empty.out)
zendra_tool_case(settings_accepted RC 0 ARGS settings "Keyboard size=7" "Produce key at down or up=2"
                 "Side bar position=0" "Arrows=5" "Symbols=3" "Use slides for=2" "Slide to choice=0"
                 "Slide distance=9" "Slide step=5" "Slides font name=Tahoma Bold" "Slides font size=4294967295"
                 "Slides font italic=1" OUT ${zt_expected}/settings-accepted.out)
zendra_tool_case(settings_bad_value RC 2 ARGS settings "Keyboard size=big" OUT ${zt_expected}/empty.out)
