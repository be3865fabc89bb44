# Runs gen_image on a copy of data/ with one extra file, EXTRA (a file name) holding
# CONTENT, or with the line FROM of the file EDIT changed to TO, and checks that it
# fails with a message matching EXPECTED.
# REGISTRY is the routine registry, by which the data names routines.
#   cmake -DGEN=... -DDATA=... -DREGISTRY=... -DWORK=... -DEXTRA=... -DCONTENT=... -DEXPECTED=... -P this
#   cmake -DGEN=... -DDATA=... -DREGISTRY=... -DWORK=... -DEDIT=... -DFROM=... -DTO=... -DEXPECTED=... -P this
file(REMOVE_RECURSE ${WORK})
file(COPY ${DATA}/ DESTINATION ${WORK}/data)
if(DEFINED EDIT)
  file(READ ${WORK}/data/${EDIT} text)
  string(FIND "${text}" "${FROM}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no line '${FROM}' in ${EDIT}")
  endif()
  string(REPLACE "${FROM}\n" "${TO}\n" text "${text}")
  file(WRITE ${WORK}/data/${EDIT} "${text}")
else()
  file(WRITE ${WORK}/data/${EXTRA} "${CONTENT}\n")
endif()
execute_process(COMMAND ${GEN} ${WORK}/data ${WORK}/out --routines ${REGISTRY}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${WORK})
if(result EQUAL 0)
  message(FATAL_ERROR "gen_image accepted the data")
endif()
if(NOT "${err}" MATCHES "${EXPECTED}")
  message(FATAL_ERROR "gen_image failed without the expected message '${EXPECTED}':\n${err}")
endif()
