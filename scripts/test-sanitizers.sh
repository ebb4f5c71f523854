#!/usr/bin/env bash
# Builds everything from nothing with AddressSanitizer and UndefinedBehaviorSanitizer (with
# float-cast-overflow, which GCC leaves out of "undefined": a double converted to an integer
# that cannot hold it) in build-asan and runs the test suite on it: a report stops its test,
# which fails with the report in its output. Leak detection is off, as Qt and fontconfig keep
# caches to the end of the process; the package check is left out, as it packages Release
# builds only. Arguments go to the configure step (CI passes -DBOREWISE_WERROR=ON). Run
# scripts/setup.sh first on a fresh machine.
#
# Every test program links the whole instrumented engine, so the build's size is mostly each
# check's own data times a hundred programs. Line tables only (-g1: a report still names file
# and line) and packed relative relocations keep the tree at about 1.6 GB instead of 3.7 GB.
set -euo pipefail
cd "$(dirname "$0")/.."
rm -rf build-asan
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBOREWISE_BENCH=OFF \
      -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
      -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer -O1" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined,float-cast-overflow -Wl,-z,pack-relative-relocs" "$@"
cmake --build build-asan
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
ASAN_OPTIONS=detect_leaks=0:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan -LE install --output-on-failure -j "$(nproc)"
