# Runs `which QUERY` and checks that it succeeds and prints a line matching EXPECTED.
#   cmake -DWHICH=... -DQUERY=... -DEXPECTED=... -P this
execute_process(COMMAND ${WHICH} ${QUERY} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "which ${QUERY} failed:\n${out}${err}")
endif()
if(NOT "${out}" MATCHES "${EXPECTED}")
  message(FATAL_ERROR "which ${QUERY} printed no line matching '${EXPECTED}':\n${out}")
endif()
if(NOT "${err}" STREQUAL "")
  message(FATAL_ERROR "which ${QUERY} reported problems with the names:\n${err}")
endif()
