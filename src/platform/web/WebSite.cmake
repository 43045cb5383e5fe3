# The web site: the game built for the browser, with its page, fonts, manifest, icons and service
# worker, in ${CMAKE_BINARY_DIR}/site.
set(SITE ${CMAKE_BINARY_DIR}/site)
set(WEB ${CMAKE_SOURCE_DIR}/src/platform/web)
find_program(SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH) # Debian's, which has fontTools
if(NOT SYSTEM_PYTHON)
  find_program(SYSTEM_PYTHON python3 REQUIRED)
endif()

# The assets the program reads (sizes of images, lengths of clips, settings) and the page draws and
# plays, packed into game.data; fonts are served beside it. Each language's own art and voices
# (assets/lang/CODE) are left out of it: they are a pack of their own, site/lang/CODE.data, which the
# page fetches only for the language in use.
set(WEB_ASSETS ${CMAKE_BINARY_DIR}/web_assets)
file(GLOB_RECURSE ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
list(FILTER ASSET_FILES EXCLUDE REGEX "README\\.md$")
# The list of the assets' files, rewritten only when it changes: a file taken away gathers and packs them again.
set(ASSET_FILE_LIST ${CMAKE_BINARY_DIR}/asset_files.txt)
file(CONFIGURE OUTPUT ${ASSET_FILE_LIST} CONTENT "${ASSET_FILES}")
add_custom_command(OUTPUT ${WEB_ASSETS}/settings.json
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${WEB_ASSETS}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${WEB_ASSETS}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${WEB_ASSETS}/README.md
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${WEB_ASSETS}/lang
  DEPENDS ${ASSET_FILES} ${ASSET_FILE_LIST}
  COMMENT "Gathering the web site's assets")
set(LANGUAGE_PACKS_MADE ${CMAKE_BINARY_DIR}/language_packs.stamp)
add_custom_command(OUTPUT ${LANGUAGE_PACKS_MADE}
  COMMAND ${SYSTEM_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web_lang_packs.py ${CMAKE_SOURCE_DIR}/assets ${SITE}/lang
  COMMAND ${CMAKE_COMMAND} -E touch ${LANGUAGE_PACKS_MADE}
  DEPENDS ${ASSET_FILES} ${ASSET_FILE_LIST} ${CMAKE_SOURCE_DIR}/tools/web_lang_packs.py
  COMMENT "Packing each language's own art and voices")
# The Chinese face keeps the characters of the texts: the catalogue and the source.
file(GLOB_RECURSE GAME_TEXT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/game/*.cpp)
add_custom_command(OUTPUT ${SITE}/fonts/DejaVuSans-Bold.ttf ${SITE}/fonts/DejaVuSans.ttf ${SITE}/fonts/wqy-microhei.ttf
  COMMAND ${SYSTEM_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web_fonts.py ${SITE}/fonts ${CMAKE_SOURCE_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web_fonts.py ${CMAKE_SOURCE_DIR}/po/zh.po ${GAME_TEXT_SOURCES}
  COMMENT "Cutting the web site's fonts")
add_custom_target(web_assets DEPENDS ${WEB_ASSETS}/settings.json ${SITE}/fonts/DejaVuSans-Bold.ttf ${LANGUAGE_PACKS_MADE})

# The page's own files: a change to any of them writes the site again.
file(GLOB PAGE_FILES CONFIGURE_DEPENDS ${WEB}/site/*)
add_executable(site)
target_link_libraries(site PRIVATE web_entry)
add_dependencies(site web_assets catalogues)
set_target_properties(site PROPERTIES OUTPUT_NAME game SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${SITE}
  LINK_DEPENDS "${CATALOGUE_SOURCES};${CATALOGUE_FILES};${WEB}/library_brainwheel.js;${WEB}/library_brainwheel_draw.js;${ASSET_FILES};${PAGE_FILES};${CMAKE_SOURCE_DIR}/tools/web_site.py;${LANGUAGE_PACKS_MADE};${ASSET_FILE_LIST}")
target_link_options(site PRIVATE
  -sENVIRONMENT=web
  # SHELL: keeps the two flags apart (CMake folds repeated options into one).
  "SHELL:--js-library ${WEB}/library_brainwheel.js"
  "SHELL:--js-library ${WEB}/library_brainwheel_draw.js"
  --preload-file ${WEB_ASSETS}@/assets
  "SHELL:--preload-file ${CATALOGUE_OUT}@/assets/locale"
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free','_bw_hook_dump','_bw_hook_page_point','_bw_hook_stats']"
  "-sEXPORTED_RUNTIME_METHODS=['ccall','addRunDependency','removeRunDependency']")

# The page's own files with their security policy, the service worker with the list of files to keep
# offline, the headers a host sends, and the picture of the game that the desktop metadata names as its
# screenshot (screenshot.png, beside the page).
add_custom_command(TARGET site POST_BUILD
  COMMAND ${SYSTEM_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web_site.py ${WEB}/site ${SITE}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/docs/brainwheel.png ${SITE}/screenshot.png
  COMMENT "Writing the web site's page, service worker and headers")
