# Runs zendra-tool once and compares what it printed (and optionally a file it wrote)
# with expected files. Line ends are compared without CRs, since the Windows build
# prints in text mode.
#   -DTOOL= -DEMULATOR= -DWORKDIR= -DARGS=a|b|c -DEXPECT_RC=
#   [-DEXPECT_OUT=file] [-DEXPECT_ERR=file] [-DWRITTEN=file -DEXPECT_WRITTEN=file]
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${EMULATOR} ${TOOL} ${args} WORKING_DIRECTORY ${WORKDIR}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL EXPECT_RC)
  message(FATAL_ERROR "exit status ${rc}, expected ${EXPECT_RC}\n${err}")
endif()

function(compare what actual expected_file)
  file(READ ${expected_file} expected)
  string(REPLACE "\r\n" "\n" actual "${actual}")
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${what} differs from ${expected_file}:\n--- got ---\n${actual}--- expected ---\n${expected}")
  endif()
endfunction()

if(DEFINED EXPECT_OUT)
  compare("standard output" "${out}" ${EXPECT_OUT})
endif()
if(DEFINED EXPECT_ERR)
  compare("standard error" "${err}" ${EXPECT_ERR})
endif()
if(DEFINED WRITTEN)
  file(READ ${WRITTEN} written HEX)
  file(READ ${EXPECT_WRITTEN} expected HEX)
  if(NOT written STREQUAL expected)
    message(FATAL_ERROR "${WRITTEN} differs from ${EXPECT_WRITTEN}")
  endif()
endif()
