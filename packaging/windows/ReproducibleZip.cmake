# Run by CPack once it has made a package: the ZIP is rewritten in a fixed form (reproducible_zip.py), since
# CPack's archiver puts members in the order the folder lists them and stores each file's access and change
# times beside the modification time.
if(CPACK_GENERATOR STREQUAL "ZIP")
  find_program(PYTHON3 python3 REQUIRED)
  foreach(package IN LISTS CPACK_PACKAGE_FILES)
    execute_process(COMMAND ${PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/reproducible_zip.py ${package} ${CPACK_REELWRIGHT_SOURCE_DATE_EPOCH}
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()
