#!/usr/bin/env bash
# Opens another window on the development server that `make run` started, whatever its port. The window keeps
# its data in a folder of its own, so that it stays signed in as another player.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/local-server.sh

if ! address=$(running_server); then
    echo "No development server is running. Start one with make run, then make second-player beside it" >&2
    exit 1
fi
point_app_at "$address"
export XDG_DATA_HOME=$PWD/build/second-player
exec build/release/jubolark "$@"
