#!/usr/bin/env bash
# Installs every Debian package Varn needs to build, test and run.
# Idempotent: only packages that are missing are installed.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config git
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # contour checks: a real elevation model and an established contouring library
  python3-matplotlib
  # GUI, 2D drawing, OpenGL, raster images
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev libglu1-mesa-dev
  qt6-image-formats-plugins
  # triangulation and geodesy
  libcgal-dev libgeographiclib-dev
  # interchange: LandXML, GIS vector formats, elevation rasters (ogrinfo to look at the
  # output; libxml2 is the tests' independent XML parser)
  libgdal-dev libpugixml-dev gdal-bin libxml2-dev
  # stroke fonts the default vector font is generated from
  hershey-fonts-data
  # fuzzing the readers: clang with libFuzzer and the sanitizers
  clang libclang-rt-14-dev llvm
  # display for OpenGL and screenshot tests
  xvfb xauth
  # the editor's walk-through under a virtual display: input, screenshots and
  # where windows are (xwininfo, xprop)
  xdotool imagemagick x11-apps x11-utils
  # a small window manager for the walk-through, so windows get frames and focus as on a desktop
  openbox
  # Qt's own dialogs (open, save, colour, font) in Turkish
  qt6-translations-l10n
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}" >&2
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
