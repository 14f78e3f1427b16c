#!/usr/bin/env bash
# Walks through the editor as a new user would, on a virtual display, and
# keeps a screenshot of every step: start-up on the sample project, the
# Görüntü menu with what is not built yet disabled, wheel
# zoom, cancelling a triangle by a click, spline contours through the
# parameters dialog, saving with its question, the contours exported for GIS
# programs, three TIN edits taken back with Ctrl+Z, layers (switching one off,
# recolouring one, giving it a dashed line type, making another active from the
# layer list, moving fenced lines to another layer and undoing it), finding
# point 1200 and a parcel, "Bilgi" on them with an elevation changed and taken
# back, the symbol library (a slot added and renamed, saved and loaded back, a
# cell library converted, the hatch preview), the parameters dialog, a contour
# run of many levels stopped with Esc (tools/walkthrough-cancel.sh), the 3D
# view, a triangle cancel that redraws only its part of the plan compared with a
# full redraw (tools/walkthrough-redraw.sh), the overview window
# (tools/walkthrough-overview.sh), what a new user tripped over
# (tools/walkthrough-newuser.sh, with the windows closed by Ctrl+F4),
# adding a point, and closing with the questions that follow.
#
#   tools/walkthrough.sh [OUTDIR]      (default: a new /tmp/varn-walkthrough.*)
#   VARN_WALKTHROUGH_PARTS="params 3d" tools/walkthrough.sh   (only those parts)
#
# Needs build/bin/varn, xvfb-run, xdotool, xwininfo, ImageMagick's import and
# openbox (scripts/install-deps.sh). A small window manager runs, as on a
# desktop: windows have frames with their titles, and new windows get the
# focus (VARN_WALKTHROUGH_WM=0 walks without one). The main window's client
# area is 1600 x 1000, its frame at the screen's top-left corner; the screen
# is as large as the frame. Every click is placed in the client area of the
# window it is meant for, found by its title (`at`), so it lands wherever
# the window manager puts a dialog.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$(mktemp -d "${TMPDIR:-/tmp}/varn-walkthrough.XXXXXX")}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

wm="${VARN_WALKTHROUGH_WM:-1}"
if [ -z "${VARN_WALKTHROUGH_DISPLAY:-}" ]; then
  export VARN_WALKTHROUGH_DISPLAY=1
  # Openbox's frame: a 20-pixel title bar, a 1-pixel border and a 5-pixel
  # handle at the bottom.
  screen=1600x1000
  if [ "$wm" = 1 ]; then screen=1602x1025; fi
  exec xvfb-run -a -s "-screen 0 ${screen}x24" "$0" "$out"
fi

if [ "$wm" = 1 ]; then
  # Its own settings file, so a user's openbox settings change nothing: the
  # defaults give frames, click to focus and the focus to new windows.
  openbox --config-file /etc/xdg/openbox/rc.xml >"$out/openbox.log" 2>&1 &
  timeout 10 sh -c 'until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window; do sleep 0.2; done'
fi

project="$out/proje/ornek_arazi.kpd5"
mkdir -p "$out/proje" "$out/ayarlar"
cp "$root"/data/sample/ornek_arazi.* "$out/proje/"
# The program's data files in a copy of their own: the symbol steps save
# libraries there.
mkdir -p "$out/veri"
cp -r "$root"/data/. "$out/veri/"
export VARN_DATA_DIR="$out/veri"
cp "$root/tests/data/cel/hucreler.cel" "$out/"
# Main window at the full screen, the sample's program settings (their
# [Ucgen] section last) with the boundary hidden, so a click cancels a
# triangle instead of asking about the inside of the boundary; the overview
# not opened with the project, so that it covers none of the places the
# steps click (its own part opens and closes it).
{
  printf '[Window]\r\nMDIWinState=0\r\nMDIWinLeft=0\r\nMDIWinTop=0\r\nMDIWinWidth=1600\r\nMDIWinHeight=1000\r\nTumGorunum=0\r\n'
  cat "$root/data/sample/Varn56.ini"
  printf 'Sinir=0\r\n'
} >"$out/ayarlar/Varn56.ini"
# The graphics window maximised inside the main window.
printf '[Window]\r\nGRFWinState=2\r\n' >"$out/proje/ornek_arazi.INI"

