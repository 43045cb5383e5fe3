# The game's libraries, one for each folder of the layout map in README.md, for the desktop build and
# the browser build alike (the one list of their sources). Each compiles with only the folders it may
# include as its include roots (and those that their headers include in turn): a root is a folder of the
# build holding links to those folders of src/, so an #include that crosses the map does not compile
# (and the layout test names it).
# Included by CMakeLists.txt and by src/platform/web/WebBuild.cmake, which add the outside libraries
# (SDL, zstd, GLM, JSON) in their own way.

set(BRAINWHEEL_SRC ${CMAKE_CURRENT_LIST_DIR})
set(BRAINWHEEL_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include_roots)

# brainwheel_include_root(TARGET FOLDER... [HIDING FOLDER...]): TARGET's sources see the FOLDERs of
# src/ (everything below them) but none of the HIDING folders below those.
function(brainwheel_include_root target)
  cmake_parse_arguments(PARSE_ARGV 1 ROOT "" "" "HIDING")
  set(root ${BRAINWHEEL_INCLUDE_ROOTS}/${target})
  file(REMOVE_RECURSE ${root}) # links only: the folders they point to stay
  foreach(folder ${ROOT_UNPARSED_ARGUMENTS})
    set(hidden)
    foreach(below ${ROOT_HIDING})
      if(below MATCHES "^${folder}/")
        list(APPEND hidden ${below})
      endif()
    endforeach()
    set(entries ${folder})
    if(hidden)
      # A folder of the root's own with a link to each file and folder but the hidden ones; a file
      # added later is found at the next build (CONFIGURE_DEPENDS).
      file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${BRAINWHEEL_SRC} ${BRAINWHEEL_SRC}/${folder}/*)
      list(REMOVE_ITEM entries ${hidden})
    endif()
    foreach(entry ${entries})
      get_filename_component(parent ${root}/${entry} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${BRAINWHEEL_SRC}/${entry} ${root}/${entry} SYMBOLIC)
    endforeach()
  endforeach()
  target_include_directories(${target} PRIVATE ${root})
endfunction()

# The engine: generic, no SDL.
file(GLOB_RECURSE ENGINE_SOURCES CONFIGURE_DEPENDS ${BRAINWHEEL_SRC}/engine/*.cpp)
add_library(engine STATIC ${ENGINE_SOURCES})
brainwheel_include_root(engine engine)

# What the backends share, SDL-free: the letterbox, text layout and text-block rules, quad placement,
# input sequencing, language codes, store links, the preference text, the crash-safe document files and
# the art kept on disk.
file(GLOB COMMON_PLATFORM_SOURCES CONFIGURE_DEPENDS ${BRAINWHEEL_SRC}/platform/common/*.cpp)
if(EMSCRIPTEN)
  # The art kept on disk is the desktop window's (with zstd): the browser rasterises art in its own way.
  list(FILTER COMMON_PLATFORM_SOURCES EXCLUDE REGEX "/ArtCache[A-Za-z]*\\.cpp$")
endif()
add_library(platform_common STATIC ${COMMON_PLATFORM_SOURCES})
brainwheel_include_root(platform_common engine platform/common)
target_link_libraries(platform_common PUBLIC engine)

# The headless backend: runs, tests, automation (it fits texts by the common rule).
file(GLOB HEADLESS_SOURCES CONFIGURE_DEPENDS ${BRAINWHEEL_SRC}/platform/headless/*.cpp)
add_library(headless STATIC ${HEADLESS_SOURCES})
brainwheel_include_root(headless engine platform/common platform/headless)
target_link_libraries(headless PUBLIC platform_common)

# The game: the components of every subsystem; then the scene builders, which make scenes of them.
file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS ${BRAINWHEEL_SRC}/game/*.cpp)
list(FILTER GAME_SOURCES EXCLUDE REGEX "/game/scenes/")
add_library(game STATIC ${GAME_SOURCES})
brainwheel_include_root(game engine game HIDING game/scenes)
target_link_libraries(game PUBLIC engine)

file(GLOB_RECURSE SCENE_SOURCES CONFIGURE_DEPENDS ${BRAINWHEEL_SRC}/game/scenes/*.cpp)
add_library(scenes STATIC ${SCENE_SOURCES})
brainwheel_include_root(scenes engine game)
target_link_libraries(scenes PUBLIC game)

# What every entry shares: the one loop (FrameDriver), its rest pacing, where a named press lands.
file(GLOB SHARED_APP_SOURCES CONFIGURE_DEPENDS ${BRAINWHEEL_SRC}/app/*.cpp)
add_library(app_shared STATIC ${SHARED_APP_SOURCES})
brainwheel_include_root(app_shared engine app HIDING app/desktop app/web)
target_link_libraries(app_shared PUBLIC engine)

# The command line (play, scripted runs, monkey): a library that the tests link, with main() beside it.
# Its window is SDL's on a desktop; the browser build's command line runs under node and has none.
set(BRAINWHEEL_COMMAND_LINE_FOLDERS app engine game platform/common platform/sdl platform/headless HIDING app/web)
file(GLOB APP_SOURCES CONFIGURE_DEPENDS ${BRAINWHEEL_SRC}/app/desktop/*.cpp)
if(EMSCRIPTEN)
  list(FILTER APP_SOURCES EXCLUDE REGEX "/(main|SdlWindowOpener)\\.cpp$")
else()
  list(FILTER APP_SOURCES EXCLUDE REGEX "/(main|NoWindowOpener)\\.cpp$")
endif()
add_library(app STATIC ${APP_SOURCES})
brainwheel_include_root(app ${BRAINWHEEL_COMMAND_LINE_FOLDERS})
target_link_libraries(app PUBLIC app_shared scenes headless platform_common)
target_compile_definitions(app PUBLIC BRAINWHEEL_VERSION="${PROJECT_VERSION}")

if(EMSCRIPTEN)
  # The browser backend, and the page's entry (objects, for the site's program to link).
  file(GLOB WEB_PLATFORM_SOURCES CONFIGURE_DEPENDS ${BRAINWHEEL_SRC}/platform/web/*.cpp)
  add_library(webplatform STATIC ${WEB_PLATFORM_SOURCES})
  brainwheel_include_root(webplatform engine platform/common platform/web)
  target_link_libraries(webplatform PUBLIC platform_common)

  file(GLOB WEB_ENTRY_SOURCES CONFIGURE_DEPENDS ${BRAINWHEEL_SRC}/app/web/*.cpp)
  add_library(web_entry OBJECT ${WEB_ENTRY_SOURCES})
  # platform/common too: the web backend's headers include it (the entry itself may not: the layout test)
  brainwheel_include_root(web_entry app engine game platform/web platform/common HIDING app/desktop)
  target_link_libraries(web_entry PUBLIC app_shared scenes webplatform)
else()
  # The SDL2 backend (SDL itself is added by the caller, for this library alone).
  file(GLOB SDL_SOURCES CONFIGURE_DEPENDS ${BRAINWHEEL_SRC}/platform/sdl/*.cpp)
  add_library(sdlplatform STATIC ${SDL_SOURCES})
  brainwheel_include_root(sdlplatform engine platform/common platform/sdl)
  target_link_libraries(sdlplatform PUBLIC platform_common)
  target_link_libraries(app PUBLIC sdlplatform)
endif()

# The command line's program: main() and the library.
add_executable(brainwheel ${BRAINWHEEL_SRC}/app/desktop/main.cpp)
brainwheel_include_root(brainwheel ${BRAINWHEEL_COMMAND_LINE_FOLDERS})
target_link_libraries(brainwheel PRIVATE app)

# The tests and benchmarks see all of src/.
add_library(source_tree INTERFACE)
target_include_directories(source_tree INTERFACE ${BRAINWHEEL_SRC})
