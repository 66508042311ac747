#!/usr/bin/env bash
# Runs every fuzz target for SECONDS (default 60) in parallel over its corpus in
# tests/fuzz/corpus/<target>/. New inputs go to a scratch folder, never into the repository.
# A finding is kept in $build/fuzz-findings/ and printed; the script then fails.
# Builds into build-fuzz/ (or $POMBLE_FUZZ_BUILD_DIR) with clang unless the targets are there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${POMBLE_FUZZ_BUILD_DIR:-$root/build-fuzz}
if [ ! -x "$build/fuzz/fuzz_savedgame" ] || [ "${POMBLE_FUZZ_REBUILD:-1}" = 1 ]; then
  "$root/scripts/build-sanitized.sh" "$build"
fi

findings=$build/fuzz-findings
scratch=$build/fuzz-scratch
rm -rf "$findings" "$scratch"
mkdir -p "$findings" "$scratch"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen

pids=()
targets=()
for exe in "$build"/fuzz/fuzz_*; do
  name=$(basename "$exe")
  mkdir -p "$scratch/$name" "$root/tests/fuzz/corpus/$name"
  (
    cd "$scratch"
    "$exe" "$scratch/$name" "$root/tests/fuzz/corpus/$name" \
      -max_total_time="$seconds" -malloc_limit_mb=512 -rss_limit_mb=2048 -timeout=20 \
      -print_final_stats=1 -artifact_prefix="$findings/$name-" >"$scratch/$name.log" 2>&1
  ) &
  pids+=($!)
  targets+=("$name")
done

failed=0
bad=0
for i in "${!pids[@]}"; do
  name=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -m1 'stat::number_of_executed_units' "$scratch/$name.log" | awk '{print $2}')
    echo "fuzz: $name ok, ${runs:-?} runs in ${seconds} s ($(( ${runs:-0} / (seconds > 0 ? seconds : 1) ))/s)"
  else
    failed=1
    bad=$((bad + 1))
    echo "fuzz: $name FOUND A FAULT; its log:"
    tail -n 60 "$scratch/$name.log"
  fi
done
for f in "$findings"/*; do
  [ -e "$f" ] || continue
  echo "fuzz: input kept as $f ($(stat -c %s "$f") bytes), first bytes:"
  od -A d -c "$f" | head -n 20
done
echo "fuzz: $(( ${#targets[@]} - bad )) passed, $bad failed"
exit $failed
