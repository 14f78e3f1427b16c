# Parameter dialog steps of the walk-through, sourced by tools/walkthrough.sh
# with the sample open. The dialog is driven from the keyboard: Ctrl+Tab
# walks its pages, the captions' letters tick its boxes, Enter is "&OK".
# The "Proje" menu title (PROJE), MAIN, `place` and `at` come from
# walkthrough.sh.

# The dialog's keys wait until it is shown and has the focus: with the point
# numbers on, the redraw before it can take a while.
params_dialog() {
  menu "$PROJE" p
  place PARAMETRELER
  xdotool windowfocus --sync "$PLACE_ID"
  sleep 1.5
}

params_dialog
shot parametreler-ac-kapa
for page in fontlar ayarlar ayarlar-2 renkler bilgi-ve-polyaz logo munhani; do
  xdotool key ctrl+Tab
  shot "parametreler-$page" 0.8
done
# Back on "Aç/Kapa": the sample's point numbers on, confirmed and redrawn.
xdotool key ctrl+Tab alt+n
shot nokta-no-acildi
xdotool key Return
sleep 0.5
at "$MAIN" 600 450 key F5
shot nokta-nolari-cizildi 3
# Their font: "&Nokta->" on "Fontlar" opens the font dialog, which takes a
# serif face, upright ("Book"), at 9 points (its lists in Tab order, each
# finding what is typed); "Ok&&Çiz" draws the numbers in it.
params_dialog
xdotool key ctrl+Tab alt+n
shot nokta-fontu-penceresi 1.5
font_field() {
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  sleep 0.3
}
font_field "DejaVu Serif"
xdotool key Tab
font_field Book
xdotool key Tab
font_field 9
shot nokta-fontu-secildi 1
xdotool key Return
shot nokta-fontu-parametrelerde 1
ok_ciz
shot nokta-nolari-yeni-fontla 3
# And off again, as the later steps expect. A box ticked by its letter
# changes a moment later (an animated click), so Enter waits for it.
params_dialog
xdotool key alt+n
sleep 0.5
xdotool key Return
sleep 0.5
at "$MAIN" 600 450 key F5
shot nokta-nolari-yine-kapali 3

# "Ok&&Çiz" on "Aç/Kapa": traverse points off and drawn at once, then back on.
params_dialog
xdotool key alt+p
shot poligon-kapatiliyor 0.8
ok_ciz
shot poligonlar-kapali-cizildi 3
params_dialog
xdotool key alt+p
ok_ciz
shot poligonlar-yine-acik 3

# A reference project: points in a ring over the sample, triangulated into a
# project of their own beside it, added on "Referans Projeler" and drawn
# beneath the sample; removed again at the end, so the later steps find the
# project as it was.
python3 - "$out/referans-noktalar.txt" <<'PY'
import math, sys
with open(sys.argv[1], "w") as f:
    for k in range(48):
        a = 2 * math.pi * k / 48
        f.write(f"{9001 + k} {4420250 + 250 * math.cos(a):.3f} {480200 + 150 * math.sin(a):.3f} 900\n")
    f.write("9100 4420250 480200 950\n")
PY
"$root/build/bin/varn-cli" triangulate "$out/referans-noktalar.txt" "$out/proje/halka.kpd5" \
  >"$out/referans-uretim.log" 2>&1
menu "$PROJE" r
shot referans-projeler-bos
xdotool key alt+e
shot referans-proje-secimi 2
xdotool type --delay 20 "$out/proje/halka.kpd5"
xdotool key Return
shot referans-proje-eklendi 2
xdotool key Return
shot referans-proje-cizildi 4
# Unticked, it stays listed but is no longer drawn.
menu "$PROJE" r
sleep 1
xdotool key Tab space
shot referans-kapali-isaretlendi 1
xdotool key Return
shot referans-proje-cizilmedi 4

# The pick aperture: 12 pixels on "Ayarlar", then "&Yaklaşım" switches
# picking off and on again; the aperture goes back to 5.
aperture() {
  params_dialog
  xdotool key ctrl+Tab ctrl+Tab alt+a ctrl+a
  xdotool type "$1"
  shot "yaklasim-$1" 0.8
  ok_ciz
  sleep 3
}
aperture 12
# "&Yaklaşım" is the fifth item from the bottom of "Görüntü".
menu "$GORUNTU" Up Up Up Up Up
shot yaklasim-menusu 1
xdotool key Return
sleep 1
menu "$GORUNTU" Up Up Up Up Up Return
aperture 5

# A named view: the current view kept as "GÖRÜNTÜ1", a wheel zoom, and the
# kept view shown again ("İsimli Görüntü" is the fourth item of "Görüntü").
menu "$GORUNTU" Down Down Down Down Return
shot isimli-goruntuler-bos 1.5
xdotool key alt+e
shot isimli-goruntu-adi 1
xdotool key Return
shot isimli-goruntu-eklendi 1
xdotool key Escape
at "$MAIN" 430 460 click 4
shot isimli-goruntuden-once-buyutuldu 3
menu "$GORUNTU" Down Down Down Down Return
sleep 1.5
xdotool key Return
shot isimli-goruntu-geri-geldi 4
# Removed again, with the reference project, so the project is as it was.
menu "$GORUNTU" Down Down Down Down Return
sleep 1.5
xdotool key alt+k
sleep 1
xdotool key Return
sleep 1
xdotool key Escape
menu "$PROJE" r
sleep 1
xdotool key alt+k
sleep 1
xdotool key Return
shot referans-kaldirildi 1
xdotool key Return
sleep 3

# Auto-save every minute: "&Oto.Kayıt Süresi :" on "Ayarlar" (its field
# clicked; Enter there moves on to the next field, so "Ok&&Çiz" confirms)
# set to 1; within the minute the question comes, "Hayır" keeps the project
# as it is, and the interval goes back to 0.
auto_save_minutes() {
  params_dialog
  xdotool key ctrl+Tab ctrl+Tab
  sleep 0.5
  at PARAMETRELER 589 111 click 1 key ctrl+a
  xdotool type "$1"
  shot "oto-kayit-$1-dakika" 0.8
  ok_ciz
  sleep 3
}
auto_save_minutes 1
timeout 90 xdotool search --sync --onlyvisible --name '^Varn2006$' >/dev/null ||
  echo "HATA: oto kayıt sorusu gelmedi" >&2
shot oto-kayit-sorusu 1
xdotool key Escape
sleep 1
auto_save_minutes 0
