# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) on the staged files before it archives them: every file
# and folder gets SOURCE_DATE_EPOCH as its time, when that is given, so that the archive records
# the release's time instead of the moment of the build.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  return()
endif()
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
list(APPEND staged "${CPACK_TEMPORARY_DIRECTORY}")
foreach(path IN LISTS staged)
  execute_process(COMMAND touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" "${path}"
                  RESULT_VARIABLE touch_result)
  if(NOT touch_result EQUAL 0)
    message(FATAL_ERROR "cannot set the time of ${path}: ${touch_result}")
  endif()
endforeach()
