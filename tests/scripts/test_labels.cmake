# Included by CTest after the test programs' tests are discovered: gives each discovered test the
# label of the area its suite is defined in (LUVO_SUITE_LABEL_FILE, see suite_labels.cmake) and the
# label of its program (LUVO_TEST_PROGRAMS: "<list variable>=<label>" pairs). A suite no source
# names keeps the program's label only, which the check Labels.EveryTestHasAnArea finds.
include(${LUVO_SUITE_LABEL_FILE} OPTIONAL)
set(luvo_label_groups "")
foreach(luvo_program IN LISTS LUVO_TEST_PROGRAMS)
  string(REPLACE "=" ";" luvo_program "${luvo_program}")
  list(GET luvo_program 0 luvo_list)
  list(GET luvo_program 1 luvo_kind)
  foreach(luvo_test IN LISTS ${luvo_list})
    # "Suite.Name", "Prefix/Suite.Name/0" or "Suite/0.Name": the suite is a part before the dot.
    string(REGEX REPLACE "\\..*$" "" luvo_parts "${luvo_test}")
    string(REPLACE "/" ";" luvo_parts "${luvo_parts}")
    set(luvo_labels ${luvo_kind})
    foreach(luvo_part IN LISTS luvo_parts)
      if(DEFINED LUVO_SUITE_LABELS_${luvo_part})
        list(APPEND luvo_labels ${LUVO_SUITE_LABELS_${luvo_part}})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES luvo_labels)
    list(SORT luvo_labels)
    string(REPLACE ";" "_" luvo_group "${luvo_labels}")
    if(NOT DEFINED luvo_group_${luvo_group})
      list(APPEND luvo_label_groups ${luvo_group})
      set(luvo_group_labels_${luvo_group} "${luvo_labels}")
    endif()
    list(APPEND luvo_group_${luvo_group} "${luvo_test}")
  endforeach()
endforeach()
foreach(luvo_group IN LISTS luvo_label_groups)
  set_tests_properties(${luvo_group_${luvo_group}} PROPERTIES
                       LABELS "${luvo_group_labels_${luvo_group}}")
endforeach()
