# Run by CPack (CPACK_POST_BUILD_SCRIPTS) after it made the zip: CPack adds the staged files in
# the order the file system lists them, which differs from one file system to another. The zip is
# made again from the same staged files (whose times StageTimes.cmake set), in sorted order.
get_filename_component(top "${CPACK_TEMPORARY_DIRECTORY}" NAME)
get_filename_component(base "${CPACK_TEMPORARY_DIRECTORY}" DIRECTORY)
file(GLOB_RECURSE entries LIST_DIRECTORIES false RELATIVE "${base}" "${CPACK_TEMPORARY_DIRECTORY}/*")
list(SORT entries)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.zip$")
    continue()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${package}.sorted" --format=zip -- ${entries}
                  WORKING_DIRECTORY "${base}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cannot make ${package} again in sorted order: ${result}")
  endif()
  file(RENAME "${package}.sorted" "${package}")
endforeach()
