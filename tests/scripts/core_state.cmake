# Fails when a header of a core/ folder declares an inline variable that the program can change
# (neither const nor constexpr): the cores keep no module state. What the windows share lives in
# their gui/ folders, and a run takes its settings and returns what it made.
#   cmake -DROOT=<folder> -P core_state.cmake
include(${CMAKE_CURRENT_LIST_DIR}/core_files.cmake)
luvo_core_files(files *.h)
set(found "")
foreach(f IN LISTS files)
  file(STRINGS ${ROOT}/${f} lines REGEX "^[ \t]*inline[ \t]")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*inline[ \t]+(static[ \t]+)?(const|constexpr|namespace)[ \t]")
      continue()
    endif()
    # A function has its parameter list before any initialiser (an operator's name aside).
    string(REGEX REPLACE "operator[^(]*" "operator" declaration "${line}")
    string(REGEX REPLACE "[={].*$" "" declaration "${declaration}")
    if(NOT declaration MATCHES "\\(")
      string(STRIP "${line}" line)
      string(APPEND found "\n  ${f}: ${line}")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "core headers keep module state:${found}")
endif()
message(STATUS "core headers keep no module state")
