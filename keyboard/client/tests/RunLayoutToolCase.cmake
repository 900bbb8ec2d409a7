# Runs zendra-tool once and checks its exit status and its one line of output.
#   -DTOOL= -DEMULATOR= -DARGS=a|b|c -DEXPECT_RC= -DEXPECT=<line, or empty for none>
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${EMULATOR} ${TOOL} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL EXPECT_RC)
  message(FATAL_ERROR "exit status ${rc}, expected ${EXPECT_RC}\n${out}${err}")
endif()
string(REPLACE "\r" "" out "${out}")
string(STRIP "${out}" out)
if(NOT out STREQUAL EXPECT)
  message(FATAL_ERROR "printed '${out}', expected '${EXPECT}'")
endif()
