# The engine's examples through abacine-keys: name, arguments, lines the report must hold.
function(keys_example name arguments)
  hh_command_case(abacine_keys_${name} abacine-keys contains "${arguments}" ${ARGN})
endfunction()

if(NOT HH_TESTS)
  return()
endif()

keys_example(typing_builds_tokens "1 2 + 3"
  "line=:D1:D2:O1:D3")
keys_example(insert_at_cursor "1 + 3 cursor:1 2"
  "line=:D1:O1:D2:D3")
keys_example(backspace_at_cursor "1 + 3 cursor:1 2 back"
  "line=:D1:O1:D3")
keys_example(sin_inserts_bracket "op:24"
  "line=:O24:O36" "brackets=(")
keys_example(operator_empties_result "2 = +"
  "line=:D2:O1" "result=")
keys_example(degree_marks "dms"
  "line=:O87:O88:O89")
keys_example(fraction_template "frac"
  "line=:O90:O36:O41:O4:O37")
keys_example(line_limit "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1"
  "line=:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1:D1" "error=21" "message=ErrorInputToLong" "box=Stack Overflow.")
keys_example(swap_with_empty_previous "1 swap"
  "line=:D1")
keys_example(clear_then_swap "1 + 2 clear swap"
  "line=:D1:O1:D2")
keys_example(evaluate_keeps_line "1 2 + 3 ="
  "line=:D1:D2:O1:D3" "result=15" "error=0" "ans=15")
keys_example(history_holds_line "1 2 + 3 = clear hist:0"
  "line=:D1:D2:O1:D3")
keys_example(history_newest_first "1 = clear 2 = clear 3 = clear hist:1"
  "line=:D2")
keys_example(history_beyond_list "1 = clear 2 + hist:1"
  "line=:D2:O1")
keys_example(left_delete_saves_line "4 + 5 = ldel swap"
  "line=:D4:O1:D5" "result=")
keys_example(number_times_bracket "2 ( 3 + 4 ) ="
  "result=14")
keys_example(bracket_times_bracket "( 2 ) ( 3 ) ="
  "result=6")
keys_example(number_times_pi "2 pi ="
  "result=6.2831853072")
keys_example(open_bracket_rejected "( 1 + 2 ="
  "error=28" "message=Error" "brackets=(" "result=")
keys_example(close_before_open "1 + 2 ) ( 3 ="
  "error=18" "message=ErrorBlockUnderFlow")
keys_example(nine_levels "( ( ( ( ( ( ( ( ( 5 ) ) ) ) ) ) ) ) ) ="
  "result=5" "error=0")
keys_example(ten_levels "( ( ( ( ( ( ( ( ( ( 5 ) ) ) ) ) ) ) ) ) ) ="
  "error=19" "message=ErrorBlockOverFlow")
keys_example(times_minus_rejected "2 * - 3 ="
  "error=28")
keys_example(times_bracketed_minus "2 * ( - 3 ) ="
  "result=-6")
keys_example(two_points_rejected "1 . 2 . 3 ="
  "error=28")
keys_example(factorial_of_decimal_rejected "3 . 5 op:9 ="
  "error=28")
keys_example(factorial_of_bracketed_decimal "( 3 . 5 ) op:9 ="
  "result=6")
keys_example(divide_by_zero "1 / 0 ="
  "error=15" "message=ErrorDiviZero" "ans=0" "result=0")
keys_example(open_sin_rejected "op:24 3 0 ="
  "error=28")
keys_example(fraction_filled "frac cursor:3 1 cursor:2 2 cursor:1 3 ="
  "result=1.6666666667")
keys_example(fraction_zero_denominator "frac cursor:3 1 cursor:2 2 cursor:1 0 ="
  "error=28")
keys_example(degree_group_degrees "--angle deg dms cursor:3 3 0 cursor:2 3 0 ="
  "result=30.5")
keys_example(degree_group_radians "dms cursor:3 3 0 cursor:2 3 0 ="
  "result=0.5323254219")
keys_example(sin_degree_group_deg "--angle deg op:24 dms ) cursor:4 3 0 cursor:3 3 0 ="
  "result=0.507538363")
keys_example(sin_degree_group_rad "op:24 dms ) cursor:4 3 0 cursor:3 3 0 ="
  "result=0.507538363")
keys_example(sin_thirty_degrees_deg "--angle deg op:24 dms ) cursor:4 3 0 ="
  "result=0.5")
