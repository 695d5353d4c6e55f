#!/usr/bin/env bash
# Builds the libFuzzer harnesses (clang, address and undefined-behaviour sanitizers) in
# build-fuzz and runs each for SECONDS (default 50), or only the harnesses named.
# Fails on the first finding; its input is kept as build-fuzz/findings/<harness>/crash-*.
#   ./scripts/fuzz.sh                # every harness, 50 s each (what CI runs)
#   ./scripts/fuzz.sh 3600 scene     # the scene harness for an hour
# FUZZ_SEED fixes libFuzzer's random seed (CI sets it, so that its runs repeat as far as
# their speed allows); without it every run explores afresh.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
seconds=${1:-50}
shift || true
build=build-fuzz
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B "$build" -G Ninja -DFUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
cmake --build "$build"

# The dictionary: the formats' keys, and every class, field and operation name declared.
dict="$build/fuzz.dict"
{
  cat fuzz/keys.dict
  grep -rhoE 'ENGINE_DEFINE_TYPE\([A-Za-z_]+' engine game | sed -E 's/.*\(//'
  grep -rhoE 'ENGINE_DEFINE_(TYPE_NAMED|ROOT_TYPE)\([^"]*"[^"]+"' engine game | sed -E 's/.*"([^"]+)"$/\1/'
  grep -rhoE 't\.(Field|Property|Operation|Inject)\("[A-Za-z_]+"' engine game | sed -E 's/.*\("//; s/"$//'
} | awk '/^#/ || /^"/ { print; next } { print "\"\\\"" $0 "\\\"\"" }' | sort -u > "$dict"

harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  for f in fuzz/fuzz_*.cpp; do n=$(basename "$f" .cpp); harnesses+=("${n#fuzz_}"); done
fi
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
for name in "${harnesses[@]}"; do
  seeds=$(awk -v n="$name" '$1 == n { $1 = ""; print }' fuzz/seeds.list)
  corpus="$build/corpus/$name"  # what the run finds is kept here for the next run
  findings="$build/findings/$name"
  mkdir -p "$corpus" "$findings"
  echo "fuzz_$name: $seconds s"
  # shellcheck disable=SC2086 # the seed folders are separate words
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=65536 \
    -dict="$dict" -artifact_prefix="$findings/" -print_final_stats=1 -seed="${FUZZ_SEED:-0}" "$corpus" $seeds 2>"$build/fuzz_$name.log" ||
    { tail -n 60 "$build/fuzz_$name.log"; echo "fuzz_$name: finding in $findings"; exit 1; }
  grep -E '^stat::number_of_executed_units|^Done' "$build/fuzz_$name.log" | tr '\n' ' '; echo
done
