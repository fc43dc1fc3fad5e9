# GCC 12 warns of an overlap (-Wrestrict), an overflow or over-read (-Wstringop-overflow,
# -Wstringop-overread) or an access out of bounds (-Warray-bounds) in std::string and std::wstring
# construction and concatenation once it has inlined them, where none can happen: the compiler's known
# false positives, gone in later versions. They are silenced only where they arise, for
# the sources named (a whole target when none is):
#   reelwright_silence_gcc12_string_warnings(TARGET [SOURCE...])
function(reelwright_silence_gcc12_string_warnings target)
  if(NOT (CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
          AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13))
    return()
  endif()
  set(options -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)
  if(ARGN)
    list(TRANSFORM ARGN PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
    set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS "${options}")
  else()
    target_compile_options(${target} PRIVATE ${options})
  endif()
endfunction()
