# Runs gen_rulebooks on a copy of the rulebook list with the line FROM changed to TO
# and checks that it fails with a message matching EXPECTED.
#   cmake -DGEN=... -DLIST=... -DREGISTRY=... -DDATA=... -DWORK=... -DFROM=... -DTO=... -DEXPECTED=... -P this
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${LIST} text)
string(FIND "${text}" "${FROM}\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no line '${FROM}' in the rulebook list")
endif()
string(REPLACE "${FROM}\n" "${TO}\n" text "${text}")
file(WRITE ${WORK}/rulebooks.list "${text}")
execute_process(COMMAND ${GEN} ${WORK}/rulebooks.list ${REGISTRY} ${DATA} ${WORK}/out.cpp ${WORK}/out.img
                        ${WORK}/out.h
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${WORK})
if(result EQUAL 0)
  message(FATAL_ERROR "gen_rulebooks accepted the list")
endif()
if(NOT "${err}" MATCHES "${EXPECTED}")
  message(FATAL_ERROR "gen_rulebooks failed without the expected message '${EXPECTED}':\n${err}")
endif()
