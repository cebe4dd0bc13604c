#!/usr/bin/env bash
# Installs what is missing, builds, and then starts the program (run) or runs every
# test under AddressSanitizer and UndefinedBehaviorSanitizer (test).
set -euo pipefail
cd "$(dirname "$0")"

# What the program needs to build; the tests also cross-build the link library and the
# core with its tests for Windows (GoogleTest from its sources) and run them under Wine
# (32-bit, on a virtual display), and fuzz the report decoders and every reader of outside
# files with clang.
packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev)
test_packages=(g++-mingw-w64-i686 googletest clang libclang-rt-14-dev clang-format-14 clang-tidy-14
    wine wine32 xvfb xauth openbox)

install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    # Wine for 32-bit programs comes from the i386 architecture.
    if [[ " ${missing[*]} " == *" wine32 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
        $sudo dpkg --add-architecture i386
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 4)

# Every tracked source and header (git ls-files) in the style of .clang-format: any line
# that clang-format would change fails the test command, and clang-format names it.
format_check() {
    local files=()
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
    if ! clang-format-14 --dry-run -Werror "${files[@]}"; then
        echo "Sources differ from the style of .clang-format (clang-format-14 -i fixes them)." >&2
        exit 1
    fi
    echo "Format: ${#files[@]} sources and headers as .clang-format has them."
}

# clang-tidy (the checks of .clang-tidy) over every product source that the build in
# folder $1 compiles, from its compile commands, $jobs at once: not the tests or the
# benchmarks, and nothing the platform leaves out (the Win32 sources on Linux). Any finding
# fails the test command. The build's GCC-only warning flags are unknown to clang; only
# that complaint is turned off.
lint_check() {
    local build=$1 started=$SECONDS
    local list=$build/lint-sources.txt log=$build/lint.log
    sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" | sort -u |
        grep -E "^$PWD/" | grep -v -E "^$PWD/(tests|bench|build)/" > "$list" || true
    if [ ! -s "$list" ]; then
        echo "No product sources in $build/compile_commands.json to lint." >&2
        exit 1
    fi
    local status=0
    xargs -P "$jobs" -n 1 clang-tidy-14 -p "$build" --quiet --warnings-as-errors='*' \
        --extra-arg=-Wno-unknown-warning-option < "$list" > "$log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        grep -E -A 3 '(warning|error):' "$log" | head -n 80 || true
        echo "clang-tidy found faults in the product code ($log)." >&2
        exit 1
    fi
    echo "Lint: $(wc -l < "$list") product sources, no finding ($((SECONDS - started)) s)."
}

# Every reader of outside files under libFuzzer: each target from a fresh corpus of its
# seeds (the fixture builders) and the kept corpus of the last deep run
# (tests/fuzz/corpus/<target>), with a fixed seed, all at once, a few seconds each. A fault
# leaves its input as build/fuzz-readers/fuzz/<target>-crash-... for a regression test.
reader_fuzz_runs() {
    local dir=build/fuzz-readers/fuzz
    "$dir/fuzz_seeds" "$dir/corpus" > "$dir/seeds.log"
    local names
    names=$(cat "$dir/seeds.log")
    local name
    for name in $names; do
        rm -f "$dir/$name.rc"
        ( rc=0
          "$dir/fuzz_$name" -max_total_time=10 -max_len=8192 -seed=1 -artifact_prefix="$dir/$name-" \
              "$dir/corpus/$name" "tests/fuzz/corpus/$name" > "$dir/$name.log" 2>&1 || rc=$?
          echo "$rc" > "$dir/$name.rc" ) &
    done
    wait
    local failed=0 summary=""
    for name in $names; do
        if [ "$(cat "$dir/$name.rc" 2>/dev/null || echo 1)" != "0" ]; then
            tail -n 30 "$dir/$name.log"
            echo "The fuzz run of the reader $name found a fault ($dir/$name.log)." >&2
            failed=1
        fi
        summary="$summary $name $(grep -o 'Done [0-9]* runs' "$dir/$name.log" | grep -o '[0-9]*' || true),"
    done
    [ "$failed" = 0 ] || exit 1
    echo "Reader fuzz runs (runs each):${summary%,}; no fault."
}

# The 32-bit Windows build under Wine: the Windows test program loads
# build/win32/program/ORVALINK.dll by its full path and calls every export against the
# Windows stand-in simulator, which it starts and ends itself; then each core test
# executable (build/win32/tests/core-tests.txt) runs as one Wine process of its own, all at
# once, and its closing line must say that every test passed. Wine gets a prefix of its
# own in the build folder and a virtual display; Wine's server, and with it anything left
# running in the prefix, is ended whatever the result.
wine_tests() {
    local started=$SECONDS
    local log=build/win32/orvalink-wintest.log
    export WINEPREFIX="$PWD/build/win32/wineprefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "Making the Wine prefix $WINEPREFIX (first run only)."
        if ! timeout 300 xvfb-run -a sh -c 'wineboot -i && wineserver -w' > build/win32/wineboot.log 2>&1; then
            tail -n 20 build/win32/wineboot.log
            echo "Wine could not make its prefix (build/win32/wineboot.log)." >&2
            rm -rf "$WINEPREFIX"
            exit 1
        fi
    fi
    local status=0
    timeout 600 xvfb-run -a wine build/win32/tests/orvalink-wintest.exe > "$log" 2>&1 || status=$?
    wineserver -k >/dev/null 2>&1 || true
    local closing
    # Wine's console ends its lines in CR LF.
    closing=$(tr -d '\r' < "$log" | grep -E '^[0-9]+ passed, [0-9]+ failed$' | tail -n 1 || true)
    if [ "$status" -ne 0 ] || [ -z "$closing" ] || [[ "$closing" != *" 0 failed" ]]; then
        tr -d '\r' < "$log" | grep -E '^FAIL' | head -n 40 || true
        tr -d '\r' < "$log" | tail -n 5
        echo "The Windows link library failed under Wine (exit $status, $log)." >&2
        exit 1
    fi
    echo "Windows link library under Wine: $closing ($((SECONDS - started)) s)."

    # The core tests need no display. Each makes its fixtures in its own temporary folders.
    started=$SECONDS
    local dir=build/win32/tests name names
    names=$(cat "$dir/core-tests.txt")
    for name in $names; do
        rm -f "$dir/$name.rc"
        ( rc=0
          cd "$dir" && timeout 600 wine "$name.exe" > "$name.log" 2>&1 || rc=$?
          echo "$rc" > "$name.rc" ) &
    done
    wait
    wineserver -k >/dev/null 2>&1 || true
    local failed=0 summary=""
    for name in $names; do
        rc=$(cat "$dir/$name.rc" 2>/dev/null || echo 1)
        # The closing line: "[  PASSED  ] N tests." only when all of them passed.
        closing=$(tr -d '\r' < "$dir/$name.log" | grep -a -v '^[[:space:]]*$' | tail -n 1 || true)
        if [ "$rc" = "0" ] && [[ "$closing" =~ ^\[\ \ PASSED\ \ \]\ ([0-9]+)\ tests?\.$ ]] &&
           [ "${BASH_REMATCH[1]}" -gt 0 ]; then
            summary="$summary $name ${BASH_REMATCH[1]},"
        else
            tr -d '\r' < "$dir/$name.log" | grep -a -E -A 12 '^\[ RUN|Failure' | grep -a -v '^\[       OK' | tail -n 40 || true
            echo "$name failed under Wine (exit $rc, closing line \"$closing\", $dir/$name.log)." >&2
            failed=1
        fi
    done
    [ "$failed" = 0 ] || exit 1
    echo "Windows core tests under Wine (tests passed each):${summary%,} ($((SECONDS - started)) s)."
}

case "${1:-}" in
run)
    install_missing "${packages[@]}"
    cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORMEL_BUILD_TESTS=OFF
    cmake --build build/run -j "$jobs"
    program=build/run/program
    # The demo simulator folder, and a settings file pointing at it unless one is there.
    build/run/standin/make_demo_folder "$program"
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
        echo
        echo "There is no display to open the main window of Tormel2k on."
        echo "Start it under a virtual display instead (Debian: apt-get install xvfb), for example:"
        echo "    (cd $program && xvfb-run -a -s '-screen 0 1024x768x24' ./Tormel2k)"
        echo "or run it from a desktop session: (cd $program && ./Tormel2k)"
        echo "For changing weather, start the stand-in simulator beside it first:"
        echo "    ($program/standin-simulator --from 47.46 8.55 --to 48.35 11.78 > $program/standin-simulator.log &)"
        exit 1
    fi
    # The stand-in simulator flies its aircraft from Zurich towards Munich beside the
    # program, so that "Create C&hanging Weather" changes its weather; it ends with the program.
    if [ -x "$program/standin-simulator" ]; then
        "$program/standin-simulator" --from 47.46 8.55 --to 48.35 11.78 > "$program/standin-simulator.log" 2>&1 &
        simulator=$!
        trap 'kill "$simulator" 2>/dev/null || true; wait "$simulator" 2>/dev/null || true' EXIT
        # One that cannot start (another stand-in already answers for this user) ends at once.
        sleep 0.5
        if kill -0 "$simulator" 2>/dev/null; then
            echo "The stand-in simulator is running; watch its weather with: tail -f $program/standin-simulator.log"
        else
            echo "The stand-in simulator could not start (see $program/standin-simulator.log);"
            echo "changing weather will find no simulator. Is another stand-in simulator running?"
        fi
    fi
    cd "$program" && ./Tormel2k
    ;;
