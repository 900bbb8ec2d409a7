# zendra-tool actions and slide over the key output examples: name, arguments, exit
# status, then the whole expected output line by line (the state line last).
function(key_output_tool_case name arguments status)
  hh_command_case(zendra_tool_${name} zendra-tool exact "${arguments}" "status=${status}" ${ARGN})
endfunction()

set(fresh "state mode=0 accent=0 caps=0 shift=0 control=0 alt=0")

# actions
key_output_tool_case(actions_wideright_runs "actions 51:0 51:0 51:0" 0
  "server 13 0" "server 12 0" "server 21 0" "server 12 0" ${fresh})
key_output_tool_case(actions_wideleft_restarts "actions 51:0 51:0 50:0 51:0 50:0 50:0" 0
  "server 13 0" "server 12 0" "server 21 0" "server 21 0" "server 13 0" "server 21 0" "server 49 0" ${fresh})
key_output_tool_case(actions_acute_twice "actions 1:0 1:0" 0 ${fresh})
key_output_tool_case(actions_acute_then_grave "actions 1:0 18:0" 0
  "state mode=0 accent=3 caps=0 shift=0 control=0 alt=0")
key_output_tool_case(actions_shift_then_letter "actions 34:0 7:65" 0
  "server 34 1" "server 7 65" "server 34 0" ${fresh})
key_output_tool_case(actions_caps_stays "actions 5:0 7:65" 0
  "server 5 1" "server 7 65" "state mode=0 accent=0 caps=1 shift=0 control=0 alt=0")
key_output_tool_case(actions_numbers_clear_accent "actions 48:0 37:0" 0
  "state mode=1 accent=0 caps=0 shift=0 control=0 alt=0")
key_output_tool_case(actions_accents_keep_accent "actions 48:0 39:0" 0
  "option Arrows 1" "state mode=0 accent=4 caps=0 shift=0 control=0 alt=0")
key_output_tool_case(actions_arrows_clear_accent "actions 48:0 40:0" 0
  "option Arrows 0" ${fresh})
key_output_tool_case(actions_modifiers_released "actions 3:0 10:0 34:0 44:0" 0
  "server 3 1" "server 10 1" "server 34 1" "server 44 0" "server 34 0" "server 10 0" "server 3 0" ${fresh})
key_output_tool_case(actions_menu "actions 22:0" 0
  "menu Help... (19:0) | - | Options... (29:0) | Preview font... (43:0) | - | Large size (42:3)* | Medium size (42:2) | Small size (42:1)"
  ${fresh})
key_output_tool_case(actions_programs "actions 2:0 19:0 29:0 43:0 16:0" 0
  "start ZendraSlides.exe" "process peghelp.exe ZendraHelpContents.htm" "start ZendraOptions.exe"
  "start ZendraSlidesFont.exe" ${fresh})
key_output_tool_case(actions_size_rotate_symbols "actions 42:2 33:4 33:9 45:2" 0
  "option Keyboard size 2" "client-settings" "rotate 270" "rotate 0" "option Symbols 2" "client-settings" ${fresh})
key_output_tool_case(actions_case_change "actions 34:0 6:3" 0
  "server 34 1" "server 34 0" "server 10 1" "server 7 99" "server 10 0" "wait 100" "clipboard none" ${fresh})
key_output_tool_case(actions_function_key "actions 17:12" 0 "server 17 12" ${fresh})
key_output_tool_case(actions_missing_parameter "actions 7" 2)
key_output_tool_case(actions_parameter_too_big "actions 7:65536" 2)
key_output_tool_case(actions_bad_produce "actions --produce 3 7:97" 2)
key_output_tool_case(actions_none "actions" 2)

# slide
key_output_tool_case(slide_letter_at_down "slide 7:97 Hi<enter>" 0
  "server 7 97" "server 4 0" "server 7 72" "server 7 105" "server 14 0" ${fresh})
key_output_tool_case(slide_letter_at_up "slide --produce 2 7:97 Hi<enter>" 0
  "server 7 72" "server 7 105" "server 14 0" ${fresh})
key_output_tool_case(slide_shift_cell "slide 34:0 x<SHIFT>" 0
  "server 34 1" "server 34 0" "server 7 120" "server 34 1"
  "state mode=0 accent=0 caps=0 shift=1 control=0 alt=0")
key_output_tool_case(slide_backspace_cell "slide 4:0 <delete>" 0 "server 11 0" ${fresh})
key_output_tool_case(slide_launch_to_end "slide 16:0 '<launch>My Documents/notes.txt<enter>'" 0
  "launch My Documents/notes.txt<enter>" ${fresh})
key_output_tool_case(slide_names_with_spaces "slide 16:0 '<portrait upside down>< >'" 0
  "rotate 180" "server 7 60" "server 7 32" "server 7 62" ${fresh})
key_output_tool_case(slide_missing_text "slide 7:97" 2)
