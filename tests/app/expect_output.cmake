# Runs COMMAND (a list: the program and its arguments) and passes only when it exits with 0 and its
# output (standard output and error together) matches PATTERN: a run that prints the expected line and
# then fails must fail the test.
# -DCOMMAND=<program;args...> -DPATTERN=<regular expression>
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "exited with ${code}\n${output}")
endif()
if(NOT output MATCHES "${PATTERN}")
  message(FATAL_ERROR "output does not match \"${PATTERN}\":\n${output}")
endif()
