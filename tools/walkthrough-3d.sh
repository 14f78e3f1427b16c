# 3D steps of the walk-through, sourced by tools/walkthrough.sh with the
# sample open and the graphics window maximised at 1600 x 1000. The 3D
# window opens maximised too, so its "Menü3D" tool bar sits at the top of the
# work area; a button is found by its place in the bar (BUTTON_X0 + k * STEP).
# The menu titles (GORUNTU, PENCERE), `shot`, `place`, `at` and MAIN come
# from walkthrough.sh.
readonly BAR3D_Y=36 BUTTON3D_X0=152 BUTTON3D_STEP=29
readonly CANVAS3D_X=900 CANVAS3D_Y=560
# In the parameters dialog ("3D") the "Üçgen İç Rengi" button and OK, and the
# colour dialog's "HTML" field, each in its own window.
readonly UCGEN_RENK_X=70 UCGEN_RENK_Y=49 OK3D_X=219 OK3D_Y=543 HTML3D_X=421 HTML3D_Y=346
tool3d() { at "$MAIN" $((BUTTON3D_X0 + $1 * BUTTON3D_STEP)) "$BAR3D_Y" click 1; }
# The parameters dialog's "Üçgen İç Rengi" takes a colour through the colour
# dialog's "HTML" field (its picture kept as the shot named, if one is).
triangle_colour() {
  at 3D $UCGEN_RENK_X $UCGEN_RENK_Y click 1
  place 'Renk Seç'
  if [ -n "${2:-}" ]; then shot "$2" 1; fi
  at 'Renk Seç' $HTML3D_X $HTML3D_Y click --repeat 3 --delay 60 1 type "$1"
  xdotool key Return
}

# "&3D" in the Görüntü menu: the lit surface with the contours and parcels.
at "$MAIN" "$GORUNTU" 8 click 1
sleep 0.8
xdotool key 3
shot 3d-penceresi 8
# The "P&encere" menu lists the 3D window beside the graphics window.
at "$MAIN" "$PENCERE" 8 click 1
shot 3d-pencere-listesinde 1
xdotool key Escape
# Orbit: a drag to the right turns the view, one step per mouse event.
at "$MAIN" $CANVAS3D_X $CANVAS3D_Y mousedown 1
for dx in 10 20 30 40 50 60 70 80; do
  at "$MAIN" $((CANVAS3D_X + dx)) $CANVAS3D_Y
  sleep 0.3
done
xdotool mouseup 1
shot 3d-fare-ile-dondu 2
# Nearer with the wheel (when "Mouse Tekerleği Aktif" is on) and with Page Up.
for _ in 1 2 3; do xdotool click 4; sleep 0.5; done
for _ in $(seq 30); do xdotool key Prior; done
shot 3d-yaklasildi 2
# Recording a short path with the arrow keys, then the walk: "1", forward.
tool3d 14
for _ in $(seq 8); do xdotool key Left; sleep 0.2; done
xdotool key 1
for _ in $(seq 12); do xdotool key Up; sleep 0.1; done
shot 3d-yuruyus 2
# Shift with the arrows walks the eye round the centre of the site, facing
# it, so the terrain stays in view.
for _ in $(seq 5); do xdotool key shift+Right; sleep 0.2; done
shot 3d-yuruyus-yana 2
xdotool key 2
# "Animasyon Başla" replays the recorded frames.
tool3d 12
shot 3d-animasyon-oynatildi 3
# "Kuş Bakışı (Plan Görünüm)".
tool3d 10
shot 3d-kus-bakisi 2
# The parameters dialog: the triangles made orange.
tool3d 1
place 3D
shot 3d-parametreler 1
triangle_colour '#ff8000' 3d-renk-penceresi
shot 3d-renk-secildi 1
at 3D $OK3D_X $OK3D_Y click 1
shot 3d-turuncu-yuzey 3
# And back to yellow, as the later steps found it.
tool3d 1
triangle_colour '#ffff00'
sleep 1
at 3D $OK3D_X $OK3D_Y click 1
shot 3d-sari-yuzey 3
# Back to the first view: "Yeniden Üret".
tool3d 15
shot 3d-yeniden-uretildi 3
# "BMP Olarak Kaydet" into the project's folder.
tool3d 16
sleep 2
xdotool type "$out/proje/arazi3d"
xdotool key Return
shot 3d-bmp-kaydedildi 2
ls -l "$out/proje/arazi3d.bmp" || echo "HATA: arazi3d.bmp yazılmadı" >&2
# "AutoCAD DXF Kayıt": the TIN as 3D faces, one per triangle in use.
tool3d 17
sleep 2
xdotool type "$out/proje/arazi3d"
xdotool key Return
shot 3d-dxf-kaydedildi 3
if [ -f "$out/proje/arazi3d.dxf" ]; then
  echo "  arazi3d.dxf: $(grep -c '^3DFACE' "$out/proje/arazi3d.dxf") 3DFACE"
else
  echo "HATA: arazi3d.dxf yazılmadı" >&2
fi
# "Çıkış" closes the window and keeps its settings in the project's .INI.
tool3d 0
shot 3d-kapandi 2
