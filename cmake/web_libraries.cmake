# The libraries of the browser build, from the prefix tools/web.sh installs them into, under
# the names the desktop build's pkg-config targets have.
if(NOT SW_WEB_PREFIX)
  set(SW_WEB_PREFIX "$ENV{HOME}/.cache/surgery-ward-web/prefix")
endif()
if(NOT EXISTS "${SW_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "no SDL2 for emscripten in ${SW_WEB_PREFIX}; run tools/web.sh build")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH "${SW_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${SW_WEB_PREFIX}")
# SDL2_image's package asks for PNG and JPEG targets even when stb decodes both.
foreach(unused PNG::PNG JPEG::JPEG)
  if(NOT TARGET ${unused})
    add_library(${unused} INTERFACE IMPORTED)
  endif()
endforeach()
find_package(SDL2 REQUIRED CONFIG)
find_package(Freetype REQUIRED)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)

add_library(PkgConfig::SDL2_DRAW INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2_DRAW INTERFACE SDL2_image::SDL2_image-static
                      SDL2_ttf::SDL2_ttf-static Freetype::Freetype SDL2::SDL2-static)
# The game includes <SDL.h>, as pkg-config's flags allow on the desktop.
target_include_directories(PkgConfig::SDL2_DRAW INTERFACE "${SW_WEB_PREFIX}/include/SDL2")
add_library(PkgConfig::SDL2_MIXER INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2_MIXER INTERFACE SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${SW_WEB_PREFIX}/include")

# C++ exceptions (the JSON library throws) need the flag at compile and link time.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
