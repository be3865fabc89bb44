# Checks that code and tests name the numbered routines by what they are: every
# qv_id_call_U..., qv_fn_call_U... or qv_xfn_call_U... written outside the generated
# header has a descriptive alias there (qv_id_NAME, qv_fn_NAME, qv_xfn_NAME). The
# bodies keep their registered names (qv_ifn_call_U...). Fails naming every use.
#   cmake -DROOT=<source dir> -P this
set(faults "")
foreach(dir src tests bench fuzz)
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${dir}/*.h ${ROOT}/${dir}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${ROOT}/${source} uses REGEX "qv_(id|fn|xfn)_call_U[0-9]")
    foreach(line ${uses})
      string(STRIP "${line}" line)
      string(APPEND faults "\n  ${source}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "numbered routines named by number (use the qv_id_/qv_fn_/qv_xfn_ name of build/gen/qv_routines.h):${faults}")
endif()
