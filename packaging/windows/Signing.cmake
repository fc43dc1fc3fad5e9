# Signing: given a certificate, both programs are signed as they are linked and the installer and its
# uninstaller as NSIS makes them (Debian's osslsigncode); without one everything is built unsigned.
if(WIN32)
  set(REELWRIGHT_SIGNING_PKCS12 "" CACHE FILEPATH
      "PKCS#12 file (certificate and private key) to sign the Windows programs and installer with; empty: unsigned")
  set(REELWRIGHT_SIGNING_PASSWORD_FILE "" CACHE FILEPATH
      "File whose first line is the PKCS#12 file's password; empty: the file has none")
endif()

set(REELWRIGHT_NSIS_SIGNING "")
if(REELWRIGHT_SIGNING_PKCS12)
  find_program(OSSLSIGNCODE osslsigncode REQUIRED)
  set(sign_command ${CMAKE_CURRENT_LIST_DIR}/sign.sh ${REELWRIGHT_SIGNING_PKCS12} "${REELWRIGHT_SIGNING_PASSWORD_FILE}"
      ${REELWRIGHT_SOURCE_DATE_EPOCH})
  list(JOIN sign_command "\" \"" quoted)
  set(REELWRIGHT_NSIS_SIGNING "!finalize '\"${quoted}\" \"%1\"' = 0\n!uninstfinalize '\"${quoted}\" \"%1\"' = 0")
endif()

# reelwright_sign_program(TARGET): the program is signed each time it is linked, when a certificate is given.
function(reelwright_sign_program target)
  if(REELWRIGHT_SIGNING_PKCS12)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${sign_command} $<TARGET_FILE:${target}>
      COMMENT "Signing $<TARGET_FILE_NAME:${target}>"
      VERBATIM)
  endif()
endfunction()
