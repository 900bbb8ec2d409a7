# zendra-tool's slide file and settings commands, run in tests/data on its fixtures and
# compared with the expected outputs in tests/data/expected.
set(data ${CMAKE_CURRENT_SOURCE_DIR}/tests/data)
set(expected ${data}/expected)
set(written ${CMAKE_CURRENT_BINARY_DIR}/tool-output)

# file_tool_case(<name> "<arguments>" STATUS <n> [OUTPUT <file>] [ERROR <file>] [WRITES ...])
function(file_tool_case name arguments)
  hh_command_file_case(zendra_tool_${name} zendra-tool "${arguments}" WORKDIR ${data} ${ARGN})
endfunction()

file_tool_case(slides "slides edge.txt" STATUS 0
               OUTPUT ${expected}/edge.slides.out ERROR ${expected}/edge.err)
file_tool_case(slides_missing_file "slides missing.txt" STATUS 0
               OUTPUT ${expected}/empty.out ERROR ${expected}/missing.err)
file_tool_case(slides_utf16_refused "slides utf16.txt" STATUS 1
               OUTPUT ${expected}/empty.out ERROR ${expected}/utf16.err)
file_tool_case(slides_nul_refused "slides with-nul-bytes.txt" STATUS 1
               OUTPUT ${expected}/empty.out ERROR ${expected}/with-nul-bytes.err)
file_tool_case(query_any "query edge.txt 0 0 255" STATUS 0 OUTPUT ${expected}/edge.slides.out)
file_tool_case(query_south_chars "query edge.txt 5 7 255" STATUS 0 OUTPUT ${expected}/query-south-chars.out)
file_tool_case(query_north_a "query edge.txt 1 7 97" STATUS 0 OUTPUT ${expected}/query-north-a.out)
file_tool_case(query_bad_parameter "query edge.txt 1 7 65536" STATUS 2 OUTPUT ${expected}/empty.out)
file_tool_case(rewrite "rewrite edge.txt ${written}/edge-rewritten.txt" STATUS 0
               WRITES ${written}/edge-rewritten.txt ${expected}/edge.rewrite.txt)
file_tool_case(slides_rewritten "slides expected/edge.rewrite.txt" STATUS 0
               OUTPUT ${expected}/edge.slides.out ERROR ${expected}/empty.out)
file_tool_case(settings_empty "settings" STATUS 0 OUTPUT ${expected}/settings-empty.out)
file_tool_case(settings_accepted
               "settings 'Keyboard size=7' 'Produce key at down or up=2' 'Side bar position=0' \
'Arrows=5' 'Symbols=3' 'Use slides for=2' 'Slide to choice=0' 'Slide distance=9' 'Slide step=5' \
'Slides font name=Tahoma Bold' 'Slides font size=4294967295' 'Slides font italic=1'"
               STATUS 0 OUTPUT ${expected}/settings-accepted.out)
file_tool_case(settings_bad_value "settings 'Keyboard size=big'" STATUS 2 OUTPUT ${expected}/empty.out)