keys_example(sin_thirty_degrees_rad "op:24 dms ) cursor:4 3 0 ="
  "result=0.5")
keys_example(marks_alone "dms ="
  "result=0" "error=0")
keys_example(subtraction_left_assoc "1 0 - 2 - 3 ="
  "result=5")
keys_example(power_left_assoc "2 op:15 3 op:15 2 ="
  "result=64")
keys_example(mixed_precedence "1 + 2 * 3 op:15 2 - 1 ="
  "result=18")
keys_example(factorial_binds_tighter "2 * 3 op:9 ="
  "result=12")
keys_example(square_completes_power "2 op:15 3 op:13 ="
  "result=64")
keys_example(percent_rent_minus "2 0 0 - 1 0 op:200 ="
  "result=180")
keys_example(percent_rent_times "2 0 0 * 1 0 op:200 ="
  "result=4000")
keys_example(percent_rent_plus "2 + 3 op:200 ="
  "result=2.06")
keys_example(factorial_times_bracket "5 op:9 ( 2 ) ="
  "result=240")
keys_example(power_then_brackets "2 op:15 ( 3 ) ( 2 ) ="
  "result=16")
keys_example(number_before_sin "--angle deg 2 op:24 3 0 ) ="
  "result=1")
keys_example(ten_power_then_plus "op:18 2 + 1 ="
  "result=101")
keys_example(ten_power_then_square "op:18 2 op:13 ="
  "result=10000")
keys_example(leading_minus "- 5 ="
  "result=-5")
keys_example(leading_times "* 5 ="
  "result=0")
keys_example(power_then_factorial "2 op:15 3 op:9 ="
  "result=5040")
keys_example(memory_store_add_recall "2 + 3 = mem:3 mstore madd clear mcall * 2 ="
  "line=:A3:O3:D2" "result=20")
keys_example(unknown_key "1 sqrt"
  "status=2")
keys_example(unknown_option "--fast 1"
  "status=2")

# Functions, formats and memories seen through the driver.
keys_example(sin_30_degrees "--angle deg op:24 3 0 ) =" "result=0.5")
keys_example(asin_1_degrees "--angle deg op:27 1 ) =" "result=90")
keys_example(cos_90_degrees "--angle deg op:25 9 0 ) =" "result=0")
keys_example(sin_30_radians "op:24 3 0 ) =" "result=-0.9880316241")
keys_example(asin_1_grads "--angle grad op:27 1 ) =" "result=100")
keys_example(zero_power_zero "0 op:15 0 =" "result=1")
keys_example(zero_power_minus_one "0 op:15 ( - 1 ) =" "result=0" "error=0")
keys_example(root_index_zero "5 op:12 0 =" "error=5" "message=ErrorZero")
keys_example(invert_zero "0 op:7 =" "error=6" "message=ErrorInvt")
keys_example(atanh_one "op:35 1 ) =" "error=7" "message=Erroratanh")
keys_example(ln_zero "op:17 0 ) =" "error=28")
keys_example(lg_zero "op:16 0 ) =" "error=28")
keys_example(sqrt_minus_one "( - 1 ) op:10 =" "error=28")
keys_example(acosh_half "op:34 0 . 5 ) =" "error=28")
keys_example(factorials "5 op:9 =" "result=120")
keys_example(factorial_zero "0 op:9 =" "result=1")
keys_example(factorial_truncates "( 2 . 5 ) op:9 =" "result=2")
keys_example(factorial_170 "1 7 0 op:9 =" "result=7.2574156153e+306" "error=0")
keys_example(factorial_171 "1 7 1 op:9 =" "result=Infinity" "error=0")
keys_example(cube_root_negative "( - 8 ) op:15 ( - 1 / 3 ) =" "result=-0.5")
keys_example(one_third "1 / 3 =" "result=0.3333333333")
keys_example(precision_zero "--precision 0 1 / 3 =" "result=0")
keys_example(scientific_four "--scientific --precision 4 1 / 3 =" "result=3.3333e-01")
keys_example(grouping_comma "--grouping --comma 1 2 3 4 . 5 =" "display=1.234,5")
keys_example(mixed_fraction "3 / 4 = ifrac1" "fraction=0|4|3")
keys_example(memory_add_and_clear "2 + 3 = mem:3 mstore madd clear mcall =" "result=10")
keys_example(memory_cleared "2 + 3 = mem:3 mstore mclear clear mcall =" "result=0")
keys_example(asin_two_overflow "op:27 2 ) =" "result=0" "box=Overflow!")
