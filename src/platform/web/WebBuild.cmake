# The browser build, with emscripten (emcmake cmake ...; tools/build_web.sh runs it). It makes:
#   site/               the static web site of the game (index.html, the program, its assets, the
#                       manifest, icons and the service worker): copy this folder to any web host
#   brainwheel.js       the headless command line under node, for the replay tests (one trace, every build)
#   replay_probe.js     the engine-timing probe, likewise
# No SDL here: the browser backend in src/platform/web draws, plays and reads input itself.

# GLM's and nlohmann-json's CMake targets add -isystem /usr/include, which pulls the system's C headers
# into em++: give the build only those two header folders.
set(WEB_HEADERS ${CMAKE_BINARY_DIR}/third_party)
file(MAKE_DIRECTORY ${WEB_HEADERS})
foreach(library glm nlohmann)
  if(NOT EXISTS /usr/include/${library})
    message(FATAL_ERROR "/usr/include/${library} is missing (install libglm-dev and nlohmann-json3-dev)")
  endif()
  file(CREATE_LINK /usr/include/${library} ${WEB_HEADERS}/${library} SYMBOLIC)
endforeach()

# Debian's emscripten runs its optimizer under node with modules that live in /usr/share/nodejs.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# em++ drops exceptions unless asked at compile and link time; the engine catches what hooks throw.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

include(${CMAKE_CURRENT_LIST_DIR}/../../Libraries.cmake)
target_include_directories(engine SYSTEM PUBLIC ${WEB_HEADERS})

# Under node with the real file system, so scripts, traces and assets are the files themselves.
set(NODE_LINK_OPTIONS -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
target_link_options(brainwheel PRIVATE ${NODE_LINK_OPTIONS})
add_executable(replay_probe tests/replay/ReplayProbe.cpp)
target_link_libraries(replay_probe PRIVATE app source_tree)
target_link_options(replay_probe PRIVATE ${NODE_LINK_OPTIONS})

set(ASSET_OUT ${CMAKE_BINARY_DIR}/assets)
add_custom_target(assets ALL
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/assets -DDST=${ASSET_OUT} -P ${CMAKE_SOURCE_DIR}/tools/copy_assets.cmake
  COMMENT "Copying assets and fonts")

include(${CMAKE_SOURCE_DIR}/po/Catalogues.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/WebSite.cmake OPTIONAL)

# The replay scripts under node: the same traces, byte for byte, as the native build's.
enable_testing()
find_program(NODE_PROGRAM node REQUIRED)
file(GLOB REPLAY_SCRIPTS CONFIGURE_DEPENDS tests/replay/*.script)
foreach(script ${REPLAY_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  if(name MATCHES "^engine_")
    set(program replay_probe)
  else()
    set(program brainwheel)
  endif()
  # run_replay.cmake runs one command: a launcher that runs the program under node.
  set(launcher ${CMAKE_BINARY_DIR}/${program}-node.sh)
  file(WRITE ${launcher} "#!/bin/sh\nexec \"${NODE_PROGRAM}\" --no-experimental-fetch \"${CMAKE_BINARY_DIR}/${program}.js\" \"$@\"\n")
  file(CHMOD ${launcher} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  add_test(NAME web.replay.${name}
    COMMAND ${CMAKE_COMMAND} -DBINARY=${launcher} -DSCRIPT=${script} "-DSEEDS=7;8"
            -DWORK=${CMAKE_BINARY_DIR}/replay -P ${CMAKE_SOURCE_DIR}/tests/replay/run_replay.cmake
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endforeach()

# The same runs on the desktop build and here, compared with each other line by line, diagnostic numbers
# and all: the replay scripts, the screenshot scripts (headless, they cover every game) and the monkey.
# tools/test_web.sh builds the desktop programs first.
set(BRAINWHEEL_NATIVE_BUILD ${CMAKE_SOURCE_DIR}/build CACHE PATH "The desktop build the browser's traces are compared with")
set(web_launcher ${CMAKE_BINARY_DIR}/brainwheel-node.sh)
file(GLOB SCREENSHOT_SCRIPTS CONFIGURE_DEPENDS tools/*.script)
foreach(script ${REPLAY_SCRIPTS} ${SCREENSHOT_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  set(args --seed 7)
  set(native ${BRAINWHEEL_NATIVE_BUILD}/brainwheel)
  set(launcher ${web_launcher})
  if(name MATCHES "^engine_")
    set(native ${BRAINWHEEL_NATIVE_BUILD}/tests/replay_probe)
    set(launcher ${CMAKE_BINARY_DIR}/replay_probe-node.sh)
  elseif(name MATCHES "_lang$")
    set(args --seed 7 --lang zh)
  elseif(name MATCHES "_memory$")
    set(args --seed 3) # the seed its answers are for
  endif()
  add_test(NAME web.same_as_desktop.${name}
    COMMAND ${CMAKE_COMMAND} -DNATIVE=${native} -DWEB=${launcher} -DSCRIPT=${script} "-DARGS=${args}"
            -DWORK=${CMAKE_BINARY_DIR}/same -P ${CMAKE_SOURCE_DIR}/tests/replay/compare_backends.cmake
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endforeach()
foreach(seed 11 23)
  add_test(NAME web.same_as_desktop.monkey_${seed}
    COMMAND ${CMAKE_COMMAND} -DNATIVE=${BRAINWHEEL_NATIVE_BUILD}/brainwheel -DWEB=${web_launcher}
            "-DMONKEY=3000;${seed}" -DWORK=${CMAKE_BINARY_DIR}/same
            -P ${CMAKE_SOURCE_DIR}/tests/replay/compare_backends.cmake
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endforeach()
