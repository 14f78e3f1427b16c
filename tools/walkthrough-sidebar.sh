# Side-bar steps of the walk-through, sourced by tools/walkthrough.sh with the
# sample open, the window at 1600 x 1000 and the side bar at the left with
# "Görüntü" open: its popup hides "Proje" and "Hepsini Göster" brings it
# back (open, at the top); "Kenar Menü Özelleştir" takes "Aç" out of
# "Proje" and puts a separator in, and "Orijinal Durum" gives the design
# back; "Kenar Menü Ayarlar" shows "S&ağda" and "Windows &98" chosen and is
# cancelled. The bar is left as it was found, "Görüntü" open again.
# The menu titles, menu, shot, MAIN, `place` and `at` come from walkthrough.sh.
readonly KENAR_X=55 KENAR_Y=600 KENAR_GORUNTU_Y=865
# Opens the side bar's popup; with "Gizle/Göster" also its submenu.
sidebar_popup() {
  at "$MAIN" $KENAR_X $KENAR_Y click 3
  sleep 0.8
  xdotool key Down
  if [ "${1:-}" = submenu ]; then
    xdotool key Right
    sleep 0.5
  fi
}
sidebar_popup submenu
shot kenar-menu-gizle-goster
# "Proje": the first group after "Hepsini Göster".
xdotool key Down Return
shot kenar-menu-proje-gizlendi 1
sidebar_popup submenu
xdotool key Return
shot kenar-menu-hepsini-goster 1
# "Özelleştir" (after "Ayarlar"): "< Çı&kar" takes the chosen first item
# of "Proje" out, "A&yırıcı" puts a separator after the next.
sidebar_popup
xdotool key Down Down Return
place 'Kenar Menü Özelleştir'
xdotool key alt+k alt+y
shot kenar-menu-ozellestir 1
xdotool key Return
shot kenar-menu-ac-cikti-ayirici-eklendi 1
sidebar_popup
xdotool key Down Down Return
place 'Kenar Menü Özelleştir'
xdotool key alt+o
sleep 0.3
xdotool key Return
shot kenar-menu-orijinal-durum 1
# "Kenar Menü Ayarlar" from the popup's "Ayarlar": "S&ağda" and
# "Windows &98" chosen, then "İptal" (Escape) leaves the bar as it was.
sidebar_popup
xdotool key Down Return
place 'Kenar Menü Ayarlar'
shot kenar-menu-ayarlar 1
xdotool key alt+a alt+9
shot kenar-menu-ayarlar-sagda-98 0.5
xdotool key Escape
# "Görüntü" open again; its title sits low, under the open "Proje".
at "$MAIN" $KENAR_X $KENAR_GORUNTU_Y click 1
shot kenar-menu-goruntu-acik 1
