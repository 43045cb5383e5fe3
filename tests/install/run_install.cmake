# Installs the built game into a scratch prefix and runs the installed binary on a replay script from
# another folder: it must find its installed assets, and the fonts there must be links to the system's.
# Where the desktop validators are at hand, the desktop entry and the AppStream metadata must pass them.
# -DBUILD=<build dir> -DPREFIX=<scratch prefix> -DSCRIPT=<script>
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(file bin/brainwheel share/brainwheel/assets/settings.json
        share/applications/game.brainwheel.BrainWheel.desktop
        share/metainfo/game.brainwheel.BrainWheel.metainfo.xml
        share/icons/hicolor/scalable/apps/game.brainwheel.BrainWheel.svg)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf wqy-microhei.ttc)
  if(NOT IS_SYMLINK ${PREFIX}/share/brainwheel/assets/fonts/${font})
    message(FATAL_ERROR "the installed ${font} is not a link to the system's font")
  endif()
endforeach()
execute_process(COMMAND ${PREFIX}/bin/brainwheel --headless --script ${SCRIPT} --seed 7
                WORKING_DIRECTORY ${PREFIX} RESULT_VARIABLE failed ERROR_VARIABLE errors)
if(failed OR NOT errors STREQUAL "")
  message(FATAL_ERROR "the installed game failed (${failed}): ${errors}")
endif()
find_program(DESKTOP_VALIDATE desktop-file-validate)
if(DESKTOP_VALIDATE)
  execute_process(COMMAND ${DESKTOP_VALIDATE} ${PREFIX}/share/applications/game.brainwheel.BrainWheel.desktop
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "the desktop entry does not validate")
  endif()
endif()
find_program(APPSTREAM appstreamcli)
if(APPSTREAM)
  execute_process(COMMAND ${APPSTREAM} validate --no-net
                          ${PREFIX}/share/metainfo/game.brainwheel.BrainWheel.metainfo.xml
                  RESULT_VARIABLE failed OUTPUT_VARIABLE report)
  if(failed)
    message(FATAL_ERROR "the AppStream metadata does not validate: ${report}")
  endif()
endif()
