#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/*_fuzz.cpp) with clang, AddressSanitizer
# and UndefinedBehaviorSanitizer in build-fuzz/, and runs each on a seed
# corpus taken from data/ for SECONDS seconds.
#   tools/fuzz.sh [SECONDS] [--parallel]
# The CI run uses a few seconds per target, one after the other; by hand,
# run them longer and side by side (--parallel: FUZZ_JOBS at a time, 4 by
# default). The build uses FUZZ_BUILD_JOBS compile jobs (4 by default). A finding stops its target
# and leaves the input in build-fuzz/findings/; the script then fails.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-20}"
parallel=0
if [ "${2:-}" = "--parallel" ]; then parallel=1; fi
build="$root/build-fuzz"

# clang and its sanitizer runtime are needed only here, not by ./test, so
# this script installs them when missing.
fuzz_deps=()
for pkg in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || fuzz_deps+=("$pkg")
done
if ((${#fuzz_deps[@]})); then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${fuzz_deps[@]}"
fi

# The project's own packages come from tools/setup.sh (as for ./test); the
# build here is configured and made directly, with a bounded number of jobs.
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTAVELLE_FUZZ=ON -DTAVELLE_WERROR=OFF \
    -DCMAKE_CXX_FLAGS="-w -gline-tables-only" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1" >/dev/null
fi
cmake --build "$build" -j "${FUZZ_BUILD_JOBS:-4}"

# Seeds: the shipped files each loader reads, copied so that the fuzzer's
# additions never land in data/.
seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds"/{scene,language,orders,audio_bank,sprite_manifest,store_values} "$build/findings"
cp "$root"/data/Scenes/*.json "$root"/data/Templates/*.json "$seeds/scene/"
cp "$root"/data/Localization/en_US/*.json "$seeds/language/"
for lang in de_DE Ja_JP ru_RU; do
  for f in "$root"/data/Localization/$lang/*.json; do cp "$f" "$seeds/language/$lang-$(basename "$f")"; done
done
cp "$root"/data/PotionsOrders/Orders.json "$seeds/orders/"
find "$root/data/Audio" -name '*.json' -exec sh -c 'cp "$1" "$2/$(echo "$1" | tr / _)"' _ {} "$seeds/audio_bank" \;
find "$root/data/Art" -name sprites.json -exec sh -c 'cp "$1" "$2/$(echo "$1" | tr / _)"' _ {} "$seeds/sprite_manifest" \;
cp "$root"/fuzz/seeds/store_values/* "$seeds/store_values/"

export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
pids=()
for target in scene language orders audio_bank sprite_manifest store_values; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  cmd=("$build/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=3072
       -dict="$root/fuzz/json.dict" -print_final_stats=1 -artifact_prefix="$build/findings/$target-"
       "$corpus" "$seeds/$target")
  if ((parallel)); then
    # At most FUZZ_JOBS targets at once (4 by default), so a shared machine keeps its other cores.
    while (($(jobs -rp | wc -l) >= ${FUZZ_JOBS:-4})); do wait -n || status=1; done
    "${cmd[@]}" >"$build/$target.log" 2>&1 &
    pids+=($!)
  else
    echo "fuzzing $target for ${seconds}s"
    if ! "${cmd[@]}" >"$build/$target.log" 2>&1; then
      echo "fuzz target $target found a problem:"; tail -40 "$build/$target.log"; status=1
    fi
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/$target.log" | tr '\n' ' '; echo
  fi
done
if ((parallel)); then
  for pid in "${pids[@]}"; do
    # 127: already collected by the wait -n above, its status counted there.
    rc=0; wait "$pid" || rc=$?
    if ((rc != 0 && rc != 127)); then status=1; fi
  done
  for target in scene language orders audio_bank sprite_manifest store_values; do
    echo "$target: $(grep -E 'stat::number_of_executed_units|cov:' "$build/$target.log" | tail -2 | tr '\n' ' ')"
  done
fi
exit $status
