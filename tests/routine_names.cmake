# Checks that code and tests name every routine by its code name: a numbered routine
# (call_U... in the registry) is written only by its descriptive name, as body, id and
# call entries alike (qv_ifn_NAME, qv_id_NAME, qv_fn_NAME, qv_xfn_NAME); and that no
# routine name written is longer than 40 characters (a long descriptive name is
# written by the short name data/debug/rule_names.tsv gives it). A response routine's
# name is measured without its "_response_a" or "_response_a_text", a response
# constant's (qv_response::NAME_A) without its "_A": they follow their rule's name.
# No name written ends in a function id (a rule whose name others share is written by
# the short name rule_names.tsv gives it), and a routine of the registry given a short
# name in data/debug/routine_names.tsv (parse_name15) is written only by that name.
# Fails naming every place that writes a routine by its number, by a long name or by
# a name that ends in a number where a short name stands for it.
#   cmake -DROOT=<source dir> -P this
set(longest 40)
math(EXPR over "${longest} + 1")
string(REPEAT "[a-z0-9_]" ${over} long)
set(numbered "")
set(long_names "")
set(number_ended "")
# The registered names given a short name: ID<TAB>REGISTERED<TAB>SHORT.
set(tab "\t")
file(STRINGS ${ROOT}/data/debug/routine_names.tsv shortened REGEX "^[0-9]+${tab}[^${tab}]+${tab}[^${tab}]+$")
foreach(line ${shortened})
  string(REGEX REPLACE "^[0-9]+${tab}([^${tab}]+)${tab}([^${tab}]+)$" "\\1" registered "${line}")
  string(REGEX REPLACE "^[0-9]+${tab}([^${tab}]+)${tab}([^${tab}]+)$" "\\2" short "${line}")
  set(short_of_${registered} ${short})
endforeach()
if(NOT shortened)
  message(SEND_ERROR "no short names read from ${ROOT}/data/debug/routine_names.tsv")
endif()
set(ends_in_number "qv_(ifn|id|fn|xfn)_[A-Za-z0-9_]*[0-9]([^A-Za-z0-9_]|$)")
foreach(dir src tests bench fuzz)
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${dir}/*.h ${ROOT}/${dir}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${ROOT}/${source} uses
         REGEX "qv_(ifn|id|fn|xfn)_call_U[0-9]|qv_(ifn|id|fn|xfn)_${long}|qv_response::${long}|${ends_in_number}")
    foreach(line ${uses})
      string(STRIP "${line}" line)
      if(line MATCHES "qv_(ifn|id|fn|xfn)_call_U[0-9]")
        string(APPEND numbered "\n  ${source}: ${line}")
      endif()
      string(REGEX MATCHALL "qv_(ifn|id|fn|xfn)_[a-z0-9_]+|qv_response::[a-z0-9_]+_[A-Z]" names "${line}")
      foreach(name ${names})
        string(REGEX REPLACE "^qv_(ifn|id|fn|xfn)_|^qv_response::" "" routine "${name}")
        if(name MATCHES "^qv_response::")
          string(REGEX REPLACE "_[A-Z]$" "" routine "${routine}")
        else()
          string(REGEX REPLACE "_response_[a-z](_text)?$" "" routine "${routine}")
        endif()
        string(LENGTH "${routine}" length)
        if(length GREATER longest)
          string(APPEND long_names "\n  ${source}: ${name}")
        endif()
      endforeach()
      string(REGEX MATCHALL "qv_(ifn|id|fn|xfn)_[A-Za-z0-9_]*[0-9]" names "${line}")
      foreach(name ${names})
        string(REGEX REPLACE "^qv_(ifn|id|fn|xfn)_" "" routine "${name}")
        if(DEFINED short_of_${routine})
          string(APPEND number_ended "\n  ${source}: ${name} (written ${short_of_${routine}} in code)")
        elseif(routine MATCHES "_[0-9][0-9][0-9][0-9]$" AND NOT routine MATCHES "^call_U")
          string(APPEND number_ended "\n  ${source}: ${name} (ends in a function id)")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
if(numbered)
  message(SEND_ERROR "numbered routines written by number (use the name of build/gen/qv_routines.h, or `build/which ID`):${numbered}")
endif()
if(long_names)
  message(SEND_ERROR "routine names longer than ${longest} characters (give the rule a short name in data/debug/rule_names.tsv, or shorten the name in data/debug/routine_names.tsv):${long_names}")
endif()
if(number_ended)
  message(SEND_ERROR "routines written by a name that ends in a number (write the short name that data/debug/routine_names.tsv gives, or give the rule a short name in data/debug/rule_names.tsv):${number_ended}")
endif()
