# Checks that code and tests name every routine by its code name: a numbered routine
# (call_U... in the registry) is written only by its descriptive name, as body, id and
# call entries alike (qv_ifn_NAME, qv_id_NAME, qv_fn_NAME, qv_xfn_NAME). Fails naming
# every place that writes a routine by its number.
#   cmake -DROOT=<source dir> -P this
set(faults "")
foreach(dir src tests bench fuzz)
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${dir}/*.h ${ROOT}/${dir}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${ROOT}/${source} uses REGEX "qv_(ifn|id|fn|xfn)_call_U[0-9]")
    foreach(line ${uses})
      string(STRIP "${line}" line)
      string(APPEND faults "\n  ${source}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "numbered routines written by number (use the name of build/gen/qv_routines.h, or `build/which ID`):${faults}")
endif()
