#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ in build-fuzz and runs each over a
# copy of its committed seeds, so that the seeds stay as they are.
#
#   scripts/fuzz.sh [-t SECONDS] [-n EXECUTIONS] [-j JOBS] [TARGET...]
#
# Each target runs for SECONDS (default 30) or, with -n, until JOBS parallel
# jobs have made EXECUTIONS runs between them, whichever comes first.
# Without TARGET, all of them run, one after the other. Inputs that break a
# target are kept in build-fuzz/findings/; the script then fails.
set -euo pipefail
QUINTRELO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$QUINTRELO_ROOT/scripts/common.sh"

ALL_TARGETS=(markup lha container container_payload model settings)
seconds=30
executions=0
jobs=1
while getopts "t:n:j:" option; do
  case "$option" in
    t) seconds="$OPTARG" ;;
    n) executions="$OPTARG" ;;
    j) jobs="$OPTARG" ;;
    *) sed -n '5,11p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${ALL_TARGETS[@]}")

build="$QUINTRELO_ROOT/build-fuzz"
findings="$build/findings"

# The dictionary of a target, when it has one.
dictionary() {
  case "$1" in
    markup | model) echo "$QUINTRELO_ROOT/fuzz/dict/markup.dict" ;;
    settings) echo "$QUINTRELO_ROOT/fuzz/dict/settings.dict" ;;
  esac
}

# Sums the executions and takes the largest peak memory of the runs whose
# logs lie in DIR: the jobs' logs when there are jobs, since the main log
# then repeats each of them.
summarise() {
  local name="$1" dir="$2" elapsed="$3" logs
  logs=("$dir"/fuzz-*.log)
  [ -e "${logs[0]}" ] || logs=("$dir/main.log")
  cat "${logs[@]}" | awk -v name="$name" -v elapsed="$elapsed" '
    /stat::number_of_executed_units/ { runs += $2 }
    /stat::peak_rss_mb/ { if ($2 > rss) rss = $2 }
    END { printf "%-18s %12d executions in %5d s, peak %4d MB\n", name, runs, elapsed, rss }'
}

# Whether a run of target NAME left an input that broke it. A slow unit
# alone is none: a machine that stalls makes those, and the timeout catches
# a slow target.
has_findings() {
  local file
  for file in "$findings/$1"-*; do
    [[ -e "$file" && "$file" != *-slow-unit-* ]] && return 0
  done
  return 1
}

run_target() {
  local name="$1" work status=0 start
  work="$(mktemp -d)"
  mkdir "$work/corpus"
  cp "$QUINTRELO_ROOT/fuzz/corpus/$name/"* "$work/corpus/"
  local options=(-timeout=1 -rss_limit_mb=512 -max_total_time="$seconds" -print_final_stats=1
    -artifact_prefix="$findings/$name-")
  [ -z "$(dictionary "$name")" ] || options+=(-dict="$(dictionary "$name")")
  [ "$executions" -eq 0 ] || options+=(-runs=$((executions / jobs)))
  # With jobs, libFuzzer writes each job's log into the working directory.
  [ "$jobs" -eq 1 ] || options+=(-jobs="$jobs" -workers="$jobs")
  start=$SECONDS
  (cd "$work" && "$build/fuzz/fuzz_$name" "${options[@]}" corpus >"$work/main.log" 2>&1) || status=$?
  summarise "$name" "$work" $((SECONDS - start))
  if [ "$status" -ne 0 ] || has_findings "$name"; then
    tail -n 40 "$work"/*.log
    echo "fuzz_$name failed; its findings are in $findings" >&2
    status=1
  fi
  rm -rf "$work"
  return "$status"
}

quintrelo_configure build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUINTRELO_WERROR=ON -DQUINTRELO_TESTS=OFF -DQUINTRELO_FUZZ=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target quintrelo_fuzzers
mkdir -p "$findings"
failed=0
for name in "${targets[@]}"; do
  run_target "$name" || failed=1
done
exit "$failed"
