# Fails when clang-format 14 with the repository's style would change a source file, and names
# the files.
#   cmake -DROOT=<folder> -DSTYLE=<.clang-format> -DCLANG_FORMAT=<program> -P format_check.cmake
# Another version of clang-format formats some constructs differently, so only 14 counts.
foreach(var ROOT STYLE CLANG_FORMAT)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
if(NOT EXISTS "${CLANG_FORMAT}")
  message(FATAL_ERROR "clang-format 14 not found (Debian package clang-format-14)")
endif()
execute_process(COMMAND "${CLANG_FORMAT}" --version OUTPUT_VARIABLE version)
if(NOT version MATCHES "version 14\\.")
  message(FATAL_ERROR "${CLANG_FORMAT} is not clang-format 14: ${version}")
endif()

file(GLOB_RECURSE found RELATIVE "${ROOT}" "${ROOT}/*.h" "${ROOT}/*.hpp" "${ROOT}/*.c"
     "${ROOT}/*.cc" "${ROOT}/*.cpp")
set(files)
foreach(f IN LISTS found)
  # Build trees are not sources; this check's own fixture is unformatted on purpose.
  if(NOT f MATCHES "^(build[^/]*|\\.git|tests/scripts/format_fixture)/")
    list(APPEND files "${f}")
  endif()
endforeach()
list(SORT files)
list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "No sources under ${ROOT}")
endif()

execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror --ferror-limit=1
                        "--style=file:${STYLE}" ${files}
                WORKING_DIRECTORY "${ROOT}" RESULT_VARIABLE result ERROR_VARIABLE errors
                OUTPUT_QUIET)
if(result EQUAL 0)
  message(STATUS "${count} source files formatted")
  return()
endif()
# One "<file>:<line>:<column>: error: ..." line per place that clang-format would change.
string(REGEX MATCHALL "(^|\n)[^\n:]+:[0-9]+:[0-9]+: error:" places "${errors}")
set(unformatted)
foreach(place IN LISTS places)
  string(REGEX REPLACE "^\n?([^\n:]+):[0-9]+:[0-9]+: error:$" "\\1" f "${place}")
  list(APPEND unformatted "${f}")
endforeach()
list(REMOVE_DUPLICATES unformatted)
if(NOT unformatted)
  message(FATAL_ERROR "clang-format failed:\n${errors}")
endif()
list(LENGTH unformatted bad)
list(JOIN unformatted "\n  " text)
message(FATAL_ERROR "${bad} of ${count} source files differ from what clang-format makes of them "
                    "(format them with clang-format -i):\n  ${text}")
