#!/usr/bin/env bash
# clang-tidy with the repository's .clang-tidy over every source of a build's compile database:
#   tools/tidy.sh [BUILD_DIR] [FILE_REGEX]        (default build/release, every file under src/ tests/ tools/)
# The build's precompiled headers are g++'s, which clang cannot read: the database is copied with each
# precompiled header replaced by its plain source, so clang parses the same includes itself.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
root=$(pwd)
filter=${2:-^$root/(src|tests|tools)/}
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json: configure the build first"; exit 2; }
mkdir -p "$build/tidy/pch"
python3 - "$build" <<'PY'
import json, os, re, shutil, sys
build = os.path.abspath(sys.argv[1])
entries = json.load(open(os.path.join(build, "compile_commands.json")))
def plain(match):
    src = match.group(1)
    dst = os.path.join(build, "tidy", "pch", src.split("/CMakeFiles/")[1].split("/")[0] + ".hxx")
    if os.path.exists(src):
        shutil.copy(src, dst)
    return "-include " + dst
for e in entries:
    e["command"] = re.sub(r"-include (\S+/cmake_pch\.hxx)", plain, e["command"]).replace("-Winvalid-pch", "")
json.dump(entries, open(os.path.join(build, "tidy", "compile_commands.json"), "w"), indent=1)
PY
jobs=${QV_TIDY_JOBS:-$(nproc)}
run-clang-tidy -p "$build/tidy" -j "$jobs" -quiet -header-filter="^$root/(src|tests|tools)/" "$filter"
