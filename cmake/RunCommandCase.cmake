# Runs a command-line program once on a case file and checks what it did.
#   -DPROGRAM=<program> [-DEMULATOR=<wrapper>] -DCASE=<file> [-DWORKDIR=<dir>]
#   [-DMATCH=exact|contains] [-DOUTPUT=<file>] [-DERROR=<file>]
#   [-DWRITTEN=<file> -DEXPECT_WRITTEN=<file>]
# The case file holds the arguments on its first line (quoted as a shell would); every
# further line is "status=N" (the expected exit status), "stderr=<line>" (a whole line
# of standard error) or an expected output line. "exact": the output is exactly the
# expected lines; "contains": each expected line appears as a whole line of the output. OUTPUT and ERROR: standard output and
# standard error are exactly the file's text. WRITTEN: the program wrote a file equal
# byte for byte to EXPECT_WRITTEN. CRs are ignored in the output (Windows text mode).
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${CASE} lines)
list(POP_FRONT lines arguments)
separate_arguments(arguments UNIX_COMMAND "${arguments}")
if(NOT DEFINED WORKDIR)
  set(WORKDIR .)
endif()
if(DEFINED WRITTEN)
  # A file left by an earlier run must not pass for this one's.
  file(REMOVE ${WRITTEN})
  get_filename_component(written_dir ${WRITTEN} DIRECTORY)
  file(MAKE_DIRECTORY ${written_dir})
endif()
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${arguments} WORKING_DIRECTORY ${WORKDIR}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
string(REPLACE "\r" "" out "${out}")
string(REPLACE "\r" "" err "${err}")

set(failed "")
set(expected "")
foreach(line IN LISTS lines)
  if(line MATCHES "^status=(.*)$")
    if(NOT status STREQUAL CMAKE_MATCH_1)
      string(APPEND failed "  exit status ${status}, expected ${CMAKE_MATCH_1}\n")
    endif()
  elseif(line MATCHES "^stderr=(.*)$")
    string(FIND "\n${err}" "\n${CMAKE_MATCH_1}\n" at)
    if(at EQUAL -1)
      string(APPEND failed "  missing on standard error: ${CMAKE_MATCH_1}\n")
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

function(compare_stream name actual expected_file)
  file(READ ${expected_file} expected)
  if(NOT actual STREQUAL expected)
    string(APPEND failed "  ${name} differs from ${expected_file}:\n${expected}")
    set(failed "${failed}" PARENT_SCOPE)
  endif()
endfunction()
if(DEFINED OUTPUT)
  compare_stream("standard output" "${out}" ${OUTPUT})
endif()
if(DEFINED ERROR)
  compare_stream("standard error" "${err}" ${ERROR})
endif()

if(DEFINED WRITTEN)
  if(NOT EXISTS ${WRITTEN})
    string(APPEND failed "  ${WRITTEN} not written\n")
  else()
    file(READ ${WRITTEN} written HEX)
    file(READ ${EXPECT_WRITTEN} expected HEX)
    if(NOT written STREQUAL expected)
      string(APPEND failed "  ${WRITTEN} differs from ${EXPECT_WRITTEN}\n")
    endif()
  endif()
endif()

if(failed)
  get_filename_component(program_name ${PROGRAM} NAME)
  list(JOIN arguments " " shown)
  message(FATAL_ERROR "${program_name} ${shown}\n${failed}output:\n${out}${err}")
endif()
