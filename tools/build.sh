#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine, builds, then
#   run       starts the game from its folder
#   test      runs the whole test suite (the default)
#   sanitize  builds the tests with AddressSanitizer and UBSan and runs them
#   fuzz      builds the file readers' libFuzzer targets with clang and runs
#             each for 60 s from the test suite's files
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ make qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
          qt6-translations-l10n libgl-dev libbenchmark-dev fonts-dejavu-core
          xvfb xauth xdotool x11-apps imagemagick poppler-utils python3)
missing=()
for package in "${packages[@]}"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
mode=${1:-test}
if [ "$mode" = fuzz ]; then
    for package in clang-14 libclang-rt-14-dev; do
        dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
    done
fi
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi

jobs=$(nproc)
case "$mode" in
run)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j"$jobs" --target brindova
    # The icon and the catalogues are looked up relative to the working
    # directory, so the game runs from its own folder.
    cd build/bin
    exec ./brindova
    ;;
test)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j"$jobs"
    ctest --test-dir build --output-on-failure -j"$jobs"
    ;;
sanitize)
    cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBRINDOVA_SANITIZE=ON -DBRINDOVA_BENCHMARKS=OFF
    cmake --build build-sanitize -j"$jobs"
    ASAN_OPTIONS="halt_on_error=1:detect_leaks=1" \
    LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
        ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
    ;;
fuzz)
    cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++-14 \
        -DBRINDOVA_FUZZ=ON -DBRINDOVA_BENCHMARKS=OFF
    cmake --build build-fuzz -j"$jobs" --target fuzz_csvimport fuzz_savedgame
    for target in csvimport:csv savedgame:sud; do
        name=${target%%:*}
        seeds=${target##*:}
        corpus=build-fuzz/corpus/$name
        mkdir -p "$corpus"
        ASAN_OPTIONS="halt_on_error=1:detect_leaks=1" \
        LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0" \
        UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
            build-fuzz/bin/fuzz_$name -max_total_time=60 -print_final_stats=1 \
                -artifact_prefix=build-fuzz/ "$corpus" fuzz/seeds/"$seeds" data/puzzles
    done
    ;;
*)
    echo "usage: $0 [run|test|sanitize|fuzz]" >&2
    exit 2
    ;;
esac
