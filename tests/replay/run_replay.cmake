# Runs BINARY on SCRIPT and compares its trace with the expected trace beside the script, byte for byte.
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
if(EXISTS ${expected})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${trace} ${expected} RESULT_VARIABLE differs)
  if(differs)
    file(READ ${trace} actual)
    message(FATAL_ERROR "trace differs from ${expected}; it was:\n${actual}")
  endif()
endif()
if(DEFINED SEEDS)
  list(GET SEEDS 0 same)
  list(GET SEEDS 1 other)
  foreach(run a b)
    execute_process(COMMAND ${BINARY} --headless --script ${SCRIPT} --trace ${WORK}/${name}.${run}.jsonl --seed ${same}
                    RESULT_VARIABLE code)
  endforeach()
  execute_process(COMMAND ${BINARY} --headless --script ${SCRIPT} --trace ${WORK}/${name}.other.jsonl --seed ${other}
                  RESULT_VARIABLE code)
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
