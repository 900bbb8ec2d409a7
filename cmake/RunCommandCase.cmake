# Runs a command-line program once on a case file and checks what it printed.
#   -DPROGRAM=<program> [-DEMULATOR=<wrapper>] -DCASE=<file> -DMATCH=exact|contains
# The case file holds the arguments on its first line (quoted as a shell would); every
# further line is either "status=N" (the expected exit status) or an expected output
# line. "exact": the output is exactly the expected lines; "contains": each expected
# line appears as a whole line of the output. CRs are ignored (Windows text mode).
file(STRINGS ${CASE} lines)
list(POP_FRONT lines arguments)
separate_arguments(arguments UNIX_COMMAND "${arguments}")
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${arguments}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
string(REPLACE "\r" "" out "${out}")

set(failed "")
set(expected "")
foreach(line IN LISTS lines)
  if(line MATCHES "^status=(.*)$")
    if(NOT status STREQUAL CMAKE_MATCH_1)
      string(APPEND failed "  exit status ${status}, expected ${CMAKE_MATCH_1}\n")
    endif()
  elseif(MATCH STREQUAL "contains")
    string(FIND "\n${out}" "\n${line}\n" at)
    if(at EQUAL -1)
      string(APPEND failed "  missing: ${line}\n")
    endif()
  else()
    string(APPEND expected "${line}\n")
  endif()
endforeach()
if(MATCH STREQUAL "exact" AND NOT out STREQUAL expected)
  string(APPEND failed "  output differs; expected:\n${expected}")
endif()
if(failed)
  get_filename_component(program_name ${PROGRAM} NAME)
  message(FATAL_ERROR "${program_name} ${arguments}\n${failed}output:\n${out}${err}")
endif()
