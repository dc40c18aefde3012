#!/usr/bin/env bash
# Builds and runs every test: the release build, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short bounded run of every libFuzzer target.
#   scripts/test.sh                 all three stages
#   scripts/test.sh release|asan|fuzz   one stage
# FUZZ_SECONDS (default 20) bounds each fuzz target's run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh

jobs=$(nproc)
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
stages=("$@")
[ ${#stages[@]} -eq 0 ] && stages=(release asan fuzz)

# Tests run headless (offscreen); the few that check a window's real look need an X server.
run_ctest() {
  local dir=$1
  xvfb-run -a -s "-screen 0 1920x1080x24" \
    ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 600
}

stage_release() {
  echo "== release build and tests"
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDESKEDIT_WERROR=$werror
  cmake --build build/release -j "$jobs"
  run_ctest build/release
}

stage_asan() {
  echo "== AddressSanitizer + UndefinedBehaviorSanitizer build and tests"
  cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
    -DDESKEDIT_SANITIZE=ON -DDESKEDIT_BENCH=OFF -DDESKEDIT_WERROR=$werror
  cmake --build build/asan -j "$jobs"
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1" \
  LSAN_OPTIONS="suppressions=$PWD/.ci/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    run_ctest build/asan
}

stage_fuzz() {
  echo "== libFuzzer smoke runs (${FUZZ_SECONDS:-20} s each)"
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDESKEDIT_FUZZ=ON -DDESKEDIT_WERROR=$werror
  cmake --build build/fuzz -j "$jobs" --target fuzzers
  local list=build/fuzz/fuzzers.txt n=0
  [ -f "$list" ] || { echo "no fuzz targets"; return 0; }
  while read -r name exe; do
    [ -n "$name" ] || continue
    local work; work=$(mktemp -d)
    [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$work/"
    echo "-- $name"
    local log="build/fuzz/$name.log"
    if ! LSAN_OPTIONS="suppressions=$PWD/.ci/lsan.supp:print_suppressions=0" \
      "$exe" -max_total_time="${FUZZ_SECONDS:-20}" -rss_limit_mb=2048 -timeout=10 \
        -print_final_stats=1 -artifact_prefix="build/fuzz/$name-" "$work" >"$log" 2>&1; then
      tail -n 60 "$log"
      rm -rf "$work"
      echo "fuzz target $name failed (its input is saved as build/fuzz/$name-crash-*)"
      return 1
    fi
    grep -E '^(Done|stat::number_of_executed_units|#[0-9]+ +DONE)' "$log" | tail -n 2 || true
    rm -rf "$work"
    n=$((n + 1))
  done <"$list"
  echo "fuzz: $n targets ran clean"
}

for s in "${stages[@]}"; do
  start=$(date +%s)
  "stage_$s"
  echo "== stage $s took $(( $(date +%s) - start )) s"
done
