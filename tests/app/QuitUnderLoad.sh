#!/usr/bin/env bash
# Runs the game's normal quit many times side by side and fails when any run ends other than cleanly: a thread
# left running while the process's static objects end shows up as a crash in a small share of runs, and only
# under load. Every third run has a normal data folder, the others an unusable one (a file in its place).
#
# Usage: QuitUnderLoad.sh BRINDLE SCRATCH_DIR [RUNS] [PARALLEL]
set -u
brindle=$1
scratch=$2
runs=${3:-200}
parallel=${4:-$(($(nproc) * 2))}

rm -rf "$scratch" && mkdir -p "$scratch/data" || exit 1
: >"$scratch/unusable"

one_run() {
    local i=$1 folder
    if ((i % 3 == 0)); then folder="$scratch/data/$i"; else folder="$scratch/unusable"; fi
    # The quit falls at a different point of the start-up from run to run.
    "$brindle" --headless --frames $((1 + i % 12)) --fast --data-dir "$folder" >/dev/null 2>"$scratch/run-$i.err"
    local code=$?
    if ((code != 0)); then
        echo "$i $code" >>"$scratch/failed"
    fi
}

for ((i = 0; i < runs; i++)); do
    one_run "$i" &
    while (($(jobs -rp | wc -l) >= parallel)); do
        wait -n
    done
done
wait

failed=0
[[ -f $scratch/failed ]] && failed=$(wc -l <"$scratch/failed")
echo "$failed of $runs runs did not quit cleanly"
if ((failed > 0)); then
    sort -n "$scratch/failed" | head -5 | while read -r i code; do
        echo "run $i: exit code $code; its last lines:"
        tail -3 "$scratch/run-$i.err"
    done
    exit 1
fi
rm -rf "$scratch"
