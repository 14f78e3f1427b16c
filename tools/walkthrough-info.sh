# "Nokta Ara" and "Bilgi" steps of the walk-through, sourced by
# tools/walkthrough.sh with the sample open at the view of the save,
# triangles hidden and the window maximised at 1600 x 1000. The search
# brings what it finds to the centre of the graphics window (867, 492),
# under the search dialog, where "Bilgi" then points once the dialog is put
# away; the rings beside it mark traverse points. The "Görüntü" menu title
# (GORUNTU), MAIN, `place` and `at` come from walkthrough.sh.
readonly ONCEKI_Y=73 BILGI_Y=365 NOKTA_ARA_Y=409
readonly MERKEZ_X=867 MERKEZ_Y=492

# The redraw the item starts is over before the next click.
gorunum_item() {
  at "$MAIN" "$GORUNTU" 8 click 1
  sleep 0.8
  at "$MAIN" 115 "$1" click 1
  sleep 1.5
}

# The modeless dialog with this caption takes the keys.
dialog_keys() {
  place "$1"
  xdotool windowfocus --sync "$PLACE_ID"
  shift
  xdotool "$@"
}

# The plan as the steps found it, to compare with the view they go back to.
shot bilgi-oncesi 1
info_start="$out/$(printf '%02d' "$step")-bilgi-oncesi.png"
# "Nokta Ara": point 1200 is brought to the centre, enlarged and ringed.
gorunum_item $NOKTA_ARA_Y
place 'Eleman Arama'
shot arama-penceresi 1
dialog_keys "Eleman Arama" type 1200
dialog_keys "Eleman Arama" key Return
shot nokta-1200-bulundu 3
# The search dialog stands over the centre; Esc puts it away.
dialog_keys "Y=.*" key Escape
# "Bilgi" on the point in the centre: its number, coordinates, geographic
# position and elevation; the status-bar question is answered "Hayır".
gorunum_item $BILGI_Y
at "$MAIN" $MERKEZ_X $MERKEZ_Y click 1
place NOKTA
shot bilgi-nokta-1200 1
xdotool key Escape
# A new elevation, written back with "&Değiştir".
dialog_keys NOKTA key alt+z ctrl+a
dialog_keys NOKTA type 930.5
dialog_keys NOKTA key alt+d
shot bilgi-kot-degisti 2
# The right button ends "Bilgi"; Ctrl+Z brings the old elevation back, and
# "Bilgi" shows it again.
at "$MAIN" 700 700 click 3
sleep 1
xdotool key ctrl+z
sleep 1.5
gorunum_item $BILGI_Y
at "$MAIN" $MERKEZ_X $MERKEZ_Y click 1
shot bilgi-eski-kot-geri-geldi 2
xdotool key Escape
at "$MAIN" 700 700 click 3
# A parcel: the search for block 128, parcel 9 brings it to the centre;
# "Bilgi" inside it, away from its lines and texts, shows its area.
gorunum_item $NOKTA_ARA_Y
dialog_keys "Y=.*" key shift+Tab End
dialog_keys "Y=.*" key Tab ctrl+a
dialog_keys "Y=.*" type 128,9
dialog_keys "Y=.*" key Return
shot parsel-bulundu 3
dialog_keys "Y=.*" key Escape
gorunum_item $BILGI_Y
at "$MAIN" $((MERKEZ_X - 90)) $((MERKEZ_Y + 40)) click 1
shot bilgi-parsel 2
xdotool key Escape
at "$MAIN" 700 700 click 3
# Back to the view the steps began with. Each search saved the view it left;
# the previous view steps back from the newest saved one, so one step shows
# the view saved by the first search: the one the steps began with. (A
# second step would wrap round to the newest, the view of point 1200.)
gorunum_item $ONCEKI_Y
shot onceki-goruntu 2
plan_crop "$info_start" "$out/bilgi-once.png"
plan_crop "$out/$(printf '%02d' "$step")-onceki-goruntu.png" "$out/bilgi-sonra.png"
differ=$(compare -metric AE "$out/bilgi-once.png" "$out/bilgi-sonra.png" null: 2>&1 || true)
echo "  bilgi adımlarından önce ve sonra düzlemde farklı piksel sayısı: $differ"
if ! [ "${differ%% *}" -lt 2000 ] 2>/dev/null; then
  echo "HATA: önceki görüntü bilgi adımlarından önceki görüntüye dönmedi" >&2
fi
