# Runs PROGRAM with INPUT on standard input and compares its standard output
# (with the exit status on a last line) with EXPECTED. A run that has not ended
# after TIMEOUT seconds (default 120) is stopped and fails the test.
if(NOT DEFINED TIMEOUT)
  set(TIMEOUT 120)
endif()
execute_process(COMMAND ${PROGRAM} INPUT_FILE ${INPUT} OUTPUT_VARIABLE output RESULT_VARIABLE status
                TIMEOUT ${TIMEOUT})
if(status MATCHES "timeout")
  message(FATAL_ERROR "${PROGRAM} did not end within ${TIMEOUT} seconds on ${INPUT}")
endif()
string(APPEND output "[exit status ${status}]\n")
file(READ ${EXPECTED} expected)
if(NOT output STREQUAL expected)
  get_filename_component(name ${INPUT} NAME_WE)
  set(actual ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual)
  file(WRITE ${actual} "${output}")
  message(FATAL_ERROR "transcript differs from ${EXPECTED}; the output is in ${actual}\n"
                      "diff: diff ${EXPECTED} ${actual}")
endif()
