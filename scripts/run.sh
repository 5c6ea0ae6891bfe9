#!/usr/bin/env bash
# Starts the development server, runs the app against it, and stops the server when the app ends.
set -euo pipefail
cd "$(dirname "$0")/.."

exec {output}< <(exec node devserver)
server=$!
overrides=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; rm -rf "$overrides"' EXIT

if ! read -r -u "$output" ready; then
    echo "The development server did not start. Is port ${PORT:-3000} taken? Choose another with PORT=3001 make run" >&2
    exit 1
fi
echo "Development server $ready"
cat <&"$output" &

# The app's built-in record names port 3000.
if [[ -n ${PORT:-} && -z ${JUBOLARK_ASSETS:-} ]]; then
    mkdir "$overrides/environments"
    sed "s|http://127.0.0.1:3000|${ready##* }|" assets/environments/LOCAL.json >"$overrides/environments/LOCAL.json"
    export JUBOLARK_ASSETS=$overrides
fi
build/release/jubolark "$@"
