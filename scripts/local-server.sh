# shellcheck shell=bash
# What `run.sh` and `second-player.sh` share: where the running development server is, and pointing the app at it.
# Sourced, not run.

# Holds the address of the server that `run.sh` started, while it runs.
readonly ServerAddressFile=build/devserver-address

# Prints that address, and fails when no server answers there.
running_server() {
    local address
    address=$(cat "$ServerAddressFile" 2>/dev/null) || return 1
    local port=${address##*:}
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && echo "$address"
}

# The app's built-in record names port 3000. For another address, it reads an edited copy of that record.
point_app_at() {
    local address=$1 overrides=build/local-assets
    [[ $address == http://127.0.0.1:3000 || -n ${JUBOLARK_ASSETS:-} ]] && return 0
    mkdir -p "$overrides/environments"
    sed "s|http://127.0.0.1:3000|$address|" assets/environments/LOCAL.json >"$overrides/environments/LOCAL.json"
    export JUBOLARK_ASSETS=$PWD/$overrides
}
