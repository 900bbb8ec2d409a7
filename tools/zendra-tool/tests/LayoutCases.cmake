# zendra-tool hit, key, cells and recognize over the layouts' and the recognizer's edge cases
# (natively and under Wine). Small keyboard unless --size says otherwise.
# layout_tool_case(<name> <exit status> "<expected line, or empty for none>" <args...>)
function(layout_tool_case name rc expected)
  list(JOIN ARGN " " arguments)
  if(expected STREQUAL "")
    hh_command_case(zendra_tool_${name} zendra-tool exact "${arguments}" "status=${rc}")
  else()
    hh_command_case(zendra_tool_${name} zendra-tool exact "${arguments}" "status=${rc}" "${expected}")
  endif()
endfunction()

# Side bar at the right: mode column 0..30, main grid 31..151, symbol panel 152..184,
# side panel 185..217, side bar 218..239.
layout_tool_case(hit_mode_column_end 0 "Left123 cell=0 code=15 param=0" hit 30 0)
layout_tool_case(hit_main_grid_start 0 "LetterNormal cell=0 code=7 param=106" hit 31 0)
layout_tool_case(hit_main_grid_end 0 "LetterNormal cell=29 code=7 param=122" hit 151 80)
layout_tool_case(hit_space 0 "LetterNormal cell=13 code=44 param=0" hit 70 40)
layout_tool_case(hit_half_cell_upper 0 "SymbolNormal cell=0 code=7 param=45" hit 154 2)
layout_tool_case(hit_half_cell_lower 0 "SymbolNormal cell=0 code=7 param=49" hit 167 16)
layout_tool_case(hit_symbol_panel_end 0 "SymbolNormal cell=1 code=7 param=50" hit 184 0)
layout_tool_case(hit_side_panel_start 0 "RightAccents cell=8 code=48 param=0" hit 185 80)
layout_tool_case(hit_side_panel_end 0 "RightAccents cell=1 code=4 param=0" hit 217 0)
layout_tool_case(hit_side_bar_start 0 "RightSidebarArrows cell=0 code=20 param=0" hit 218 0)
layout_tool_case(hit_side_bar_end 0 "RightSidebarArrows cell=4 code=22 param=0" hit 239 80)
layout_tool_case(hit_below_last_row 0 "none" hit 0 81)
layout_tool_case(hit_sidebar_left_start 0 "LeftSidebarArrows cell=0 code=20 param=0" hit --sidebar 1 0 0)
layout_tool_case(hit_sidebar_left_mode_end 0 "Right123 cell=4 code=37 param=0" hit --sidebar 1 239 80)
layout_tool_case(hit_arrows 0 "RightArrows cell=9 code=51 param=0" hit --arrows 0 217 80)
layout_tool_case(hit_caps_and_shift 0 "LetterNormal cell=14 code=7 param=101" hit --caps --shift 71 40)
layout_tool_case(hit_caps 0 "CapsNormal cell=14 code=7 param=69" hit --caps 71 40)
layout_tool_case(hit_caps_umlaut 0 "CapsUmlaut cell=7 code=7 param=223" hit --caps --accent 4 51 17)
layout_tool_case(hit_numbers_shifted 0 "NumberShifted cell=1 code=7 param=157" hit --mode 1 --shift 51 0)
layout_tool_case(hit_numbers_phone 0 "NumberPhone cell=9 code=7 param=49" hit --mode 1 --numbers 1 91 17)
layout_tool_case(hit_symbols_digits 0 "SymbolDigits cell=0 code=7 param=49" hit --symbols 1 154 2)
layout_tool_case(hit_symbols_punctuation 0 "SymbolPunctuation cell=0 code=7 param=45" hit --symbols 2 167 16)
layout_tool_case(hit_large_corner 0 "RightSidebarArrows cell=4 code=22 param=0" hit --size 3 479 159)
layout_tool_case(hit_large_below 0 "none" hit --size 3 0 160)
layout_tool_case(hit_medium_left_sidebar 0 "Right123 cell=4 code=37 param=0" hit --size 2 --sidebar 1 321 111)
layout_tool_case(hit_one_coordinate 2 "" hit 40)
layout_tool_case(hit_bad_size 2 "" hit --size 4 0 0)
layout_tool_case(hit_bad_accent 2 "" hit --accent 5 0 0)
layout_tool_case(hit_unknown_option 2 "" hit --bogus 0 0)
layout_tool_case(hit_not_a_number 2 "" hit x 0)

