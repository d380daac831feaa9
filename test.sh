#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests without a display. Further arguments go to ctest (-L hall).
#   ./test.sh              every test, in build/
#   ./test.sh --sanitize   every test under AddressSanitizer and UndefinedBehaviorSanitizer, in build-sanitize/
#   ./test.sh --threads    the tests of threaded code under ThreadSanitizer, in build-threads/
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
install_packages

run_tests() {
    ctest --test-dir "$@" --parallel "$(nproc)" --output-on-failure --no-tests=error
}

case ${1:-} in
--sanitize)
    build sanitize
    UBSAN_OPTIONS=print_stacktrace=1 run_tests build-sanitize "${@:2}"
    ;;
--threads)
    build threads core_tests fishing_tests
    run_tests build-threads -L core "${@:2}"
    run_tests build-threads -L fishing -R Thread "${@:2}"
    ;;
*)
    build default
    run_tests build "$@"
    ;;
esac
