# Fails when a label of LABELS or KINDS selects no test of the build in BUILD, or when a test has
# none of LABELS: every area runs alone (ctest -L <area>) and no test is outside every area.
#   cmake -DCTEST=<ctest> -DBUILD=<build folder> "-DLABELS=<area>|..." "-DKINDS=<label>|..."
#         -P test_areas_check.cmake
string(REPLACE "|" ";" LABELS "${LABELS}")
string(REPLACE "|" ";" KINDS "${KINDS}")
function(luvo_count out)
  execute_process(COMMAND ${CTEST} --test-dir ${BUILD} -N ${ARGN} OUTPUT_VARIABLE listed
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT listed MATCHES "Total Tests: ([0-9]+)")
    message(FATAL_ERROR "ctest -N ${ARGN} failed:\n${listed}")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(${out}_listed "${listed}" PARENT_SCOPE)
endfunction()

set(failed "")
foreach(label IN LISTS LABELS KINDS)
  luvo_count(count -L "^${label}$")
  message(STATUS "ctest -L ${label}: ${count} tests")
  if(count EQUAL 0)
    string(APPEND failed "\n  ctest -L ${label} runs no test")
  endif()
endforeach()
list(JOIN LABELS "|" any)
luvo_count(outside -LE "^(${any})$")
if(NOT outside EQUAL 0)
  string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" tests "${outside_listed}")
  list(JOIN tests "\n    " tests)
  string(APPEND failed "\n  ${outside} tests in no area:\n    ${tests}")
endif()
if(failed)
  message(FATAL_ERROR "test areas:${failed}")
endif()
