# Writes OUTPUT, a CMake file that sets LUVO_SUITE_LABELS_<suite> to the area of every test suite
# of the test sources below ROOT: the first folder under tests/ of the file that defines it
# (vlm, common, app, ...). Built with the test programs, so that a suite added to a file is known.
#   cmake -DROOT=<tests folder> -DOUTPUT=<file> -P suite_labels.cmake
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/*_test.cpp)
set(text "")
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" area "${source}")
  file(STRINGS ${ROOT}/${source} lines
       REGEX "^[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)[ \t]*\\([ \t]*[A-Za-z0-9_]+")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*[A-Z_]+[ \t]*\\([ \t]*([A-Za-z0-9_]+).*$" "\\1" suite "${line}")
    string(APPEND text "list(APPEND LUVO_SUITE_LABELS_${suite} ${area})\n")
  endforeach()
endforeach()
file(WRITE ${OUTPUT} "${text}")
