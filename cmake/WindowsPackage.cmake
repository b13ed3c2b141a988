# The Windows executable's resources and the Windows zip.
#
# Included by Packaging.cmake on Windows, before CPack, after the targets exist. It
#  - gives vellorin-export.exe a version resource and an application manifest
#    (packaging/windows/), with the version of project();
#  - installs the zip's layout: the executable, the web page where VELLORIN_WEB_PAGE names one,
#    README.txt, LICENSE.txt and CHANGELOG.txt, the text files with CR LF line ends;
#  - configures CPack's ZIP generator. The zip is built with:
#
#      cmake -S . -B build-windows -DCMAKE_BUILD_TYPE=Release -DVELLORIN_TESTS=OFF \
#            --toolchain cmake/toolchains/windows-x64.cmake
#      cmake --build build-windows
#      cpack --config build-windows/CPackConfig.cmake -B build-windows

set(windows_out "${PROJECT_BINARY_DIR}/windows")
set(windows_in "${PROJECT_SOURCE_DIR}/packaging/windows")

# --- Version resource and manifest ----------------------------------------------------------------
# Windows versions have four numbers; the project's has two or three.
set(version_parts ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} 0 0)
if(NOT PROJECT_VERSION_PATCH STREQUAL "")
  list(REMOVE_AT version_parts 2)
  list(INSERT version_parts 2 ${PROJECT_VERSION_PATCH})
endif()
list(JOIN version_parts "," VELLORIN_VERSION_QUAD_COMMAS)
list(JOIN version_parts "." VELLORIN_VERSION_QUAD_DOTS)
# The copyright line of the license, so that the two never disagree.
file(STRINGS "${PROJECT_SOURCE_DIR}/LICENSE" VELLORIN_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
string(REPLACE "(c)" "\\251" VELLORIN_COPYRIGHT "${VELLORIN_COPYRIGHT}")  # the (c) sign, CP 1252
# The package's summary, as a sentence: Windows shows it as the file's description.
string(SUBSTRING "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}" 0 1 first_letter)
string(SUBSTRING "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}" 1 -1 rest)
string(TOUPPER "${first_letter}" first_letter)
set(VELLORIN_DESCRIPTION "${first_letter}${rest}")
set(VELLORIN_MANIFEST "${windows_out}/vellorin-export.manifest")
configure_file("${windows_in}/vellorin-export.manifest.in" "${VELLORIN_MANIFEST}" @ONLY)
configure_file("${windows_in}/vellorin-export.rc.in" "${windows_out}/vellorin-export.rc" @ONLY)
target_sources(vellorin-export PRIVATE "${windows_out}/vellorin-export.rc")
set_property(SOURCE "${windows_out}/vellorin-export.rc" APPEND PROPERTY OBJECT_DEPENDS
             "${VELLORIN_MANIFEST}")

# --- The zip's files ------------------------------------------------------------------------------
# Text files for Windows users end their lines in CR LF, so that Notepad of every version shows
# them as lines.
function(vellorin_crlf_copy source destination)
  file(READ "${source}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE "${destination}" "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
endfunction()

configure_file("${windows_in}/README.txt.in" "${windows_out}/README.txt.lf" @ONLY)
vellorin_crlf_copy("${windows_out}/README.txt.lf" "${windows_out}/README.txt")
vellorin_crlf_copy("${PROJECT_SOURCE_DIR}/LICENSE" "${windows_out}/LICENSE.txt")
vellorin_crlf_copy("${PROJECT_SOURCE_DIR}/packaging/changelog" "${windows_out}/CHANGELOG.txt")

install(TARGETS vellorin-export RUNTIME DESTINATION .)
install(FILES "${windows_out}/README.txt" "${windows_out}/LICENSE.txt"
              "${windows_out}/CHANGELOG.txt" DESTINATION .)
if(VELLORIN_WEB_PAGE)  # checked with its definition in Packaging.cmake
  install(FILES "${VELLORIN_WEB_PAGE}" DESTINATION . RENAME vellorin-export.html)
endif()

# --- Reproducible executable ----------------------------------------------------------------------
# No time in the PE header, so that the same sources make the same bytes. The linker strips the
# release executable itself: strip (CPACK_STRIP_FILES) would write the time of stripping, or
# SOURCE_DATE_EPOCH, into the header again.
if(MINGW)
  target_link_options(vellorin-export PRIVATE LINKER:--no-insert-timestamp
                      $<$<CONFIG:Release,MinSizeRel>:-s>)
endif()

# --- Zip ------------------------------------------------------------------------------------------
set(CPACK_GENERATOR ZIP)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
  set(windows_architecture x64)
else()
  string(TOLOWER "${CMAKE_SYSTEM_PROCESSOR}" windows_architecture)
endif()
set(CPACK_PACKAGE_FILE_NAME
    "${VELLORIN_PACKAGE_NAME}-${PROJECT_VERSION}-windows-${windows_architecture}")
set(CPACK_STRIP_FILES OFF)  # stripped when linked, see above
set(CPACK_PACKAGING_INSTALL_PREFIX /)  # the files at the top of the zip, not in usr/
# The zip's entries take their times from the staged files: every one is set to
# SOURCE_DATE_EPOCH, when it is given, before the zip is made.
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/StageTimes.cmake")
set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/SortArchive.cmake")
