# Runs gen_image on a copy of data/ with one extra file, EXTRA (a file name) holding
# CONTENT, with the line FROM of the file EDIT changed to TO, or with one field of the
# limit LIMIT (image/limits.list) changed: CHANGE (+N or -N) added to its value, or
# `no-what` leaving out its description. Checks that it fails with a message matching
# EXPECTED, in which @VALUE@ stands for the limit's value as changed.
# REGISTRY is the routine registry, by which the data names routines.
#   cmake -DGEN=... -DDATA=... -DREGISTRY=... -DWORK=... -DEXTRA=... -DCONTENT=... -DEXPECTED=... -P this
#   cmake -DGEN=... -DDATA=... -DREGISTRY=... -DWORK=... -DEDIT=... -DFROM=... -DTO=... -DEXPECTED=... -P this
#   cmake -DGEN=... -DDATA=... -DREGISTRY=... -DWORK=... -DLIMIT=... -DCHANGE=... -DEXPECTED=... -P this
file(REMOVE_RECURSE ${WORK})
file(COPY ${DATA}/ DESTINATION ${WORK}/data)
if(DEFINED LIMIT)
  file(READ ${WORK}/data/image/limits.list text)
  if(NOT "${text}" MATCHES "\n${LIMIT} +([0-9]+)( +[^\n]*)?\n")
    message(FATAL_ERROR "no limit ${LIMIT} in image/limits.list")
  endif()
  set(line "${CMAKE_MATCH_0}")
  set(value ${CMAKE_MATCH_1})
  if(CHANGE STREQUAL "no-what")
    set(changed "\n${LIMIT} ${value}\n")
  else()
    math(EXPR value "${value} ${CHANGE}")
    string(REGEX REPLACE "^(\n${LIMIT} +)[0-9]+" "\\1${value}" changed "${line}")
  endif()
  string(REPLACE "${line}" "${changed}" text "${text}")
  file(WRITE ${WORK}/data/image/limits.list "${text}")
  string(REPLACE "@VALUE@" "${value}" EXPECTED "${EXPECTED}")
elseif(DEFINED EDIT)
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
