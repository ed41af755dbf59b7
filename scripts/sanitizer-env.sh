# The sanitizers' settings for runs of the sanitizer build (sourced by setup.sh and test.sh):
# the first report ends the run with a failure; leaks are reported at exit, but for those of the
# system libraries in lsan.supp.
ORTIVEL_SUPPRESSIONS="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$ORTIVEL_SUPPRESSIONS:print_suppressions=0"
