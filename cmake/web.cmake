# The browser build (emscripten): the C libraries come from the prefix that scripts/web-deps
# builds, under the same target names that pkg-config gives the desktop build.
set(PLAYPACKS_WEB_PREFIX "" CACHE PATH "Prefix with the libraries built for WebAssembly")
if(NOT IS_DIRECTORY "${PLAYPACKS_WEB_PREFIX}/lib")
  message(FATAL_ERROR "PLAYPACKS_WEB_PREFIX must name the prefix scripts/web-deps printed")
endif()

function(pp_web_library target)
  add_library(${target} INTERFACE IMPORTED)
  set(_libs)
  foreach(lib ${ARGN})
    set(_file "${PLAYPACKS_WEB_PREFIX}/lib/lib${lib}.a")
    if(NOT EXISTS "${_file}")
      message(FATAL_ERROR "${_file} is missing: run scripts/web-deps")
    endif()
    list(APPEND _libs "${_file}")
  endforeach()
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${PLAYPACKS_WEB_PREFIX}/include;${PLAYPACKS_WEB_PREFIX}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${_libs}")
endfunction()

pp_web_library(PkgConfig::SDL2 SDL2)
pp_web_library(PkgConfig::FREETYPE freetype png16 z)
set_property(TARGET PkgConfig::FREETYPE APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES
  "${PLAYPACKS_WEB_PREFIX}/include/freetype2")
if(EXISTS "${PLAYPACKS_WEB_PREFIX}/lib/libharfbuzz.a")
  pp_web_library(PkgConfig::HARFBUZZ harfbuzz)
  set_property(TARGET PkgConfig::HARFBUZZ APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES
    "${PLAYPACKS_WEB_PREFIX}/include/harfbuzz")
endif()
pp_web_library(PkgConfig::SQLITE3 sqlite3)
pp_web_library(PkgConfig::PNG png16 z)
pp_web_library(PkgConfig::VORBISFILE vorbisfile vorbis ogg)
pp_web_library(nlohmann_json::nlohmann_json)
# WebGL 1 is OpenGL ES 2 and comes with the compiler.
pp_web_library(PkgConfig::GLES2)
# Without threads: a threaded build needs a cross-origin isolated page.
pp_web_library(Threads::Threads)

set(PLAYPACKS_TESTS OFF)
set(PLAYPACKS_BENCH OFF)
set(PLAYPACKS_FUZZ OFF)

# emscripten 3.1.6's libc++ lacks <coroutine> and reads no floating-point numbers.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web-compat)
