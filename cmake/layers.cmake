# Layers the build enforces. A library's folder may include its own headers and those of the
# folders its declared dependencies bring, nothing else: before the library compiles,
# tools/checks/layers.py reads every source and header of the folder and stops the build on an
# include of any other folder of the repository (a higher layer, a sibling, tests/).
find_program(PP_PYTHON python3 REQUIRED)

# pp_layer(TARGET DIR DEPENDS targets...): DIR is TARGET's folder; the folders it may include
# are DIR and those of the listed targets (theirs in turn), kept on TARGET for the layers above.
function(pp_layer target dir)
  cmake_parse_arguments(L "" "" "DEPENDS" ${ARGN})
  set(folders ${dir})
  foreach(dep ${L_DEPENDS})
    if(TARGET ${dep})
      get_target_property(below ${dep} PP_LAYER_FOLDERS)
      if(below)
        list(APPEND folders ${below})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set_target_properties(${target} PROPERTIES PP_LAYER_FOLDERS "${folders}")
  if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${dir})
    return()
  endif()
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp
    ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  set(checker ${CMAKE_SOURCE_DIR}/tools/checks/layers.py)
  set(stamp ${CMAKE_BINARY_DIR}/layers/${target}.ok)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${PP_PYTHON} ${checker} --root ${CMAKE_SOURCE_DIR} --folder ${dir} --allow ${folders}
      --stamp ${stamp}
    DEPENDS ${files} ${checker}
    COMMENT "Checking the includes of ${dir}/"
    VERBATIM)
  add_custom_target(${target}_layers DEPENDS ${stamp})
  add_dependencies(${target} ${target}_layers)
endfunction()

# pp_module(NAME DIR DEPENDS targets...): a static library of DIR's sources, linked to and
# allowed to include what it depends on.
function(pp_module name dir)
  cmake_parse_arguments(M "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  # The browser host replaces the desktop's blocking loop.
  if(EMSCRIPTEN)
    list(FILTER srcs EXCLUDE REGEX "/engine/platform/app_host\\.cpp$")
  else()
    list(FILTER srcs EXCLUDE REGEX "/engine/platform/browser/")
  endif()
  add_library(${name} STATIC ${srcs} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${M_DEPENDS})
  pp_layer(${name} ${dir} DEPENDS ${M_DEPENDS})
endfunction()
