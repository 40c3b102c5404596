# The browser build's page: build/web/site holds index.html, its script, the WebAssembly and
# the packed assets; tools/web.sh serves and tests it.
set(SW_SITE "${CMAKE_BINARY_DIR}/site")
set(SW_FONTS /usr/share/fonts/truetype/dejavu)
# Every asset folder as it is, but the sounds: those are re-encoded to half their size.
file(GLOB SW_ASSET_DIRS LIST_DIRECTORIES true "${CMAKE_SOURCE_DIR}/assets/*")
set(SW_WEB_PACKED "")
foreach(dir IN LISTS SW_ASSET_DIRS)
  get_filename_component(name "${dir}" NAME)
  if(IS_DIRECTORY "${dir}" AND NOT name STREQUAL "Sounds")
    list(APPEND SW_WEB_PACKED "--preload-file=${dir}@/assets/${name}")
  endif()
endforeach()
file(GLOB SW_SOUNDS CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/Sounds/*")
set(SW_WEB_SOUNDS "${CMAKE_BINARY_DIR}/sounds")
add_custom_command(OUTPUT "${SW_WEB_SOUNDS}.stamp"
  COMMAND python3 "${CMAKE_SOURCE_DIR}/tools/web_sounds.py" "${CMAKE_SOURCE_DIR}/assets/Sounds" "${SW_WEB_SOUNDS}"
  COMMAND ${CMAKE_COMMAND} -E touch "${SW_WEB_SOUNDS}.stamp"
  DEPENDS ${SW_SOUNDS} "${CMAKE_SOURCE_DIR}/tools/web_sounds.py"
  COMMENT "Re-encoding the sounds for the page" VERBATIM)
add_custom_target(sw_web_sounds DEPENDS "${SW_WEB_SOUNDS}.stamp")
list(APPEND SW_WEB_PACKED "--preload-file=${SW_WEB_SOUNDS}@/assets/Sounds")

add_executable(surgery-ward src/app/main_web.cpp src/app/app_browser.cpp)
add_dependencies(surgery-ward sw_web_sounds)
target_link_libraries(surgery-ward PRIVATE sw_app ${SW_GAME} sw_window sw_headless sw_drawer sw_platform)
set_target_properties(surgery-ward PROPERTIES OUTPUT_NAME index SUFFIX ".html"
                      RUNTIME_OUTPUT_DIRECTORY "${SW_SITE}")
# htons and ntohs: this emscripten's socket calls need them and forget to keep them.
set(SW_WEB_EXPORTS _htons,_ntohs,_main,_sw_web_back,_sw_web_page_hidden,_sw_web_stored,_sw_web_status,_sw_web_locate)
target_link_options(surgery-ward PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -sENVIRONMENT=web -sFORCE_FILESYSTEM=1
  -sEXPORTED_FUNCTIONS=${SW_WEB_EXPORTS} -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,ccall
  # Sound starts with the first tap: SDL's web audio resumes itself when this is linked in.
  # (from a file: a "$" on the command line would reach the shell)
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library_funcs.json"
  -lidbfs.js -sMINIFY_HTML=0 "--shell-file=${CMAKE_SOURCE_DIR}/web/shell.html"
  "--pre-js=${CMAKE_SOURCE_DIR}/web/storage.js"
  ${SW_WEB_PACKED}
  "--preload-file=${SW_FONTS}/DejaVuSans.ttf@${SW_FONTS}/DejaVuSans.ttf"
  "--preload-file=${SW_FONTS}/DejaVuSans-Bold.ttf@${SW_FONTS}/DejaVuSans-Bold.ttf")
set_property(TARGET surgery-ward APPEND PROPERTY LINK_DEPENDS
  "${CMAKE_SOURCE_DIR}/web/shell.html" "${CMAKE_SOURCE_DIR}/web/storage.js")
# The packed assets are made at link time: a changed asset links the page again.
file(GLOB_RECURSE SW_WEB_ASSETS CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
set_property(TARGET surgery-ward APPEND PROPERTY LINK_DEPENDS ${SW_WEB_ASSETS} "${SW_WEB_SOUNDS}.stamp")
