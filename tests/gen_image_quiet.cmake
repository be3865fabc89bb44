# Runs gen_image on data/ as the build does and checks that, while all holds, it
# prints nothing and writes its account of the image to report.txt.
#   cmake -DGEN=... -DDATA=... -DWORK=... -DARGS="--routines;..." -P this
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${GEN} ${DATA} ${WORK} ${ARGS}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "gen_image failed on the data:\n${out}${err}")
endif()
if(NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "gen_image printed while all holds (its account belongs in report.txt):\n${out}${err}")
endif()
file(READ ${WORK}/report.txt report)
if(NOT "${report}" MATCHES "bytes given by two sources")
  message(FATAL_ERROR "report.txt holds no account of the image:\n${report}")
endif()
file(REMOVE_RECURSE ${WORK})
