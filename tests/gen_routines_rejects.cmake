# Runs gen_routines on copies of the rule names and the rulebook list, with the line
# FROM of one of them (EDIT: rule_names.tsv or rulebooks.list) changed to TO, and
# checks that it fails with a message matching EXPECTED.
#   cmake -DGEN=... -DREGISTRY=... -DRULE_NAMES=... -DRULEBOOKS=... -DWORK=... -DEDIT=...
#         -DFROM=... -DTO=... -DEXPECTED=... -P this
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${RULE_NAMES} ${RULEBOOKS} DESTINATION ${WORK})
file(READ ${WORK}/${EDIT} text)
string(FIND "${text}" "${FROM}\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no line '${FROM}' in ${EDIT}")
endif()
string(REPLACE "${FROM}\n" "${TO}\n" text "${text}")
file(WRITE ${WORK}/${EDIT} "${text}")
get_filename_component(rule_names ${RULE_NAMES} NAME)
get_filename_component(rulebooks ${RULEBOOKS} NAME)
execute_process(COMMAND ${GEN} generate ${REGISTRY} ${WORK}/${rule_names} ${WORK}/${rulebooks} ${WORK}/out.h ${WORK}/out.cpp
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${WORK})
if(result EQUAL 0)
  message(FATAL_ERROR "gen_routines accepted the names")
endif()
if(NOT "${err}" MATCHES "${EXPECTED}")
  message(FATAL_ERROR "gen_routines failed without the expected message '${EXPECTED}':\n${err}")
endif()
