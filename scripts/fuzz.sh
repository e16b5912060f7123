#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ in build-fuzz and runs each over a
# copy of its committed seeds, so that the seeds stay as they are.
#
#   scripts/fuzz.sh [-t SECONDS] [-n EXECUTIONS] [-j JOBS] [-L] [TARGET...]
#
# Each target runs for SECONDS (default 30) or, with -n, until JOBS parallel
# jobs have made EXECUTIONS runs between them, whichever comes first. -L
# turns libFuzzer's length control off, so that inputs grow to the longest
# allowed at once instead of a few bytes at a time. Without TARGET, all of
# them run, one after the other. Inputs that break a target are kept in
# build-fuzz/findings/; the script then fails.
set -euo pipefail
QUINTRELO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$QUINTRELO_ROOT/scripts/common.sh"

ALL_TARGETS=(markup lha container container_payload model container_model window settings)
seconds=30
executions=0
jobs=1
length_options=()
while getopts "t:n:j:L" option; do
  case "$option" in
    t) seconds="$OPTARG" ;;
    n) executions="$OPTARG" ;;
    j) jobs="$OPTARG" ;;
    L) length_options=(-len_control=0) ;;
    *) sed -n '5,13p' "$0" >&2; exit 2 ;;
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
    markup | model | window) echo "$QUINTRELO_ROOT/fuzz/dict/markup.dict" ;;
    settings) echo "$QUINTRELO_ROOT/fuzz/dict/settings.dict" ;;
  esac
}

# The seed folders of a target: its own, the hostile alarm files for the
# targets that read markup, and the streams of the payload target for the
# one that takes streams too.
seeds() {
  local corpus="$QUINTRELO_ROOT/fuzz/corpus"
  case "$1" in
    window) echo "$corpus/model" "$corpus/hostile" ;;
    markup | model) echo "$corpus/$1" "$corpus/hostile" ;;
    container_model) echo "$corpus/$1" "$corpus/container_payload" ;;
    *) echo "$corpus/$1" ;;
  esac
}

# The targets of alarm files read whole take inputs of a MiB. A MiB of
# markup takes up to 1 s through the model under the sanitizers, and up to
# 2 s through the container model target and the window, so their timeout
# leaves room for that; a unit slower than 3 s is reported and examined. The others keep libFuzzer's own length, a second and 512 MB.
limits() {
  case "$1" in
    markup | model | container | container_model | window)
      echo -max_len=1048576 -timeout=10 -report_slow_units=3 -rss_limit_mb=2048 ;;
    *) echo -timeout=1 -rss_limit_mb=512 ;;
  esac
}

# Sums the executions and takes the largest peak memory of the runs whose
# logs lie in DIR: the jobs' logs when there are jobs, since the main log
# then repeats each of them. The largest input is that of the corpus the
# run left in DIR.
summarise() {
  local name="$1" dir="$2" elapsed="$3" logs largest
  logs=("$dir"/fuzz-*.log)
  [ -e "${logs[0]}" ] || logs=("$dir/main.log")
  largest="$(find "$dir/corpus" -type f -printf '%s\n' | sort -n | tail -n 1)"
  cat "${logs[@]}" | awk -v name="$name" -v elapsed="$elapsed" -v largest="${largest:-0}" '
    /stat::number_of_executed_units/ { runs += $2 }
    /stat::peak_rss_mb/ { if ($2 > rss) rss = $2 }
    END { printf "%-18s %12d executions in %5d s, peak %4d MB, largest input %8d bytes\n",
                 name, runs, elapsed, rss, largest }'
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
  local dir
  for dir in $(seeds "$name"); do
    cp "$dir/"* "$work/corpus/"
  done
  local options=($(limits "$name") -max_total_time="$seconds" -print_final_stats=1
    "${length_options[@]}" -artifact_prefix="$findings/$name-")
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
export LSAN_OPTIONS="suppressions=$QUINTRELO_ROOT/fuzz/lsan.supp:print_suppressions=0"
failed=0
for name in "${targets[@]}"; do
  run_target "$name" || failed=1
done
exit "$failed"
