#!/usr/bin/env bash
# Starts the development server, runs the app against it, and stops the server when the app ends.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/local-server.sh

exec {output}< <(exec node devserver)
server=$!
# The server may have stopped before the app: that is no failure of the run.
trap 'kill "$server" 2>/dev/null || true; rm -f "$ServerAddressFile"' EXIT

if ! read -r -u "$output" ready; then
    echo "The development server did not start. Is port ${PORT:-3000} taken? Choose another with PORT=3001 make run" >&2
    exit 1
fi
echo "Development server $ready"
cat <&"$output" &

address=${ready##* }
mkdir -p build
echo "$address" >"$ServerAddressFile"
point_app_at "$address"
build/release/jubolark "$@"
