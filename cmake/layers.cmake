# A static library of every source file in the given folders of src/. It uses the standard library
# alone and no exceptions, so that it also builds to WebAssembly.
function(drovik_portable_layer name)
  cmake_parse_arguments(LAYER "" "ON" "FOLDERS" ${ARGN})
  list(TRANSFORM LAYER_FOLDERS REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/src/\\1/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${LAYER_FOLDERS})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE -fno-exceptions)
  target_link_libraries(${name} PUBLIC ${LAYER_ON})
endfunction()
