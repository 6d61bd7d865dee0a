# shellcheck shell=bash
# The runs that tests/faults/README.md describes. Source it after build.sh.

# run_fuzzers OPTION...: all of them side by side, with libFuzzer's options for when to stop.
run_fuzzers() {
  local seeds name failed=0
  local -A running
  for seeds in "$ROOT"/tests/fuzz/seeds/*; do
    name=$(basename "$seeds")
    # What a fuzzer learns goes into the first folder. Starting it empty makes a run repeat.
    rm -rf "$ROOT/build/fuzz/corpus/$name" && mkdir -p "$ROOT/build/fuzz/corpus/$name"
    (cd "$ROOT/build/fuzz" && "./${name}_fuzzer" -timeout=60 "$@" "corpus/$name" "$seeds" 2>"$name.log") &
    running[$name]=$!
  done
  for name in "${!running[@]}"; do
    if wait "${running[$name]}"; then
      echo "$name: $(tail -n 1 "$ROOT/build/fuzz/$name.log")"
    else
      tail -n 40 "$ROOT/build/fuzz/$name.log" && failed=1
    fi
  done
  return $failed
}

# run_seeds COUNT PATTERN: the tests that match, each on that many seeds. A hang ends in a time-out.
run_seeds() {
  DROVIK_SEEDS=1-$1 ctest --test-dir "$ROOT/build/check" --parallel "$(job_count)" --timeout 3600 \
    --output-on-failure --no-tests=error -R "$2"
}
