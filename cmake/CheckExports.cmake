# cmake -DLIBRARY=<shared library> -DEXPECTED=<symbol;...> -P CheckExports.cmake
# Fails unless the library's dynamic symbol table defines exactly the expected
# symbols (version tags aside).
find_program(NM nm REQUIRED)
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}: ${errors}")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(defined)
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-fA-F]* *([A-Za-z]) ([^@ ]+)")
    if(NOT CMAKE_MATCH_1 STREQUAL "A")
      list(APPEND defined ${CMAKE_MATCH_2})
    endif()
  endif()
endforeach()

list(SORT defined)
set(expected ${EXPECTED})
list(SORT expected)
if(NOT defined STREQUAL expected)
  message(FATAL_ERROR "${LIBRARY} exports [${defined}], expected exactly [${expected}]")
endif()
message(STATUS "${LIBRARY} exports exactly [${defined}]")
