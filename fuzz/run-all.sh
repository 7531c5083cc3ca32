#!/usr/bin/env bash
# Runs every harness of build-fuzz/fuzz/ at once for SECONDS (600 unless given), each on a
# scratch copy of its seed corpus, at low priority; prints the last status line of each.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
timeout=${FUZZ_TIMEOUT:-60} # seconds per input: composing a rack under ASan on a busy machine takes several
bin=${FUZZ_BIN:-$root/build-fuzz/fuzz}
work=$(mktemp -d)
findings=$root/build-fuzz/findings
mkdir -p "$findings"
declare -A corpus=([fuzz_svg_document]=document [fuzz_path_data]=path_data [fuzz_tools_document]=tools_document
                   [fuzz_drawing_document]=drawing_document [fuzz_version_code]=version_code [fuzz_pdf_markup]=pdf_markup)
for harness in "${!corpus[@]}"; do
    mkdir -p "$work/$harness"
    cp -r "$root/fuzz/corpus/${corpus[$harness]}/." "$work/$harness/"
    dict=()
    [ "$harness" = fuzz_svg_document ] && dict=(-dict="$root/fuzz/svg.dict")
    ASAN_OPTIONS=detect_leaks=0 nice -n 15 "$bin/$harness" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=4096 \
        -artifact_prefix="$findings/$harness-" -print_final_stats=1 "${dict[@]}" "$work/$harness" \
        > "$work/$harness.log" 2>&1 &
done
wait
for harness in "${!corpus[@]}"; do
    status=$(grep -E '^#[0-9]+' "$work/$harness.log" | tail -1)
    fault=$(grep -cE 'ERROR: (AddressSanitizer|libFuzzer)|runtime error' "$work/$harness.log")
    echo "$harness: $status; faults: $fault"
done
echo "logs in $work"
