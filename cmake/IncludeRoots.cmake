# Include paths that keep the layers. Every include is written from the project root
# ("app/framework/include/CFile.h"), but a target is not given the root itself: each folder it may include
# from becomes a root of its own in the build tree, holding that folder alone at its place under the project
# root (a symbolic link). An include of any other folder does not compile.
#
#   reelwright_include_folders(TARGET PUBLIC|PRIVATE|INTERFACE FOLDER... [EXCEPT SUBFOLDER...])
#
# A folder given with EXCEPT is linked file by file, leaving those subfolders out (app/ without its
# framework/).
function(reelwright_include_folders target scope)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "EXCEPT")
  foreach(folder IN LISTS arg_UNPARSED_ARGUMENTS)
    string(REPLACE "/" "+" key "${folder}")
    set(root "${PROJECT_BINARY_DIR}/include-roots/${key}")
    if(arg_EXCEPT)
      string(REPLACE ";" "+" left_out "${arg_EXCEPT}")
      string(REPLACE "/" "+" left_out "${left_out}")
      set(root "${root}-without-${left_out}")
      file(GLOB entries CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/${folder}/*")
      list(REMOVE_ITEM entries ${arg_EXCEPT})
    else()
      set(entries "${folder}")
    endif()
    foreach(entry IN LISTS entries)
      if(NOT IS_SYMLINK "${root}/${entry}")
        get_filename_component(parent "${root}/${entry}" DIRECTORY)
        file(MAKE_DIRECTORY "${parent}")
        file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${entry}" "${root}/${entry}" SYMBOLIC)
      endif()
    endforeach()
    target_include_directories(${target} ${scope} "${root}")
  endforeach()
endfunction()

# The headers the build generates (res/ReelwrightVersion.h, ...), mirroring the source folders.
function(reelwright_include_generated target scope)
  target_include_directories(${target} ${scope} "${PROJECT_BINARY_DIR}/generated")
endfunction()
