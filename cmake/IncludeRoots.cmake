# Include paths that keep the layers. Every include is written from the project root
# ("framework/include/CFile.h"), but a target is not given the root itself: each folder it may include
# from becomes a root of its own in the build tree, holding that folder alone at its place under the project
# root (a symbolic link). An include of any other folder does not compile.
#
#   reelwright_include_folders(TARGET PUBLIC|PRIVATE|INTERFACE FOLDER...)
function(reelwright_include_folders target scope)
  foreach(folder IN LISTS ARGN)
    string(REPLACE "/" "+" key "${folder}")
    set(root "${PROJECT_BINARY_DIR}/include-roots/${key}")
    if(NOT IS_SYMLINK "${root}/${folder}")
      get_filename_component(parent "${root}/${folder}" DIRECTORY)
      file(MAKE_DIRECTORY "${parent}")
      file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
    endif()
    target_include_directories(${target} ${scope} "${root}")
  endforeach()
endfunction()

# The headers the build generates (res/ReelwrightVersion.h, ...), mirroring the source folders.
function(reelwright_include_generated target scope)
  target_include_directories(${target} ${scope} "${PROJECT_BINARY_DIR}/generated")
endfunction()
