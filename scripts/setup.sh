#!/usr/bin/env bash
# Installs what is missing of packages.txt, and the development server's npm packages.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
for package in $(grep -v '^#' scripts/packages.txt); do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
# Node.js may well come from elsewhere than Debian.
command -v npm >/dev/null || missing+=(nodejs npm)

if ((${#missing[@]})); then
    sudo=()
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[[ devserver/node_modules/.package-lock.json -nt devserver/package-lock.json ]] || npm ci --prefix devserver
