#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each (default 60) on a scratch copy of its seed corpus
# (tests/fuzz/corpus/<target>, plus the shipped scenes, levels and prefabs for the asset loader
# and the shipped game data for its reader). Any crash, hang, leak or sanitizer report is
# copied to tests/fuzz/regressions/<target>/ and fails the run. JOBS targets run at once
# (default 1). Expects the fuzz preset built: tools/setup.sh fuzz SECONDS does both.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
jobs="${JOBS:-1}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp"

run_one() {
  local exe="$1" name="${1##*/fuzz_}"
  local corpus="$work/$name" log="$work/$name.log"
  mkdir -p "$corpus" "$work/art-$name"
  cp -r tests/fuzz/corpus/"$name"/. "$corpus"/ 2>/dev/null || true
  local extra=() flags=()
  case "$name" in
    # Every shipped tree seeds the loader: scenes, department levels, prefabs.
    assets) extra+=(assets/Scenes assets/Department assets/Prefabs) ;;
    gamedata) extra+=(assets/Data) ;;
    # Up to several whole saves in one input, and more than any player's file.
    record) flags+=(-max_len=65536) ;;
    pictures) flags+=(-max_len=16384) ;;
    # Every shipped picture seeds our SVG reader (the PNGs beside them are refused at once).
    svg) extra+=(assets/Sprites) flags+=(-max_len=65536) ;;
  esac
  "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    "${flags[@]}" -artifact_prefix="$work/art-$name/" "$corpus" "${extra[@]}" >"$log" 2>&1
  local rc=$?
  local runs cov
  runs=$(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -Eo '[0-9]+$' || echo "?")
  cov=$(grep -Eo 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1)
  if [ $rc -ne 0 ] || ls "$work/art-$name"/* >/dev/null 2>&1; then
    mkdir -p tests/fuzz/regressions/"$name"
    cp "$work/art-$name"/* tests/fuzz/regressions/"$name"/ 2>/dev/null || true
    echo "fuzz $name: FAILED after $runs runs (inputs kept in tests/fuzz/regressions/$name)"
    tail -40 "$log"
    return 1
  fi
  echo "fuzz $name: $runs runs in ${seconds}s, $cov, corpus $(ls "$corpus" | wc -l) inputs, nothing found"
}

status=0
running=0
for exe in build/fuzz/fuzz_*; do
  run_one "$exe" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit $status