step=0
shot() {
  step=$((step + 1))
  sleep "${2:-1.5}"
  import -window root "$out/$(printf '%02d' "$step")-$1.png"
  echo "  $(printf '%02d' "$step")-$1.png"
}
# A window that did not come: its picture, and the walk ends.
lost() {
  shot "pencere-yok" 0
  echo "HATA: \"$1\" penceresi görünmedi" >&2
  kill "$varn" 2>/dev/null || true
  exit 1
}
# Where a window's client area is on the screen: PLACE_ID, LEFT, TOP, WIDTH
# and HEIGHT of the window with this id, or of the window shown last whose
# whole title matches this regular expression, waited for up to PLACE_WAIT
# seconds (30 unless set). The search is asked again until it answers, since
# it fails when a window goes while it looks (the splash window, a message).
# xwininfo gives the place: with a window manager xdotool counts the frame in
# twice.
place() {
  local deadline=$((SECONDS + ${PLACE_WAIT:-30}))
  PLACE_ID=$1
  if ! [[ $PLACE_ID =~ ^[0-9]+$ ]]; then
    until PLACE_ID=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1)
      [ -n "$PLACE_ID" ] || [ "$SECONDS" -ge "$deadline" ]; do
      sleep 0.3
    done
  fi
  WIDTH=""
  if [ -n "$PLACE_ID" ]; then
    read -r LEFT TOP WIDTH HEIGHT < <(xwininfo -id "$PLACE_ID" 2>/dev/null | awk '
      /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
      /^  Width/ { w = $2 } /^  Height/ { h = $2 } END { print x, y, w, h }')
  fi
  if [ -z "$WIDTH" ]; then lost "$1"; fi
}
# `at WINDOW DX DY COMMAND...`: the mouse DX, DY pixels into the client area
# of WINDOW (as `place` finds it; a negative offset counts back from the
# right or bottom edge), then the xdotool commands that follow (click 1,
# key Return, ...) there.
at() {
  local dx=$2 dy=$3
  place "$1"
  shift 3
  if [ "$dx" -lt 0 ]; then dx=$((WIDTH + dx)); fi
  if [ "$dy" -lt 0 ]; then dy=$((HEIGHT + dy)); fi
  xdotool mousemove $((LEFT + dx)) $((TOP + dy)) "$@"
}
# The main window, whose title names the active graphics window while that
# is maximised.
readonly MAIN='Varn 2006( - .*)?'
# Opens a main-menu title by its place on the menu bar and types an item's
# accelerator (or the keys given).
menu() {
  at "$MAIN" "$1" 8 click 1
  sleep 0.8
  shift
  xdotool key "$@"
}
readonly PROJE=40 GORUNTU=95 DUZELTME=162 UCGEN=225 MUNHANI=283 PENCERE=347
# "Ok&&Çiz" of the parameters dialog: the middle one of the three buttons at
# its lower right.
ok_ciz() { at PARAMETRELER -138 -21 click 1; }
# The graphics window only, from a screenshot: the status bar shows the
# cursor and the last prompt.
plan_crop() {
  place "$MAIN"
  convert "$1" -crop "1430x930+$((LEFT + 168))+$((TOP + 22))" +repage "$2"
}
# After the fourth wheel zoom: a triangle to cancel, two points whose edge is
# forced through the triangles between them, and a place for a new point.
readonly IPTAL_X=806 IPTAL_Y=357
readonly KENAR_A_X=810 KENAR_A_Y=367 KENAR_B_X=856 KENAR_B_Y=379
readonly EKLE_X=820 EKLE_Y=400

# The per-user settings (side bar, menus) in the walk-through's own folder
# too, so one walk leaves nothing behind for the next.
VARN_CONFIG_DIR="$out/ayarlar" XDG_CONFIG_HOME="$out/ayarlar/kullanici" "$root/build/bin/varn" "$project" \
  >"$out/varn.log" 2>&1 &
varn=$!
echo "Varn çalışıyor (pid $varn), resimler: $out"

PLACE_WAIT=120 place "$MAIN"
echo "  ana pencere: ${WIDTH}x${HEIGHT}, yeri $LEFT,$TOP"
if [ "$WIDTH" != 1600 ] || [ "$HEIGHT" != 1000 ]; then
  echo "HATA: ana pencerenin iç alanı 1600x1000 değil" >&2
