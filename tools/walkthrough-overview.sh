# Overview ("Tüm Görünüm") steps of the walk-through, sourced by
# tools/walkthrough.sh with the sample open and the graphics window
# maximised at 1600 x 1000. The overview opens at the place the project's
# .INI gives it, in the lower right corner over the plan; its tool bar
# buttons are found by their place in the window (TUM_X0 + k * TUM_STEP).
# `menu`, `shot`, `place`, `at`, MAIN, PENCERE and `project` come from
# walkthrough.sh.
readonly TUM='Tüm Görünüm' TUM_ONCEKI_Y=73
readonly TUM_LEFT=1180 TUM_TOP=560 TUM_WIDTH=400 TUM_HEIGHT=330
readonly TUM_BAR_Y=13 TUM_X0=16 TUM_STEP=25
tum_tool() { at "$TUM" $((TUM_X0 + $1 * TUM_STEP)) "$TUM_BAR_Y" click 1; }
# The first click after the overview had the keyboard may only give it
# back to the main window: the menu is opened, closed and opened again.
tum_previous_view() {
  at "$MAIN" "$GORUNTU" 8 click 1
  sleep 0.8
  xdotool key Escape
  sleep 0.5
  at "$MAIN" "$GORUNTU" 8 click 1
  sleep 0.8
  at "$MAIN" 115 "$TUM_ONCEKI_Y" click 1
  sleep 2
}

# "Paralel &Ekran" of "Ayarlar" ticked or unticked, and the dialog closed with OK.
tum_magnifier_switch() {
  tum_tool 4
  place 'Tüm Görünüm Parametreleri'
  sleep 0.5
  xdotool key alt+e
  sleep 0.3
  xdotool key Return
  sleep 1.5
}

# Where the overview opens, beside the graphics window's own settings.
tum_ini="${project%.kpd5}.INI"
sed -i "s/^\[Window\]\r\$/[Window]\r\nTumWinLeft=$TUM_LEFT\r\nTumWinTop=$TUM_TOP\r\nTumWinWidth=$TUM_WIDTH\r\nTumWinHeight=$TUM_HEIGHT\r/" \
  "$tum_ini"

# "&Tüm Görünüm" in the Pencere menu: the whole sample with the rectangle of
# what the graphics window shows.
menu $PENCERE t
place "$TUM"
shot tum-gorunum-acildi 3
# "Paralel Ekran": switched on in "Ayarlar" and shown with its button, the
# magnifier enlarges the plan around the cursor. A point added to the TIN
# redraws only its part of the plan, and the same part of the enlargement:
# the lens, with the cursor a little beside it, shows the new point; Ctrl+Z
# takes it away from both again. Then the overview picture comes back and
# the magnifier goes off.
tum_magnifier_switch
tum_tool 5
sleep 1
at "$MAIN" "$DUZELTME" 8 click 1
sleep 0.8
xdotool key Escape
sleep 0.5
menu $DUZELTME e
sleep 1.5
at "$MAIN" 604 452 click 1
sleep 2
xdotool key Escape
at "$MAIN" 606 454 sleep 0.3 mousemove_relative -- -8 4
shot tum-gorunum-buyutec-nokta-eklendi 2
added="$out/$(printf '%02d' "$step")-tum-gorunum-buyutec-nokta-eklendi.png"
xdotool key ctrl+z
sleep 1.5
at "$MAIN" 606 454 sleep 0.3 mousemove_relative -- -8 4
shot tum-gorunum-buyutec-geri-alindi 2
plan_crop "$added" "$out/buyutec-eklendi.png"
plan_crop "$out/$(printf '%02d' "$step")-tum-gorunum-buyutec-geri-alindi.png" "$out/buyutec-geri.png"
differ=$(compare -metric AE "$out/buyutec-eklendi.png" "$out/buyutec-geri.png" null: 2>&1 || true)
echo "  büyüteçte nokta eklenmiş ve geri alınmış düzlem arasında farklı piksel sayısı: $differ"
if [ "${differ%% *}" = 0 ]; then
  echo "HATA: büyüteç adımında nokta eklenmedi ya da geri alınmadı" >&2
fi
tum_tool 5
sleep 1
tum_magnifier_switch
# Zooming the plan with the wheel: the rectangle shrinks about the cursor.
at "$MAIN" 600 450 click 4
sleep 1.5
xdotool click 4
shot tum-gorunum-dikdortgen-kuculdu 3
# "Kaydır": the rectangle follows the cursor; a click makes the point under
# it the plan's lower-left corner. The right button ends the tool.
tum_tool 3
at "$TUM" 120 230
shot tum-gorunum-kaydir-araci 1
xdotool click 1
shot tum-gorunum-ile-kaydirildi 4
xdotool click 3
# "Büyüt": two corners in the overview become the plan's view.
tum_tool 2
at "$TUM" 150 200 click 1
sleep 0.5
at "$TUM" 250 120
shot tum-gorunum-buyut-dikdortgeni 1
xdotool click 1
shot tum-gorunum-ile-buyutuldu 4
xdotool click 3
# "Ayarlar": the parameters dialog, put away with Esc.
tum_tool 4
place 'Tüm Görünüm Parametreleri'
shot tum-gorunum-parametreleri 1
xdotool key Escape
sleep 1
# Back to the view the steps began with: "Önceki Görüntü" (the history's
# step back from the zoom and the pan lands on the view before the pan),
# then the wheel out again at the same place.
tum_previous_view
at "$MAIN" 600 450 click 5
sleep 1.5
xdotool click 5
sleep 2
# The menu item again closes the overview.
menu $PENCERE t
shot tum-gorunum-kapandi 3
