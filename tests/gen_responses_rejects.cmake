# Runs gen_responses on a copy of the data files with the line FROM of EDIT (a path
# under data/) changed to TO, and checks that it fails with a message matching
# EXPECTED.
#   cmake -DGEN=... -DREGISTRY=... -DDATA=... -DWORK=... -DEDIT=... -DFROM=... -DTO=...
#         -DEXPECTED=... -P this
set(files debug/rule_names.tsv debug/routine_names.tsv rules/rulebooks.list language/responses.list
    world/objects.objects names/objects.names names/properties.names)
file(REMOVE_RECURSE ${WORK})
foreach(f ${files})
  configure_file(${DATA}/${f} ${WORK}/data/${f} COPYONLY)
endforeach()
file(READ ${WORK}/data/${EDIT} text)
string(FIND "${text}" "${FROM}\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no line '${FROM}' in ${EDIT}")
endif()
string(REPLACE "${FROM}\n" "${TO}\n" text "${text}")
file(WRITE ${WORK}/data/${EDIT} "${text}")
execute_process(COMMAND ${GEN} ${WORK}/data/language/responses.list ${REGISTRY} ${WORK}/data ${WORK}/out.cpp
                        ${WORK}/out.img ${WORK}/out.h
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${WORK})
if(result EQUAL 0)
  message(FATAL_ERROR "gen_responses accepted the data")
endif()
if(NOT "${err}" MATCHES "${EXPECTED}")
  message(FATAL_ERROR "gen_responses failed without the expected message '${EXPECTED}':\n${err}")
endif()
