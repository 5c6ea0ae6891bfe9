#!/usr/bin/env bash
# Checks the C++ formatting, and the QML of a built tree.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/${PRESET:-release}

mapfile -t sources < <(find src tests bench cmake -name '*.cpp' -o -name '*.h' 2>/dev/null)
clang-format --dry-run --Werror "${sources[@]}"

find src -name '*.qml' -printf "$build/qml/JuboLark/%f\n" | xargs -P "$(nproc)" -n 40 /usr/lib/qt6/bin/qmllint -I "$build/qml"
echo "Lint passed"
