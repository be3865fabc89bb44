# Runs gen_actions on a copy of the list of actions with the text FROM changed to TO
# and checks that it fails with a message matching EXPECTED.
#   cmake -DGEN=... -DLIST=... -DREGISTRY=... -DDATA=... -DWORK=... -DFROM=... -DTO=... -DEXPECTED=... -P this
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${LIST} text)
string(FIND "${text}" "${FROM}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no text '${FROM}' in the list of actions")
endif()
string(REPLACE "${FROM}" "${TO}" text "${text}")
file(WRITE ${WORK}/actions.names "${text}")
execute_process(COMMAND ${GEN} ${WORK}/actions.names ${REGISTRY} ${DATA} ${WORK}/out.img ${WORK}/out.cpp
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${WORK})
if(result EQUAL 0)
  message(FATAL_ERROR "gen_actions accepted the list")
endif()
if(NOT "${err}" MATCHES "${EXPECTED}")
  message(FATAL_ERROR "gen_actions failed without the expected message '${EXPECTED}':\n${err}")
endif()