fi
shot baslangic-cizildi 7
# The steps below were laid out on the view of the project limits, which
# "&Tüm Görüntü" of the popup menu gives.
at "$MAIN" 700 500 click 3
sleep 0.8
xdotool key t
sleep 3
# The Görüntü menu: what has no command yet (3D) is shown but cannot be
# chosen, like its side-bar picture.
at "$MAIN" "$GORUNTU" 8 click 1
shot goruntu-menusu-yapilmayanlar-kapali
xdotool key Escape
at "$MAIN" 430 460 click 4
sleep 1.5
xdotool click 4
shot tekerlek-ile-buyutuldu 2.5
menu $UCGEN Down Return
shot ucgen-iptal-komutu
at "$MAIN" 760 346 click 1
shot ucgen-iptal-edildi 2
xdotool key Escape
menu $MUNHANI s
shot munhani-parametreleri
ok_ciz
shot spline-munhaniler-cizildi 10
# Triangles off, so the contours show on their own.
at "$MAIN" 430 460 key u
shot ucgenler-kapali 3
menu $PROJE k
shot kayit-sorusu
xdotool key Return
shot kaydedildi 2
# The contours for GIS programs, through "Dışa Aktar" at the end of the
# "Proje" menu (after "İçe Aktar"); the file dialog takes the name typed.
menu $PROJE Up Up Right
shot disa-aktar-menusu
xdotool key Down Return
place 'Münhaniler CBS İçin Kaydet'
shot cbs-kayit-penceresi 1
xdotool type --delay 20 "$out/munhaniler.gpkg"
xdotool key Return
shot cbs-yazildi 3
xdotool key Return
at "$MAIN" 600 450 click 4
sleep 1.5
xdotool click 4
shot daha-da-buyutuldu 2.5
# Three TIN edits, each one undo step: a triangle cancelled, an edge swapped
# (two points picked, Esc, "Evet"), a point added; three Ctrl+Z give back the
# picture before them, which is compared with it.
at "$MAIN" 600 450 key u
shot ucgenler-yeniden-acik 3
before_edits="$out/$(printf '%02d' "$step")-ucgenler-yeniden-acik.png"
menu $UCGEN Down Return
at "$MAIN" $IPTAL_X $IPTAL_Y click 1
sleep 1
xdotool key Escape
shot geri-al-1-ucgen-iptal 2
menu $UCGEN d Return
at "$MAIN" $KENAR_A_X $KENAR_A_Y click 1
sleep 0.8
at "$MAIN" $KENAR_B_X $KENAR_B_Y click 1
sleep 0.8
xdotool key Escape
shot geri-al-2-kenar-onayi
xdotool key Return
sleep 1
xdotool key Escape
shot geri-al-2-kenar-degisti 2
menu $DUZELTME e
at "$MAIN" $EKLE_X $EKLE_Y click 1
sleep 1
xdotool key Escape
shot geri-al-3-nokta-eklendi 2
at "$MAIN" 600 450
for _ in 1 2 3; do
  xdotool key ctrl+z
  sleep 1.5
done
shot geri-al-4-uc-kez-geri-alindi 3
plan_crop "$before_edits" "$out/kiyas-once.png"
plan_crop "$out/$(printf '%02d' "$step")-geri-al-4-uc-kez-geri-alindi.png" "$out/kiyas-sonra.png"
differ=$(compare -metric AE "$out/kiyas-once.png" "$out/kiyas-sonra.png" null: 2>&1 || true)
echo "  geri almadan sonra düzlemde farklı piksel sayısı: $differ"
xdotool key u
# Back to the view of the save, where the layer steps have their places.
at "$MAIN" 600 450 click 5
sleep 1.5
xdotool click 5
sleep 2
# VARN_WALKTHROUGH_PARTS="info 3d" walks only those parts after the common
# steps (default: all but "redraw", in this order); the later clicks assume
# the parts before them left the editor as they found it. "redraw" (a
# partial redraw compared with a full one) runs only when asked for: after
# the layer steps' fence its menu keys reach another item of "Üçgen".
for part in ${VARN_WALKTHROUGH_PARTS:-layers info symbols params cancel 3d overview sidebar newuser}; do
  # shellcheck source=/dev/null
  source "$root/tools/walkthrough-$part.sh"
done
# A point added to the TIN: closing now asks first whether to save, and,
# with "Hayır", warns that the triangles will refer to a point the project
# file lacks; "Evet" there closes at once.
menu $DUZELTME e
shot nokta-ekle-komutu
at "$MAIN" 604 452 click 1
shot nokta-eklendi 2
xdotool key Escape
# The "P&encere" menu lists the one graphics window left.
at "$MAIN" "$PENCERE" 8 click 1
shot kapanistan-once-pencere-menusu 1
xdotool key Escape
echo "  kapanıştan önce açık pencereler:" \
  "$(for id in $(xdotool search --onlyvisible --name .); do
    printf '"%s" ' "$(xdotool getwindowname "$id")"
  done)"
# "Çıkış": up past "İçe Aktar" and "Dışa Aktar" ("Son Açılanlar" is empty).
menu $PROJE Up Up Up Return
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
# The main window's place is kept as the frame's, so it opens where it was.
echo "Varn kapandı; ana pencerenin kayıtlı yeri:" \
  "$(grep -a -E '^MDIWin(Left|Top)=' "$out/ayarlar/Varn56.ini" | tr -d '\r' | tr '\n' ' ')"
echo "Proje dosyaları:"
ls -l "$out/proje"
