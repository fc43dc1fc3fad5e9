# GCC 12 warns (-Wrestrict) of an overlap in std::string concatenation once it has inlined it, where none
# can happen: the compiler's known false positive, gone in later versions. It is silenced only where it
# arises, for the sources named (a whole target when none is):
#   reelwright_silence_gcc12_restrict(TARGET [SOURCE...])
function(reelwright_silence_gcc12_restrict target)
  if(NOT (CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
          AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13))
    return()
  endif()
  if(ARGN)
    list(TRANSFORM ARGN PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
    set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS -Wno-restrict)
  else()
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()
