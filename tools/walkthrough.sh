#!/usr/bin/env bash
# Walks through the editor as a new user would, on a virtual display, and
# keeps a screenshot of every step: start-up on the sample project, the
# Görüntü menu with what is not built yet disabled, wheel
# zoom, cancelling a triangle by a click, spline contours through the
# parameters dialog, saving with its question, adding a point, and closing
# with the questions that follow.
#
#   tools/walkthrough.sh [OUTDIR]      (default: a new /tmp/varn-walkthrough.*)
#
# Needs build/bin/varn, xvfb-run, xdotool and ImageMagick's import
# (scripts/install-deps.sh). The main window is placed at 1600 x 1000 through
# its settings file, so the menu titles and the dialog buttons sit where the
# clicks below expect them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$(mktemp -d "${TMPDIR:-/tmp}/varn-walkthrough.XXXXXX")}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

if [ -z "${VARN_WALKTHROUGH_DISPLAY:-}" ]; then
  export VARN_WALKTHROUGH_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$out"
fi

project="$out/proje/ornek_arazi.kpd5"
mkdir -p "$out/proje" "$out/ayarlar"
cp "$root"/data/sample/ornek_arazi.* "$out/proje/"
# Main window at the full screen; the boundary hidden, so a click cancels a
# triangle instead of asking about the inside of the boundary.
printf '[Window]\r\nMDIWinState=0\r\nMDIWinLeft=0\r\nMDIWinTop=0\r\nMDIWinWidth=1600\r\nMDIWinHeight=1000\r\n[Ucgen]\r\nSinir=0\r\n' \
  >"$out/ayarlar/Varn56.ini"
# The graphics window maximised inside the main window.
printf '[Window]\r\nGRFWinState=2\r\n' >"$out/proje/ornek_arazi.INI"

step=0
shot() {
  step=$((step + 1))
  sleep "${2:-1.5}"
  import -window root "$out/$(printf '%02d' "$step")-$1.png"
  echo "  $(printf '%02d' "$step")-$1.png"
}
# Opens a main-menu title by its place on the menu bar and types an item's
# accelerator (or the keys given).
menu() {
  xdotool mousemove "$1" 8 click 1
  sleep 0.8
  shift
  xdotool key "$@"
}
readonly PROJE=40 GORUNTU=95 DUZELTME=162 UCGEN=225 MUNHANI=283
readonly OK_CIZ_X=815 OK_CIZ_Y=567

VARN_CONFIG_DIR="$out/ayarlar" "$root/build/bin/varn" "$project" >"$out/varn.log" 2>&1 &
varn=$!
echo "Varn çalışıyor (pid $varn), resimler: $out"

shot baslangic-cizildi 7
# The Görüntü menu: what has no command yet (layer change, information,
# point search, 3D) is shown but cannot be chosen, like its side-bar picture.
xdotool mousemove "$GORUNTU" 8 click 1
shot goruntu-menusu-yapilmayanlar-kapali
xdotool key Escape
xdotool mousemove 430 460
xdotool click 4
sleep 1.5
xdotool click 4
shot tekerlek-ile-buyutuldu 2.5
menu $UCGEN Down Return
shot ucgen-iptal-komutu
xdotool mousemove 760 346 click 1
shot ucgen-iptal-edildi 2
xdotool key Escape
menu $MUNHANI s
shot munhani-parametreleri
xdotool mousemove $OK_CIZ_X $OK_CIZ_Y click 1
shot spline-munhaniler-cizildi 10
# Triangles off, so the contours show on their own.
xdotool mousemove 430 460 key u
shot ucgenler-kapali 3
menu $PROJE k
shot kayit-sorusu
xdotool key Return
shot kaydedildi 2
# A point added to the TIN: closing now asks first whether to save, and,
# with "Hayır", warns that the triangles will refer to a point the project
# file lacks; "Evet" there closes at once.
xdotool mousemove 600 450 click 4
sleep 1.5
xdotool click 4
shot daha-da-buyutuldu 2.5
menu $DUZELTME e
shot nokta-ekle-komutu
xdotool mousemove 604 452 click 1
shot nokta-eklendi 2
xdotool key Escape
menu $PROJE Up Return
shot kapanis-kayit-sorusu
xdotool key Escape
shot kapanis-yeni-nokta-sorusu
xdotool key Return
for _ in $(seq 20); do
  kill -0 "$varn" 2>/dev/null || break
  sleep 0.5
done
if kill -0 "$varn" 2>/dev/null; then
  shot kapanmadi 0
  echo "HATA: Varn kapanmadı" >&2
  kill "$varn"
  exit 1
fi
echo "Varn kapandı. Proje dosyaları:"
ls -l "$out/proje"
