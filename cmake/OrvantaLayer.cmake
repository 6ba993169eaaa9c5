# orvanta_add_layer(<name> DEPENDS <targets...>): a static library of every *.cpp
# and *.h of the calling folder, aliased orvanta::<name>. A folder that has no
# sources yet gives an interface library, so a layer can exist before its code.
function(orvanta_add_layer name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(_target orvanta_${name})
  if(_sources)
    add_library(${_target} STATIC ${_sources})
    target_include_directories(${_target} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${_target} PUBLIC ${ARG_DEPENDS} PRIVATE orvanta_warnings)
  else()
    add_library(${_target} INTERFACE)
    target_include_directories(${_target} INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${_target} INTERFACE ${ARG_DEPENDS})
  endif()
  add_library(orvanta::${name} ALIAS ${_target})
endfunction()
