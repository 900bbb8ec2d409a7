# Runs zendra-tool on one case file and compares its whole standard output. The case
# file holds the arguments on its first line (quoted as a shell would), the expected
# exit status on the second ("status=N"), and every expected output line after those.
file(STRINGS ${CASE} lines)
list(POP_FRONT lines arguments status_line)
separate_arguments(arguments UNIX_COMMAND "${arguments}")
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${arguments}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
string(REPLACE "\r\n" "\n" out "${out}")
set(expected "")
foreach(line IN LISTS lines)
  string(APPEND expected "${line}\n")
endforeach()
set(failed "")
if(NOT "status=${status}" STREQUAL status_line)
  string(APPEND failed "  exit status ${status}, expected ${status_line}\n")
endif()
if(NOT out STREQUAL expected)
  string(APPEND failed "  output differs; expected:\n${expected}")
endif()
if(failed)
  message(FATAL_ERROR "zendra-tool ${arguments}\n${failed}output:\n${out}${err}")
endif()
