#!/usr/bin/env bash
# Installs what the benchmarks need, builds them in Release in build-bench,
# makes their inputs once (kept in build-bench/bench/inputs), runs every
# benchmark and prints the tables: our figure, the peer's on the same input
# in the same run, and the ratio against its target; then the CPU time and
# peak memory of the tray program on hostile and huge alarm files against
# their goals. See bench/README.md.
set -euo pipefail
QUINTRELO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$QUINTRELO_ROOT/scripts/common.sh"

# The peers, and what makes the inputs: jlha packs the -lh5- streams (with
# its library and a JDK where it must be made to), lhasa and openssl check
# and frame them.
BENCH_PACKAGES=(
  libssl-dev openssl liblhasa-dev lhasa libexpat1-dev
  jlha-utils libjlha-java default-jdk-headless python3
)

quintrelo_install_packages "${BENCH_PACKAGES[@]}"
quintrelo_build build-bench -DCMAKE_BUILD_TYPE=Release -DQUINTRELO_BENCH=ON -DQUINTRELO_TESTS=OFF

bench_dir="$QUINTRELO_ROOT/build-bench/bench"
inputs="$bench_dir/inputs"
python3 "$QUINTRELO_ROOT/bench/make_inputs.py" "$inputs"

results="$bench_dir/results.tsv"
: >"$results"
# Other work on the machine shows in every figure, so the tables say how
# busy it was: the load averages over 1, 5 and 15 minutes.
note_load() {
  printf 'note\tload average %s: %s\n' "$1" "$(cut -d' ' -f1-3 /proc/loadavg)" >>"$results"
}
run() {
  echo "== $*" >&2
  note_load "before $(basename "$1")"
  "$@" | tee -a "$results" >&2
}

work="$bench_dir/work"
mkdir -p "$work"
run "$bench_dir/quintrelo_bench" "$inputs" "$work"
run "$bench_dir/bench_heap" "$inputs" "$work"
# The tray program without an alarm file, with a realistic one of the test
# data's size and with the 1 MB one.
run "$bench_dir/bench_startup" "$work" "" "no alarm file"
run "$bench_dir/bench_startup" "$work" "$QUINTRELO_ROOT/tests/data/container/alarm_100k.rup" \
  "100 KB alarm file"
run "$bench_dir/bench_startup" "$work" "$inputs/alarm_1m.rup" "1 MB alarm file"
# Hostile and huge alarm files through the real program, each run a fresh
# process; a run is killed after BENCH_TIMEOUT seconds (default 120).
run "$bench_dir/bench_hostile" "$inputs" "$work" --timeout "${BENCH_TIMEOUT:-120}"
note_load "at the end"

echo
python3 "$QUINTRELO_ROOT/bench/print_table.py" <"$results"
