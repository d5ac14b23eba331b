#!/usr/bin/env bash
# The header check on a fixture tree: a header that stands alone passes, and each planted fault (a missing
# include, a missing include guard) fails the build naming its header.
#   HeaderCheckTest.sh <source dir> <scratch dir>
set -uo pipefail
source_dir=$1
scratch=$2
fixture=$source_dir/tests/tools/header_check/fixture
failures=0

# check <header> <expect: pass|fail>
check() {
    local header=$1 expect=$2 build=$scratch/$(basename "$1" .h)
    rm -rf "$build"
    if ! cmake -S "$fixture" -B "$build" -G Ninja -DBRINDLE_SOURCE_DIR="$source_dir" \
        -DFIXTURE_HEADERS="$header" >"$build.configure.log" 2>&1; then
        echo "FAIL: the fixture does not configure for $header"
        cat "$build.configure.log"
        failures=$((failures + 1))
        return
    fi
    if cmake --build "$build" >"$build.log" 2>&1; then
        result=pass
    else
        result=fail
    fi
    if [[ $result != "$expect" ]]; then
        echo "FAIL: $header: expected the check to $expect, it did $result"
        cat "$build.log"
        failures=$((failures + 1))
    elif [[ $result == fail ]] && ! grep -qF "$header" "$build.log"; then
        echo "FAIL: $header: the failure does not name the header"
        cat "$build.log"
        failures=$((failures + 1))
    fi
}

mkdir -p "$scratch"
check lib/StandsAlone.h pass
check lib/MissingInclude.h fail
check lib/MissingGuard.h fail
rm -rf "$scratch"
[[ $failures -eq 0 ]]
