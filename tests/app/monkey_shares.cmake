# Runs the monkey (BINARY, EVENTS events) once for each seed of SEEDS, each on a preference file of its own
# in WORK, and prints every run's share of the frames by scene. With HELD (a scene's index), the monkey is
# held on that scene, which must get at least MIN_SHARE per cent of each run's frames; without, every
# scene must get at least MIN_SHARE per cent of each run's frames.
# -DBINARY=<brainwheel> -DEVENTS=<n> -DSEEDS=<list> -DMIN_SHARE=<per cent> [-DHELD=<index>] -DWORK=<folder>
set(held_args)
if(DEFINED HELD)
  set(held_args --scene ${HELD})
endif()
file(MAKE_DIRECTORY ${WORK})
set(failures "")
foreach(seed ${SEEDS})
  file(REMOVE ${WORK}/prefs_${seed}.json)
  execute_process(
    COMMAND ${BINARY} --headless --monkey ${EVENTS} --seed ${seed} --prefs ${WORK}/prefs_${seed}.json ${held_args}
    RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT code STREQUAL "0")
    message(FATAL_ERROR "seed ${seed}: exited with ${code}\n${output}")
  endif()
  if(NOT output MATCHES "monkey: frames by scene: ([^\n]*)")
    message(FATAL_ERROR "seed ${seed}: no shares in the output:\n${output}")
  endif()
  set(shares "${CMAKE_MATCH_1}")
  message(STATUS "seed ${seed}: ${shares}")
  string(REGEX MATCHALL "[0-9]+ [0-9.]+ %" entries "${shares}")
  foreach(entry ${entries})
    string(REGEX REPLACE "^([0-9]+) ([0-9.]+) %$" "\\1;\\2" pair "${entry}")
    list(GET pair 0 scene)
    list(GET pair 1 share)
    if((NOT DEFINED HELD OR scene EQUAL HELD) AND share LESS MIN_SHARE)
      string(APPEND failures "seed ${seed}: scene ${scene} got ${share} % of the frames, under ${MIN_SHARE} %\n")
    endif()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
