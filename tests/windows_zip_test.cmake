# The Windows zip as a user gets it: made by CPack, unpacked into a fresh folder, it holds the
# executable and the text files with CR LF line ends, and the executable exports the sample there
# on its own.
#
#   cmake -DBUILD=... -DWORK=... -DEMULATOR=wine -DEXAMPLES=... -P windows_zip_test.cmake

# The zip's name and whether it has the page, as the build configured them.
include("${BUILD}/CPackConfig.cmake")
set(PACKAGE "${CPACK_PACKAGE_FILE_NAME}")
load_cache("${BUILD}" READ_WITH_PREFIX "" VELLORIN_WEB_PAGE)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/unpacked")
execute_process(COMMAND "${CMAKE_CPACK_COMMAND}" --config "${BUILD}/CPackConfig.cmake"
                        -B "${WORK}/package"
                OUTPUT_VARIABLE cpack_output ERROR_VARIABLE cpack_output RESULT_VARIABLE result)
set(zip "${WORK}/package/${PACKAGE}.zip")
if(NOT result EQUAL 0 OR NOT EXISTS "${zip}")
  message(FATAL_ERROR "cpack failed (${result}):\n${cpack_output}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${zip}"
                WORKING_DIRECTORY "${WORK}/unpacked" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cannot unpack ${zip}: ${result}")
endif()

# Exactly these files, in one folder named like the zip.
set(folder "${WORK}/unpacked/${PACKAGE}")
set(expected CHANGELOG.txt LICENSE.txt README.txt vellorin-export.exe)
if(VELLORIN_WEB_PAGE)
  list(APPEND expected vellorin-export.html)
endif()
file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${WORK}/unpacked" "${WORK}/unpacked/*")
list(TRANSFORM expected PREPEND "${PACKAGE}/" OUTPUT_VARIABLE expected_paths)
list(SORT found)
list(SORT expected_paths)
if(NOT found STREQUAL expected_paths)
  message(FATAL_ERROR "the zip holds:\n  ${found}\ninstead of:\n  ${expected_paths}")
endif()

# In sorted order, whatever order the file system listed them in.
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tf "${zip}" OUTPUT_VARIABLE listing
                RESULT_VARIABLE result)
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" listing "${listing}")
if(NOT result EQUAL 0 OR NOT listing STREQUAL expected_paths)
  message(FATAL_ERROR "the zip lists its files as:\n  ${listing}\nnot in sorted order")
endif()

foreach(text IN ITEMS README.txt LICENSE.txt CHANGELOG.txt)
  file(READ "${folder}/${text}" content HEX)
  string(REGEX MATCHALL "0d0a" crlf "${content}")
  string(REGEX MATCHALL "0a" lf "${content}")
  list(LENGTH crlf crlf_count)
  list(LENGTH lf lf_count)
  if(crlf_count EQUAL 0 OR NOT crlf_count EQUAL lf_count)
    message(FATAL_ERROR "${text}: ${lf_count} line ends, of which ${crlf_count} are CR LF")
  endif()
endforeach()

# No time in the executable's PE header (the COFF header's TimeDateStamp, 8 bytes after the
# "PE\0\0" signature, whose offset is the little-endian number at 0x3C).
file(READ "${folder}/vellorin-export.exe" pe_offset OFFSET 60 LIMIT 4 HEX)
string(REGEX REPLACE "^(..)(..)(..)(..)$" "\\4\\3\\2\\1" pe_offset "${pe_offset}")
math(EXPR signature_offset "0x${pe_offset}")
math(EXPR stamp_offset "0x${pe_offset} + 8")
file(READ "${folder}/vellorin-export.exe" signature OFFSET ${signature_offset} LIMIT 4 HEX)
file(READ "${folder}/vellorin-export.exe" stamp OFFSET ${stamp_offset} LIMIT 4 HEX)
if(NOT signature STREQUAL "50450000" OR NOT stamp STREQUAL "00000000")
  message(FATAL_ERROR "vellorin-export.exe: PE signature ${signature}, time stamp 0x${stamp}")
endif()

# Run from the unpacked folder, where no DLL of the compiler's lies beside the executable.
file(COPY "${EXAMPLES}/sample.pdb" DESTINATION "${folder}")
execute_process(COMMAND ${EMULATOR} vellorin-export.exe sample.pdb
                WORKING_DIRECTORY "${folder}"
                OUTPUT_FILE "${WORK}/sample-out.csv" ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "the unpacked executable failed (${result}): ${errors}")
endif()
# (file(READ) would drop the CRs, so the files are compared as they are.)
file(READ "${EXAMPLES}/sample.csv" lines)
string(REPLACE "\n" "\r\n" lines "${lines}")
file(WRITE "${WORK}/sample-crlf.csv" "${lines}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
                        "${WORK}/sample-crlf.csv" "${WORK}/sample-out.csv"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the unpacked executable's export (${WORK}/sample-out.csv) is not "
                      "sample.csv with CR LF line ends")
endif()
message(STATUS "${PACKAGE}.zip: ${found}")
