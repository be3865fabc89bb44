# Runs PROGRAM with INPUT on standard input and compares its standard output
# (with the exit status on a last line) with EXPECTED.
execute_process(COMMAND ${PROGRAM} INPUT_FILE ${INPUT} OUTPUT_VARIABLE output RESULT_VARIABLE status)
string(APPEND output "[exit status ${status}]\n")
file(READ ${EXPECTED} expected)
if(NOT output STREQUAL expected)
  get_filename_component(name ${INPUT} NAME_WE)
  set(actual ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual)
  file(WRITE ${actual} "${output}")
  message(FATAL_ERROR "transcript differs from ${EXPECTED}; the output is in ${actual}\n"
                      "diff: diff ${EXPECTED} ${actual}")
endif()
