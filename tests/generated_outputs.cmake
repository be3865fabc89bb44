# Every generator writes its outputs through tools/generated_file.h, which leaves an
# output whose content does not change as it was (time and all), so that the build
# rebuilds nothing made from it. Checks that no generator opens a plain
# std::ofstream, and, on the debug tables' generator, that a second run keeps the
# output's time while a run over a stale output replaces it.
#   cmake -DTOOLS=... -DGEN=... -DDATA=... -DWORK=... -P this
file(GLOB generators ${TOOLS}/gen_*.cpp)
foreach(source ${generators})
  file(STRINGS ${source} plain REGEX "std::ofstream")
  if(plain)
    message(FATAL_ERROR "${source} writes with std::ofstream, not generated_file:\n${plain}")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(out ${WORK}/qv_debug_tables.cpp)
set(old_time 1000000000)
function(generate)
  execute_process(COMMAND ${GEN} ${DATA}/debug/rule_names.tsv ${DATA}/image/limits.list ${out}
                  RESULT_VARIABLE result ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the generator failed:\n${err}")
  endif()
endfunction()
function(make_old)
  execute_process(COMMAND touch -d @${old_time} ${out} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cannot set the time of ${out}")
  endif()
endfunction()

generate()
file(READ ${out} generated)
make_old()
generate()
file(TIMESTAMP ${out} time "%s" UTC)
if(NOT time EQUAL old_time)
  message(FATAL_ERROR "an unchanged output was written again")
endif()

file(WRITE ${out} "stale\n")
make_old()
generate()
file(READ ${out} regenerated)
file(TIMESTAMP ${out} time "%s" UTC)
if(NOT regenerated STREQUAL generated OR time EQUAL old_time)
  message(FATAL_ERROR "a stale output was not replaced")
endif()
file(GLOB left ${WORK}/*.tmp)
if(left)
  message(FATAL_ERROR "temporaries left behind: ${left}")
endif()
file(REMOVE_RECURSE ${WORK})
