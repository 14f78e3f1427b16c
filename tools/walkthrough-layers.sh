# Layer steps of the walk-through, sourced by tools/walkthrough.sh with the
# sample open, triangles hidden and the window maximised at 1600 x 1000.
# The layer dialog opens centred, so its cells sit at fixed places: row k's
# centre is 20 pixels lower than row k - 1's.
# The "Görüntü" menu title (GORUNTU) is placed by walkthrough.sh.
readonly TABAKA_Y=275 TABAKA_DEGISTIR_Y=297 TABAKA_LISTESI_Y=319
row_y() { echo $((268 + ($1 - 1) * 20)); }
readonly COL_RENK=729 COL_CIZGI=826 KAPA_FIELD_X=912 LIST_FIELD_Y=612
readonly OK_CIZ_TABAKA_X=918 OK_TABAKA_Y=667

menu_item() {
  xdotool mousemove "$GORUNTU" 8 click 1
  sleep 0.8
  xdotool mousemove 115 "$1" click 1
}

# Layer 2 ("YOL") off through the list field, layer 4 ("ÇİT") recoloured and
# dashed, then drawn.
menu_item $TABAKA_Y
shot tabaka-penceresi
xdotool mousemove $KAPA_FIELD_X $LIST_FIELD_Y click 1 type 2
xdotool key Return
shot yol-kapatildi
xdotool mousemove $COL_RENK "$(row_y 4)" click --repeat 2 --delay 80 1
shot renk-penceresi 2
# The colour dialog's "HTML" field takes the new colour: orange.
xdotool mousemove 945 604 click --repeat 3 --delay 60 1 type '#ff8000'
xdotool key Return
shot cit-turuncu
xdotool mousemove $COL_CIZGI "$(row_y 4)" click --repeat 2 --delay 80 1
shot cizgi-tipleri 2
# Line type 1, the dashed line, picked from the panel; then "Ok&&Çiz".
xdotool mousemove 795 387 click 1
shot cit-kesikli
xdotool mousemove $OK_CIZ_TABAKA_X $OK_TABAKA_Y click 1
shot yol-gitti-cit-turuncu 4
# Line types are fitted to each segment, so the dashes show closer in; the
# wheel brings the view back after.
xdotool mousemove 700 420
for _ in 1 2 3 4 5 6 7 8; do xdotool click 4; sleep 1; done
shot cit-kesikli-yakindan 2.5
for _ in 1 2 3 4 5 6 7 8; do xdotool click 5; sleep 1; done
sleep 1.5
# The layer list: a right click makes "DERE" (5) the active layer.
menu_item $TABAKA_LISTESI_Y
shot tabaka-listesi
xdotool mousemove 1538 168 click 3
shot dere-aktif
menu_item 453
shot cit-menusu
xdotool mousemove 298 475 click 1
sleep 1
xdotool mousemove 380 403 click 1
sleep 0.5
xdotool mousemove 484 645 click 1
shot cit-cizildi 2
xdotool key Escape
# "Tabaka &Değiştir": lines of "DERE" (5) inside the fence go to "ÇİT" (4).
menu_item $TABAKA_DEGISTIR_Y
shot tabaka-degistir-penceresi
# Enter in a layer field checks the number and moves on to the next field.
xdotool key alt+h alt+e
xdotool type 5
xdotool key Return
xdotool type 4
xdotool key Return
shot tabaka-degistir-dolduruldu 1
xdotool key space
shot dere-citin-icinde-cit-tabakasinda 4
xdotool mousemove 700 700 key ctrl+z
shot geri-alindi 4
# "Y&eni" asks for the name of a new layer under the title "Yeni Tabaka";
# the new row is shown, and "İptal" (Esc) leaves the table as it was.
menu_item $TABAKA_Y
sleep 1
xdotool key alt+e
shot yeni-tabaka-sorusu 1.5
echo "  yeni tabaka sorusunun başlığı: $(xdotool getwindowname \
  "$(xdotool search --onlyvisible --name '^Yeni Tabaka$' | head -1)")"
xdotool type --delay 20 "KANAL"
xdotool key Return
shot yeni-tabaka-eklendi 1.5
xdotool key Escape
sleep 1.5
