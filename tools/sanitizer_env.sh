# Sourced by the sanitizer tools: every report stops the program with a failing exit code, with a stack.
: "${BRAINWHEEL_ASAN_BUILD:=build-asan}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1:abort_on_error=0:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-exitcode=23}"
