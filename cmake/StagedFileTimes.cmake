# Run by CPack between staging the installed tree and packing it: every staged file and folder gets the
# build's source time, so archives and installers, which keep file times, do not keep the build's.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_REELWRIGHT_SOURCE_DATE_EPOCH})
execute_process(COMMAND find ${CPACK_TEMPORARY_INSTALL_DIRECTORY} -exec touch -h -d @${CPACK_REELWRIGHT_SOURCE_DATE_EPOCH} {} +
                COMMAND_ERROR_IS_FATAL ANY)
