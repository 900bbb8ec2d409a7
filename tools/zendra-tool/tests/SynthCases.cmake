# zendra-tool synth over the key synthesis examples: name, arguments, exit status,
# then the whole expected output line by line.
function(synth_tool_case name arguments status)
  hh_command_case(zendra_tool_${name} zendra-tool exact "${arguments}" "status=${status}" ${ARGN})
endfunction()

# synth
synth_tool_case(synth_accented "synth 7 233" 0
  "char key=0 flags=0x80 char=233" "char key=0 flags=0x10000 char=233")
synth_tool_case(synth_control_letter "synth --control 7 99" 0
  "char key=67 flags=0x40000080 char=3" "char key=67 flags=0x40010000 char=3")
synth_tool_case(synth_control_without_character "synth --control 7 49" 0
  "char key=49 flags=0x40010080 char=49" "char key=49 flags=0x40010000 char=49")
synth_tool_case(synth_shift_capital "synth --shift 7 65" 0
  "char key=65 flags=0x20000080 char=65" "char key=65 flags=0x20010000 char=65")
synth_tool_case(synth_all_qualifiers "synth --alt --caps --shift --control 49 0" 0
  "char key=38 flags=0x70010080 char=24" "char key=38 flags=0x70010000 char=24")
synth_tool_case(synth_f12 "synth 17 12" 0 "vkey key=123 flags=4" "vkey key=123 flags=6")
synth_tool_case(synth_reserved_9 "synth 9 0" 0)
synth_tool_case(synth_reserved_27 "synth 27 0" 0)
synth_tool_case(synth_reserved_28 "synth 28 0" 0)
synth_tool_case(synth_reserved_46 "synth 46 0" 0)
synth_tool_case(synth_hide "synth 20 0" 0 "sip off")
synth_tool_case(synth_show "synth 41 0" 0 "sip on")
synth_tool_case(synth_shift_press "synth 34 1" 0 "vkey key=16 flags=4")
synth_tool_case(synth_shift_release "synth --shift 34 0" 0 "vkey key=16 flags=6")
synth_tool_case(synth_low_16_bits "synth 262151 65634" 0
  "char key=66 flags=0x80 char=98" "char key=66 flags=0x10000 char=98")
synth_tool_case(synth_bit_16_of_the_code "synth 65543 98" 0
  "char key=66 flags=0x80 char=98" "char key=66 flags=0x10000 char=98")
synth_tool_case(synth_unknown_option "synth --meta 7 97" 2)
synth_tool_case(synth_missing_parameter "synth 7" 2)
