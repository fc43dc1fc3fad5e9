# What a Windows user downloads: `cpack` in the windows build folder makes a portable ZIP and a 64-bit
# NSIS installer, both named with the version. Both hold the installed tree: the two programs, the user
# guide in guide\ beside them (where F1 looks), LICENSE.txt and ReadMe.txt.

install(FILES ${CMAKE_CURRENT_LIST_DIR}/ReadMe.txt DESTINATION .)

set(CPACK_GENERATOR ZIP NSIS)
# The windows preset links the programs stripped already; strip itself would stamp them with its own time.
set(CPACK_STRIP_FILES OFF)
set(CPACK_SYSTEM_NAME windows-x64)
# The ZIP unpacks into a folder of its own; the installer copies the tree's contents into its folder.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Reelwright)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Reelwright)
set(CPACK_NSIS_DISPLAY_NAME Reelwright)
set(CPACK_NSIS_PACKAGE_NAME Reelwright)
set(CPACK_NSIS_URL_INFO_ABOUT "https://${REELWRIGHT_WEB_HOST}/software/reelwright/")
# Our own installer script (NSIS.template.in here): a 64-bit installer for the current user by default.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(REELWRIGHT_WINDOWS_ICON ${PROJECT_SOURCE_DIR}/res/windows/reelwright.ico)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/packaging/CPackWindowsOptions.cmake)
configure_file(${CMAKE_CURRENT_LIST_DIR}/CPackWindowsOptions.cmake.in ${CPACK_PROJECT_CONFIG_FILE} @ONLY)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/ReproducibleZip.cmake)
