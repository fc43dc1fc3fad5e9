# Built the same twice: the same commit built in two folders gives the same bytes. The time the build
# stands for is SOURCE_DATE_EPOCH when given, else the last commit's time (else, outside git, the time of
# this project's CMakeLists.txt, which a source archive keeps). Signatures and the packages' files carry it.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(REELWRIGHT_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git log -1 --format=%ct
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE REELWRIGHT_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE git_status ERROR_QUIET)
  if(NOT git_status EQUAL 0 OR REELWRIGHT_SOURCE_DATE_EPOCH STREQUAL "")
    file(TIMESTAMP ${PROJECT_SOURCE_DIR}/CMakeLists.txt REELWRIGHT_SOURCE_DATE_EPOCH "%s" UTC)
  endif()
endif()
if(NOT REELWRIGHT_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH must be a number of seconds, not '${REELWRIGHT_SOURCE_DATE_EPOCH}'")
endif()
# CPack's DEB generator reads it from the environment; the staged files are set to it before packing.
set(CPACK_REELWRIGHT_SOURCE_DATE_EPOCH ${REELWRIGHT_SOURCE_DATE_EPOCH})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StagedFileTimes.cmake)

# No build folder's path in the objects (debug information, __FILE__), so any folder gives the same bytes.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
if(WIN32)
  # A PE file's header holds a link time unless told not to.
  add_link_options(-Wl,--no-insert-timestamp)
endif()
