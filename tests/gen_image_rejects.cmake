# Runs gen_image on a copy of data/ with one extra file, EXTRA (a file name) holding
# CONTENT, and checks that it fails with a message matching EXPECTED.
#   cmake -DGEN=... -DDATA=... -DWORK=... -DEXTRA=... -DCONTENT=... -DEXPECTED=... -P this
file(REMOVE_RECURSE ${WORK})
file(COPY ${DATA}/ DESTINATION ${WORK}/data)
file(WRITE ${WORK}/data/${EXTRA} "${CONTENT}\n")
execute_process(COMMAND ${GEN} ${WORK}/data ${WORK}/out
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${WORK})
if(result EQUAL 0)
  message(FATAL_ERROR "gen_image accepted the data")
endif()
if(NOT "${err}" MATCHES "${EXPECTED}")
  message(FATAL_ERROR "gen_image failed without the expected message '${EXPECTED}':\n${err}")
endif()
