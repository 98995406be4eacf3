# Fails when a file in a core/ folder includes a wx or GTK header, or a file of a gui/ folder
# (which would bring the window library in behind it).
#   cmake -DROOT=<folder> -P core_includes.cmake
include(${CMAKE_CURRENT_LIST_DIR}/core_files.cmake)
luvo_core_files(files *.h *.cpp)
set(found "")
foreach(f IN LISTS files)
  file(STRINGS ${ROOT}/${f} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "<(wx|gtk|gdk|glib)[/.-]" OR line MATCHES "\"([^\"]*/)?gui/[^\"]*\"")
      string(STRIP "${line}" line)
      string(APPEND found "\n  ${f}: ${line}")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "core files include window headers:${found}")
endif()
message(STATUS "core files free of window headers")
