# Runs BINARY on SCRIPT (seed 7) and compares its trace with the expected trace beside the script.
# The expected trace is what a player meets: every line of the run's trace but the game's diagnostic
# numbers (log lines that are a bare number: the menu wheel's angle each frame, the dealt board), which
# change with every tuning; the seed checks below and the comparison of the desktop and browser builds
# see them. With UPDATE=1 in the environment the expected trace is written anew from the run:
#   UPDATE=1 ctest --test-dir build -R '^replay\.'
# With SEEDS "a;b", also checks that two runs with seed a give the same trace and seed b a different one.
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${SCRIPT} NAME_WE)
get_filename_component(folder ${SCRIPT} DIRECTORY)
set(trace ${WORK}/${name}.trace.jsonl)
execute_process(COMMAND ${BINARY} --headless --script ${SCRIPT} --trace ${trace} --seed 7
                RESULT_VARIABLE code ERROR_VARIABLE errors)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "run failed (${code}): ${errors}")
endif()
set(expected ${folder}/${name}.expected.jsonl)
file(READ ${trace} actual)
string(REGEX REPLACE "[^\n]*\"type\":\"log\",\"text\":\"-?[0-9]+(\\.[0-9]+)?\"}\n" "" actual "${actual}")
if("$ENV{UPDATE}" STREQUAL "1")
  file(WRITE ${expected} "${actual}")
  message(STATUS "wrote ${expected}")
elseif(EXISTS ${expected})
  file(READ ${expected} wanted)
  if(NOT actual STREQUAL wanted)
    message(FATAL_ERROR "trace differs from ${expected} (UPDATE=1 writes it anew); it was:\n${actual}")
  endif()
endif()
if(DEFINED SEEDS)
  list(GET SEEDS 0 same)
  list(GET SEEDS 1 other)
  foreach(run a b other)
    set(seed ${same})
    if(run MATCHES "^other$")
      set(seed ${other})
    endif()
    execute_process(COMMAND ${BINARY} --headless --script ${SCRIPT} --trace ${WORK}/${name}.${run}.jsonl --seed ${seed}
                    RESULT_VARIABLE code ERROR_VARIABLE errors)
    if(NOT code EQUAL 0)
      message(FATAL_ERROR "run with seed ${seed} failed (${code}): ${errors}")
    endif()
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${name}.a.jsonl ${WORK}/${name}.b.jsonl
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "two runs with seed ${same} gave different traces")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${name}.a.jsonl ${WORK}/${name}.other.jsonl
                  RESULT_VARIABLE differs)
  if(NOT differs)
    message(FATAL_ERROR "seeds ${same} and ${other} dealt the same")
  endif()
endif()
