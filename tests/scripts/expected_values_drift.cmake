# Shows that an expected-values script catches a drifted number: copies the test file SOURCE to
# OUTPUT with the INDEX-th decimal number after MARKER (counted from 1) changed by five units of
# its last digit, and runs the script's check on the copy, whose report it prints.
#   cmake -DPYTHON=<python3> -DSCRIPT=<script.py> -DSOURCE=<test.cpp> -DMARKER=<text>
#         -DINDEX=<n> -DOUTPUT=<copy> -P expected_values_drift.cmake
foreach(var PYTHON SCRIPT SOURCE MARKER INDEX OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(READ "${SOURCE}" text)
string(FIND "${text}" "${MARKER}" at)
if(at LESS 0)
  message(FATAL_ERROR "\"${MARKER}\" not found in ${SOURCE}")
endif()
foreach(k RANGE 1 ${INDEX})
  string(SUBSTRING "${text}" ${at} -1 rest)
  string(REGEX MATCH "[0-9]+\\.[0-9]+" number "${rest}")
  if(number STREQUAL "")
    message(FATAL_ERROR "fewer than ${INDEX} decimal numbers after \"${MARKER}\"")
  endif()
  string(FIND "${rest}" "${number}" offset)
  math(EXPR start "${at} + ${offset}")
  string(LENGTH "${number}" length)
  math(EXPR at "${start} + ${length}")
endforeach()

# The last digit d becomes d + 5 modulo 10.
math(EXPR last "${at} - 1")
string(SUBSTRING "${text}" ${last} 1 digit)
math(EXPR digit "(${digit} + 5) % 10")
string(SUBSTRING "${text}" 0 ${last} head)
string(SUBSTRING "${text}" ${at} -1 tail)
string(SUBSTRING "${text}" ${start} ${length} before)
set(drifted "${head}${digit}${tail}")
string(SUBSTRING "${drifted}" ${start} ${length} after)
file(WRITE "${OUTPUT}" "${drifted}")
message("Changed ${before} into ${after}")

execute_process(COMMAND "${PYTHON}" -B "${SCRIPT}" --check "${OUTPUT}" RESULT_VARIABLE result
                OUTPUT_VARIABLE report ERROR_VARIABLE report)
message("${report}")
if(result EQUAL 0)
  message(FATAL_ERROR "The check did not catch the drifted number")
endif()
