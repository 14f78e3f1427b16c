#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor on a copy of the
# sample project. Without a display it runs the batch job instead: the
# sample's contours and a picture of its plan view.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build

# The sample under data/ stays as shipped: everything works on a copy.
work="$(mktemp -d "${TMPDIR:-/tmp}/varn-ornek.XXXXXX")"
cp data/sample/ornek_arazi.* "$work"/
project="$work/ornek_arazi.kpd5"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Varn 2006: $project"
  # Settings of this run stay beside the copy unless the user has their own.
  export VARN_CONFIG_DIR="${VARN_CONFIG_DIR:-$work/ayarlar}"
  mkdir -p "$VARN_CONFIG_DIR"
  # The sample's program settings (triangles in a dark grey under the
  # contours) for a first run; later runs keep what the user chose.
  [ -e "$VARN_CONFIG_DIR/Varn56.ini" ] || cp data/sample/Varn56.ini "$VARN_CONFIG_DIR/"
  exec build/bin/varn "$project"
fi

echo "Ekran yok: toplu iş çalışıyor."
build/bin/varn-cli --version
build/bin/varn-cli info "$project"
echo
build/bin/varn-cli contours "$project" --method spline
build/bin/varn-cli render "$project" "$work/ornek_arazi.png" --size 1600x1000
echo
echo "Sonuçlar:"
echo "  proje kopyası   $project"
echo "  münhani dosyası $work/ornek_arazi.MUN5"
echo "  resim           $work/ornek_arazi.png"
