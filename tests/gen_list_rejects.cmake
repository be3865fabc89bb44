# Runs a generator of a list (gen_rulebooks, gen_actions) on a copy of the list with
# the text FROM changed to TO, and checks that it fails with a message matching
# EXPECTED. The generator is called as GEN LIST REGISTRY DATA OUTPUT..., OUTPUTS
# naming the output files by commas.
#   cmake -DGEN=... -DLIST=... -DREGISTRY=... -DDATA=... -DWORK=... -DOUTPUTS=... -DFROM=... -DTO=... -DEXPECTED=... -P this
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${LIST} text)
string(FIND "${text}" "${FROM}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no text '${FROM}' in ${LIST}")
endif()
string(REPLACE "${FROM}" "${TO}" text "${text}")
get_filename_component(name ${LIST} NAME)
file(WRITE ${WORK}/${name} "${text}")
string(REPLACE "," ";" outputs "${OUTPUTS}")
list(TRANSFORM outputs PREPEND ${WORK}/)
get_filename_component(generator ${GEN} NAME)
execute_process(COMMAND ${GEN} ${WORK}/${name} ${REGISTRY} ${DATA} ${outputs}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${WORK})
if(result EQUAL 0)
  message(FATAL_ERROR "${generator} accepted the list")
endif()
if(NOT "${err}" MATCHES "${EXPECTED}")
  message(FATAL_ERROR "${generator} failed without the expected message '${EXPECTED}':\n${err}")
endif()
