# Layer steps of the walk-through, sourced by tools/walkthrough.sh with the
# sample open, triangles hidden and the window maximised at 1600 x 1000.
# Places in the layer dialog ("TABAKA") are its own: row k's centre is 20
# pixels lower than row k - 1's.
# The "Görüntü" menu title (GORUNTU), MAIN and `at` come from walkthrough.sh.
readonly TABAKA_Y=275 TABAKA_DEGISTIR_Y=297 TABAKA_LISTESI_Y=319
row_y() { echo $((38 + ($1 - 1) * 20)); }
readonly COL_RENK=205 COL_CIZGI=302 KAPA_FIELD_X=388 LIST_FIELD_Y=382
readonly OK_CIZ_TABAKA_X=394 OK_TABAKA_Y=437

menu_item() {
  at "$MAIN" "$GORUNTU" 8 click 1
  sleep 0.8
  at "$MAIN" 115 "$1" click 1
}

# Layer 2 ("YOL") off through the list field, layer 4 ("ÇİT") recoloured and
# dashed, then drawn.
menu_item $TABAKA_Y
place TABAKA
shot tabaka-penceresi 1
at TABAKA $KAPA_FIELD_X $LIST_FIELD_Y click 1 type 2
xdotool key Return
shot yol-kapatildi
at TABAKA $COL_RENK "$(row_y 4)" click --repeat 2 --delay 80 1
place 'Renk Seç'
shot renk-penceresi 1
# The colour dialog's "HTML" field takes the new colour: orange.
at 'Renk Seç' 421 346 click --repeat 3 --delay 60 1 type '#ff8000'
xdotool key Return
shot cit-turuncu
at TABAKA $COL_CIZGI "$(row_y 4)" click --repeat 2 --delay 80 1
place 'Çizgi Tipi'
shot cizgi-tipleri 1
# Line type 1, the dashed line, picked from the panel; then "Ok&&Çiz".
at 'Çizgi Tipi' 144 96 click 1
shot cit-kesikli
at TABAKA $OK_CIZ_TABAKA_X $OK_TABAKA_Y click 1
shot yol-gitti-cit-turuncu 4
# Line types are fitted to each segment, so the dashes show closer in; the
# wheel brings the view back after.
at "$MAIN" 700 420
for _ in 1 2 3 4 5 6 7 8; do xdotool click 4; sleep 1; done
shot cit-kesikli-yakindan 2.5
for _ in 1 2 3 4 5 6 7 8; do xdotool click 5; sleep 1; done
sleep 1.5
# The layer list, titled by the active layer: a right click makes "DERE" (5)
# the active layer.
menu_item $TABAKA_LISTESI_Y
place TABAKA1
shot tabaka-listesi 1
at TABAKA1 78 108 click 3
shot dere-aktif
menu_item 453
shot cit-menusu
at "$MAIN" 298 475 click 1
sleep 1
at "$MAIN" 380 403 click 1
sleep 0.5
at "$MAIN" 484 645 click 1
shot cit-cizildi 2
xdotool key Escape
# "Tabaka &Değiştir": lines of "DERE" (5) inside the fence go to "ÇİT" (4).
menu_item $TABAKA_DEGISTIR_Y
place 'Tabaka Değiştirme'
shot tabaka-degistir-penceresi 1
# Enter in a layer field checks the number and moves on to the next field.
xdotool key alt+h alt+e
xdotool type 5
xdotool key Return
xdotool type 4
xdotool key Return
shot tabaka-degistir-dolduruldu 1
xdotool key space
shot dere-citin-icinde-cit-tabakasinda 4
at "$MAIN" 700 700 key ctrl+z
shot geri-alindi 4
# "Y&eni" asks for the name of a new layer under the title "Yeni Tabaka";
# the new row is shown, and "İptal" (Esc) leaves the table as it was.
menu_item $TABAKA_Y
place TABAKA
xdotool key alt+e
place 'Yeni Tabaka'
shot yeni-tabaka-sorusu 1
echo "  yeni tabaka sorusunun başlığı: $(xdotool getwindowname "$PLACE_ID")"
xdotool type --delay 20 "KANAL"
xdotool key Return
shot yeni-tabaka-eklendi 1.5
xdotool key Escape
sleep 1.5
