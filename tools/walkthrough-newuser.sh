# What a new user tripped over, sourced by tools/walkthrough.sh with the
# sample open, triangles hidden and the graphics window maximised at
# 1600 x 1000: the right-button menu and its switch, the prompt of a picking
# command after its redraw, the number box with its prompt, cascading, the
# window list, Ctrl+F4 and the whole plan after a resize.
# The menu titles, `menu`, `shot`, `at` and MAIN come from walkthrough.sh.

# The popup of an idle window, then a dynamic pan ended with the right
# button: the click ends the pan and opens nothing.
at "$MAIN" 700 500 click 3
shot sag-tus-menusu
xdotool key Escape
xdotool click 3
sleep 0.8
xdotool key n
sleep 1
xdotool click 3
shot dinamik-islem-sag-tusla-bitti-menu-yok 2
xdotool key Escape
# "Nokta Ekle": its prompt stays after the click that adds a point and its
# redraw, and after choosing the item again (the point goes with the undo
# steps below).
menu $DUZELTME e
at "$MAIN" 700 500 click 1
shot nokta-ekle-istemi-tiklamadan-sonra-duruyor 2
menu $DUZELTME e
shot nokta-ekle-yeniden-secildi-istem-duruyor
xdotool key Escape
# Alt+Z: the number box shows its prompt above its field.
at "$MAIN" 700 500 key alt+z
shot sayi-kutusu-istemi-gosteriyor
xdotool key Escape
# Ctrl+Z with nothing more to take back says so.
for _ in 1 2 3 4 5 6; do
  xdotool key ctrl+z
  sleep 0.5
done
shot geri-alinacak-islem-yok 2
xdotool key ctrl+shift+z
sleep 1
# "&Yeni" twice, "&Basamakla": three large windows stepped down; the
# "P&encere" menu lists them; "Y&atay Döşe" after closing the two new ones
# gives the first window the whole area, drawn whole at once.
menu $PENCERE y
sleep 2
menu $PENCERE y
sleep 2
menu $PENCERE b
shot basamakla-uc-pencere 4
at "$MAIN" $PENCERE 8 click 1
shot pencere-menusu-acik-pencereler 1
xdotool key Escape
# Ctrl+F4 closes the active window, the third; the first becomes active,
# and the second, chosen from the window list, is closed the same way. On
# the first, which stays with the project, Ctrl+F4 says so.
at "$MAIN" 700 500 key ctrl+F4
shot ctrl-f4-ucuncu-pencere-kapandi 1.5
menu $PENCERE 2
sleep 1
xdotool key ctrl+F4
sleep 1.5
xdotool key ctrl+F4
shot ctrl-f4-ilk-pencere-kalir 1.5
menu $PENCERE a
shot yatay-dose-tum-plan-cizildi 4
# Rubber bands follow the cursor: "Dörtgen Çit" from its first corner,
# "Çit Ötele" with the whole fence, "Çember Çit" from its centre; F3 shows its
# rectangle plainly; a selection band leaves nothing behind when released.
readonly CIT_MENU_Y=453 DORTGEN_Y=475 CEMBER_Y=497 OTELE_Y=541
cit_item() {
  at "$MAIN" "$GORUNTU" 8 click 1
  sleep 0.8
  at "$MAIN" 115 $CIT_MENU_Y click 1
  sleep 0.6
  at "$MAIN" 298 "$1" click 1
  sleep 1
}
cit_item $DORTGEN_Y
at "$MAIN" 520 380 click 1
sleep 0.6
at "$MAIN" 760 560
shot dortgen-cit-lastik-bant
xdotool click 1
shot dortgen-cit-bitti 2
cit_item $OTELE_Y
at "$MAIN" 900 420
shot cit-otele-lastik-bant
xdotool key Escape
sleep 1
cit_item $CEMBER_Y
at "$MAIN" 1000 600 click 1
sleep 0.6
at "$MAIN" 1090 640
shot cember-cit-lastik-bant
xdotool key Escape
sleep 1
at "$MAIN" 600 300 key F3
sleep 0.8
xdotool click 1
sleep 0.5
at "$MAIN" 800 450
shot f3-dikdortgeni
xdotool key Escape
sleep 1
at "$MAIN" 400 300 mousedown 1
sleep 0.3
at "$MAIN" 500 380
sleep 0.3
at "$MAIN" 620 460
shot secim-bandi-surukleniyor 0.8
xdotool mouseup 1
shot secim-bandi-birakildi-iz-yok 1.5
xdotool key Escape
