#!/usr/bin/env bash
# clang-tidy over the project's own sources with the checks of .clang-tidy.
# Too slow for every ./test (about half an hour of two idle cores), so it is
# run by hand before each release (docs/checks.md); every finding is fixed or
# its check justified in .clang-tidy. Usage: tools/tidy.sh [BUILD_DIR] [FILE_REGEX]
#   BUILD_DIR   a configured build folder (default build/); built first when missing
#   FILE_REGEX  only the sources whose path matches (default: all of the project's)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
folders="engine|core|garden|stations|cauldron|story|minigames|tutorial|shell|outreach|ui_anim|app|tests|bench"
filter="${2:-^$root/($folders)/}"
if [ ! -f "$build/compile_commands.json" ]; then
  "$root/tools/setup.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
# clang-tidy is not in tools/deps.txt: ./test does not need it, so the CI
# machines do not install it. This script installs it when it is missing.
if ! command -v run-clang-tidy >/dev/null && ! command -v run-clang-tidy-14 >/dev/null; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends clang-tidy
fi
tidy="$(command -v run-clang-tidy || command -v run-clang-tidy-14)"
# run-clang-tidy exits non-zero when clang-tidy does; .clang-tidy makes every
# finding an error, so a clean run exits 0.
"$tidy" -p "$build" -j "$(nproc 2>/dev/null || echo 2)" -quiet "$filter"