layout_tool_case(key_space_pair_left 0 "32 33 70 47" key 31 40)
layout_tool_case(key_space_pair_right 0 "32 33 70 47" key 70 40)
layout_tool_case(key_wide_shift 0 "186 33 216 47" key 190 40)
layout_tool_case(key_letter 0 "32 1 50 15" key 31 0)
layout_tool_case(key_large_side_bar 0 "433 2 475 31" key --size 3 440 0)
layout_tool_case(key_no_break_space_pair 0 "32 33 70 47" key --mode 1 --shift 60 40)
layout_tool_case(key_none 0 "none" key 0 81)
layout_tool_case(key_bad_line 2 "" key 1 2 3)

# cells: every cell with its rectangle in window pixels (bounds inclusive, as hit finds
# them) and its action; a half cell with its lower half's action too.
hh_command_case(zendra_tool_cells zendra-tool contains "cells" "status=0"
                "LetterNormal cell=0 rect=31,0,50,16 code=7 param=106"
                "LetterNormal cell=13 rect=51,33,70,48 code=44 param=0"
                "SymbolNormal cell=0 rect=152,0,167,16 code=7 param=45 lower-code=7 lower-param=49"
                "RightSidebarArrows cell=4 rect=218,65,239,80 code=22 param=0")
hh_command_case(zendra_tool_cells_medium_left_sidebar zendra-tool contains "cells --size 2 --sidebar 1" "status=0"
                "LeftSidebarArrows cell=0 rect=0,0,32,22 code=20 param=0"
                "Right123 cell=4 rect=287,90,321,111 code=37 param=0")
layout_tool_case(cells_operand 2 "" cells 40)
layout_tool_case(cells_bad_sidebar 2 "" cells --sidebar 3)

layout_tool_case(recognize_29_is_a_tap 0 "none" recognize 0 0 29 0)
layout_tool_case(recognize_30 0 "direction=3 step=1" recognize 0 0 30 0)
layout_tool_case(recognize_49 0 "direction=3 step=1" recognize 0 0 49 0)
layout_tool_case(recognize_50 0 "direction=3 step=2" recognize 0 0 50 0)
layout_tool_case(recognize_east 0 "direction=3 step=1" recognize 100 100 140 90)
layout_tool_case(recognize_north 0 "direction=1 step=1" recognize 100 100 110 60)
layout_tool_case(recognize_northeast 0 "direction=2 step=1" recognize 100 100 130 70)
layout_tool_case(recognize_past_lower_edge 0 "direction=5 step=6" recognize 50 70 50 200)
layout_tool_case(recognize_above_top 0 "direction=1 step=0" recognize 50 2 50 -1)
layout_tool_case(recognize_above_top_option_off 0 "none" recognize --slide-to-choice 0 50 2 50 -1)
layout_tool_case(recognize_north_inside 0 "direction=1 step=3" recognize 50 70 50 0)
layout_tool_case(recognize_not_moved 0 "none" recognize 5 5 5 5)
layout_tool_case(recognize_accepted_minimum 0 "direction=3 step=1" recognize --distance 9 --step 4 0 0 10 0)
layout_tool_case(recognize_below_minimum 0 "none" recognize --distance 9 0 0 9 0)
layout_tool_case(recognize_three_coordinates 2 "" recognize 0 0 1)
layout_tool_case(recognize_bad_step 2 "" recognize --step x 0 0 1 1)
layout_tool_case(recognize_bad_option 2 "" recognize --slide-to-choice 2 0 0 1 1)

# Distance and step take every value the options loader keeps, up to 4294967295: a huge
# distance is never reached, a huge step never leaves the first slide.
layout_tool_case(recognize_huge_distance 0 "none" recognize --distance 4294967295 0 0 1 0)
layout_tool_case(recognize_huge_distance_far 0 "none" recognize --distance 4294967295 0 0 2000000000 0)
layout_tool_case(recognize_huge_step 0 "direction=3 step=1" recognize --step 4294967295 0 0 2000000000 0)
layout_tool_case(recognize_distance_below_minimum 0 "direction=3 step=1" recognize --distance 9 0 0 10 0)
layout_tool_case(recognize_distance_too_big 2 "" recognize --distance 4294967296 0 0 1 0)

# sizes: the table, and the largest size a screen holds at and beside each minimum width.
hh_command_case(zendra_tool_sizes_table zendra-tool exact "sizes" "status=0"
  "size=1 min-width=0" "size=2 min-width=320" "size=3 min-width=480")
layout_tool_case(sizes_narrow 0 "1" sizes 240)
layout_tool_case(sizes_below_medium 0 "1" sizes 319)
layout_tool_case(sizes_medium 0 "2" sizes 320)
layout_tool_case(sizes_below_large 0 "2" sizes 479)
layout_tool_case(sizes_large 0 "3" sizes 480)
layout_tool_case(sizes_bad_width 2 "" sizes wide)
