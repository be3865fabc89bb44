# Checks that every name with external linkage has one definition in the program: no
# name is defined in two of its objects while one of them defines it out of line (a
# strong symbol). That catches a function written inline in a header and again in a
# source file, and one written out of line twice. A name defined only weakly in
# several objects (an inline function, a template, a vtable) is one definition
# emitted in each object that uses it, and passes.
# The objects are those of the library, and the object of every header of src/
# compiled with the inline functions kept, so that an inline definition counts even
# where the optimiser has inlined every use of it. Fails naming each such name and
# its objects.
#   cmake -DNM=<nm> -DOBJECTS=<file listing the objects, one a line> -DWORK=<dir> -P this
file(STRINGS ${OBJECTS} objects)
if(NOT objects)
  message(FATAL_ERROR "${OBJECTS} lists no objects")
endif()
foreach(object ${objects})
  if(NOT EXISTS ${object})
    message(FATAL_ERROR "${object} is missing: build the program first")
  endif()
endforeach()
file(MAKE_DIRECTORY ${WORK})
set(listing ${WORK}/symbols.txt)
# One line a symbol: "OBJECT: NAME TYPE VALUE SIZE", names as mangled, so that two
# overloads stay two names. A name with a character other than a letter, a digit or
# "_" is the compiler's own (a part split off a function, a personality reference)
# and is passed over.
execute_process(COMMAND ${NM} -A -g --defined-only -P ${objects} OUTPUT_FILE ${listing} ERROR_VARIABLE errors
                RESULT_VARIABLE status TIMEOUT 240)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} failed (${status}): ${errors}")
endif()

# Strong: defined out of line (text, data, bss, read-only data, small data). Weak:
# W and V, and u (a unique global, gcc's form of a static in an inline function).
set(symbol "^(.+): ([A-Za-z0-9_]+) ([A-Za-z]) ")
file(STRINGS ${listing} lines REGEX "${symbol}")
set(names "")
foreach(line ${lines})
  if(line MATCHES "${symbol}")
    set(name ${CMAKE_MATCH_2})
    if(CMAKE_MATCH_3 MATCHES "^[TDBRGS]$")
      if(NOT DEFINED strong_${name})
        set(strong_${name} TRUE)
        list(APPEND names ${name})
      endif()
    endif()
  endif()
endforeach()
foreach(line ${lines})
  if(line MATCHES "${symbol}")
    set(object ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})
    set(type ${CMAKE_MATCH_3})
    if(DEFINED strong_${name} AND type MATCHES "^[TDBRGSWVu]$")
      string(REGEX REPLACE ".*/CMakeFiles/[^/]+\\.dir/(\\./)?" "" object "${object}")
      list(APPEND where_${name} "${object} (${type})")
    endif()
  endif()
endforeach()

set(faults "")
find_program(CXXFILT NAMES c++filt llvm-cxxfilt)
foreach(name ${names})
  list(LENGTH where_${name} count)
  if(count GREATER 1)
    set(shown ${name})
    if(CXXFILT)
      execute_process(COMMAND ${CXXFILT} ${name} OUTPUT_VARIABLE shown OUTPUT_STRIP_TRAILING_WHITESPACE TIMEOUT 30)
    endif()
    list(JOIN where_${name} ", " places)
    string(APPEND faults "\n  ${shown}: ${places}")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "names with external linkage defined in two objects, one of them out of line:${faults}")
endif()
list(LENGTH names count)
message(STATUS "${count} names defined out of line, each once")