test)
    install_missing "${packages[@]}" "${test_packages[@]}"
    werror=ON
    # The build of the run command, optimised, with warnings as errors as every build here.
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORMEL_BUILD_TESTS=OFF -DTORMEL_WERROR=$werror
    cmake --build build/release -j "$jobs"
    cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORMEL_SANITIZE=ON -DTORMEL_WERROR=$werror
    cmake --build build/test -j "$jobs"
    # The format of every source, and the lint of the product code from this build's
    # compile commands.
    format_check
    lint_check build/test
    # The link library as the 32-bit Windows DLL that the pilots fly with, the Windows
    # stand-in simulator and the Windows test program, which runs the DLL under Wine, and
    # the core with every test that needs no Qt, each run under Wine too.
    cmake -S . -B build/win32 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release \
        -DTORMEL_BUILD_UI=OFF -DTORMEL_BUILD_TESTS=ON -DTORMEL_WERROR=$werror
    cmake --build build/win32 -j "$jobs" --target ORVALINK standin-simulator orvalink-wintest core_tests
    wine_tests
    # The report decoders under libFuzzer (clang), run for a few seconds from a fixed seed.
    CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORMEL_SANITIZE=ON \
        -DTORMEL_WERROR=$werror
    cmake --build build/fuzz -j "$jobs" --target realweather_fuzz
    if ! build/fuzz/tests/realweather_fuzz -max_total_time=10 -max_len=400 -seed=1 > build/fuzz/fuzz.log 2>&1; then
        tail -n 40 build/fuzz/fuzz.log
        echo "The report decoder fuzz run found a fault (build/fuzz/fuzz.log)." >&2
        exit 1
    fi
    echo "Report decoder fuzz run: $(grep -o 'Done [0-9]* runs' build/fuzz/fuzz.log), no fault."
    # Optimised, so that every target runs its readers a thousand times and more in its seconds.
    CC=clang CXX=clang++ cmake -S . -B build/fuzz-readers -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORMEL_SANITIZE=ON \
        -DTORMEL_FUZZ=ON -DTORMEL_BUILD_UI=OFF -DTORMEL_WERROR=$werror
    cmake --build build/fuzz-readers -j "$jobs" --target reader_fuzzers
    reader_fuzz_runs
    cd build/test
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
        QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 300 -LE display
    # The window tests that need a real display, on a virtual X server of their own with a
    # window manager (openbox) that frames the windows; the tests start once it is up.
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
        xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
            ready=$(mktemp -u); openbox --startup "touch $ready" > openbox.log 2>&1 & wm=$!
            while [ ! -e "$ready" ] && kill -0 "$wm" 2>/dev/null; do sleep 0.1; done
            status=0; ctest --output-on-failure --timeout 300 -L display || status=$?
            kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null; rm -f "$ready"; exit $status'
    ;;
*)
    echo "usage: $0 run | test" >&2
    exit 2
    ;;
esac
