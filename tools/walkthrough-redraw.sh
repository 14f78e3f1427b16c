# Partial redraw steps of the walk-through, sourced by tools/walkthrough.sh
# with the sample open, triangles hidden and the window maximised at
# 1600 x 1000. A triangle cancelled by a click redraws only the part of the
# plan around it; a full redraw (F5) right after must leave the same picture,
# which is compared pixel by pixel. Ctrl+Z takes the cancel back and the
# triangles are hidden again, as the part found them.
readonly KISMI_X=700 KISMI_Y=380

at "$MAIN" 600 450 key u
shot kismi-ucgenler-acik 3
menu $UCGEN Down Return
at "$MAIN" $KISMI_X $KISMI_Y click 1
sleep 1
xdotool key Escape
shot kismi-ucgen-iptal-cizildi 2
partial_shot="$out/$(printf '%02d' "$step")-kismi-ucgen-iptal-cizildi.png"
at "$MAIN" 600 450 key F5
shot kismi-tam-cizim 3
plan_crop "$partial_shot" "$out/kismi-once.png"
plan_crop "$out/$(printf '%02d' "$step")-kismi-tam-cizim.png" "$out/kismi-sonra.png"
differ=$(compare -metric AE "$out/kismi-once.png" "$out/kismi-sonra.png" null: 2>&1 || true)
echo "  kısmi çizim ile tam çizim arasında farklı piksel sayısı: $differ"
xdotool key ctrl+z
sleep 1.5
xdotool key u
shot kismi-geri-alindi 3
