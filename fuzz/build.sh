#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang, AddressSanitizer and UBSan into build-fuzz/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build-fuzz}
mkdir -p "$out"
flags=(-std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-omit-frame-pointer
       -I"$root/src/svg" $(pkg-config --cflags Qt6Core Qt6Gui pugixml))
libs=($(pkg-config --libs Qt6Core Qt6Gui pugixml))
engine=("$root"/src/svg/*.cpp)
clang++ "${flags[@]}" "$root/fuzz/fuzz_svg_document.cpp" "${engine[@]}" "${libs[@]}" -o "$out/fuzz_svg_document"
clang++ "${flags[@]}" "$root/fuzz/fuzz_path_data.cpp" "$root/src/svg/SvgPathData.cpp" "$root/src/svg/SvgValues.cpp" \
        "${libs[@]}" -o "$out/fuzz_path_data"
echo "built $out/fuzz_svg_document and $out/fuzz_path_data"
