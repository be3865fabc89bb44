# Runs a generator of names on a copy of the data files that name the numbered
# routines, with the line FROM of one of them (EDIT, a path under data/) changed to
# TO, or with TO added at its end when FROM is empty, and checks that it fails with a
# message matching EXPECTED.
#   cmake -DGEN=... -DREGISTRY=... -DDATA=... -DWORK=... -DEDIT=... -DFROM=... -DTO=...
#         -DEXPECTED=... -P this
set(files debug/rule_names.tsv debug/routine_names.tsv rules/rulebooks.list language/responses.list
    world/objects.objects names/objects.names names/properties.names image/limits.list image/areas.map)
file(REMOVE_RECURSE ${WORK})
foreach(f ${files})
  configure_file(${DATA}/${f} ${WORK}/data/${f} COPYONLY)
endforeach()
file(READ ${WORK}/data/${EDIT} text)
if("${FROM}" STREQUAL "")
  string(APPEND text "${TO}\n")
else()
  string(FIND "${text}" "${FROM}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no line '${FROM}' in ${EDIT}")
  endif()
  string(REPLACE "${FROM}\n" "${TO}\n" text "${text}")
endif()
file(WRITE ${WORK}/data/${EDIT} "${text}")
# GEN is gen_routines, or with -DRESPONSES=ON gen_responses, which names the
# responses by the same names.
if(RESPONSES)
  set(command ${GEN} ${WORK}/data/language/responses.list ${REGISTRY} ${WORK}/data ${WORK}/out.cpp ${WORK}/out.img
      ${WORK}/out.h)
else()
  set(command ${GEN} generate ${REGISTRY} ${WORK}/data ${WORK}/out.h ${WORK}/out.cpp)
endif()
get_filename_component(generator ${GEN} NAME)
execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${WORK})
if(result EQUAL 0)
  message(FATAL_ERROR "${generator} accepted the names")
endif()
if(NOT "${err}" MATCHES "${EXPECTED}")
  message(FATAL_ERROR "${generator} failed without the expected message '${EXPECTED}':\n${err}")
endif()
