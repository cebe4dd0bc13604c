#!/usr/bin/env bash
# Installs what is missing, builds, and then starts the program (run) or runs every
# test under AddressSanitizer and UndefinedBehaviorSanitizer (test).
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev g++-mingw-w64-i686)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 4)

case "${1:-}" in
run)
    install_missing
    cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORMEL_BUILD_TESTS=OFF
    cmake --build build/run -j "$jobs"
    program=build/run/program
    if [ -x "$program/Tormel2k" ]; then
        cd "$program" && exec ./Tormel2k
    fi
    echo
    echo "Built the program folder at $program."
    echo "The main window of Tormel2k is not part of this build yet, so there is nothing to start."
    ;;
test)
    install_missing
    werror=OFF
    [ "${CI:-}" = "true" ] && werror=ON
    cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORMEL_SANITIZE=ON -DTORMEL_WERROR=$werror
    cmake --build build/test -j "$jobs"
    # The link library as the 32-bit Windows DLL that the pilots fly with, so that its
    # Windows code is built on every test run.
    cmake -S . -B build/win32 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release \
        -DTORMEL_BUILD_UI=OFF -DTORMEL_BUILD_TESTS=OFF -DTORMEL_WERROR=OFF
    cmake --build build/win32 -j "$jobs" --target ORVALINK
    cd build/test
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
        QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 300
    ;;
*)
    echo "usage: $0 run | test" >&2
    exit 2
    ;;
esac
