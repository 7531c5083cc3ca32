#!/usr/bin/env bash
# Builds the tools-document loader harness with clang, AddressSanitizer and UBSan.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/build-fuzz}
mkdir -p "$out"
flags=(-std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-omit-frame-pointer
       -I"$root/src" $(pkg-config --cflags Qt6Core pugixml))
libs=($(pkg-config --libs Qt6Core pugixml))
sources=("$root"/src/document/*.cpp "$root/src/env/gxTimeConvert.cpp" "$root/src/model/Errors.cpp" "$root/src/model/Format.cpp")
clang++ "${flags[@]}" "$root/fuzz/document_tools/fuzz_tools_document.cpp" "${sources[@]}" "${libs[@]}" \
        -o "$out/fuzz_tools_document"
echo "built $out/fuzz_tools_document"
