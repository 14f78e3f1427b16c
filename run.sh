#!/usr/bin/env bash
# Installs what is missing, builds, and runs the program's main job.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build

build/bin/varn-cli --version
echo
echo "Örnek proje:"
sample="$(mktemp -d)"
trap 'rm -rf "$sample"' EXIT
cp data/sample/ornek_arazi.* "$sample"/
build/bin/varn-cli info "$sample/ornek_arazi.kpd5"
echo
echo "Komutlar:"
build/bin/varn-cli commands
