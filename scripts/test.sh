#!/usr/bin/env bash
# Sets up a fresh machine, builds everything from nothing and runs the tests. Arguments go to
# the configure step (CI passes -DBOREWISE_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
rm -rf build-test
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build-test
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
