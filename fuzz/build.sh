#!/usr/bin/env bash
# Builds every libFuzzer harness of fuzz/ with clang, AddressSanitizer and UBSan (stopping on
# the first fault) into build-fuzz/fuzz/ (or DIR/fuzz/ given as the argument).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build-fuzz}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DKVOR_FUZZ=ON -DKVOR_BUILD_TESTS=OFF "${launcher[@]}"
cmake --build "$out" -j"${JOBS:-2}" --target fuzzers
find "$out/fuzz" -maxdepth 1 -type f -executable -name "fuzz_*"
