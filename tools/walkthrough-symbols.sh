# Symbol steps of the walk-through, sourced by tools/walkthrough.sh with the
# sample open and the window at 1600 x 1000; the data directory is the
# walk-through's own copy ($VARN_DATA_DIR), so saved libraries stay there.
# The symbol dialog opens centred on the main window, its top-left corner at
# (686, 308): the palette's pixel (x, y) is at (691 + x, 313 + y).
# The "Proje" menu title (PROJE) and shot are placed by walkthrough.sh.
readonly SEMBOL_SATIR_1=560 SEMBOL_SATIR_2=588 SEMBOL_SATIR_3=616 SEMBOL_SATIR_5=672
readonly SEMBOL_SOL=742 SEMBOL_SAG=852 SEMBOL_ORTA=797
readonly SEMBOL_GENIS=710 SEMBOL_OK=776
palette_cell() { echo "$((691 + ($1 - 1) % 5 * 39 + 19)) $((313 + ($1 - 1) / 5 * 38 + 19))"; }
symbol_dialog() {
  menu $PROJE Down Down Down Down Down Down Return
  sleep 1
}
# Types a file name into the open or save dialog the button brings up.
choose_file() {
  sleep 1.5
  xdotool type --delay 20 "$1"
  xdotool key Return
}

# "Sembol Tablosu": the project's library as a palette; the mouse over
# symbol 7 names it.
symbol_dialog
shot sembol-penceresi
# shellcheck disable=SC2046
xdotool mousemove $(palette_cell 7)
shot sembol-7-uzerinde 1
# "Sembol Ekle" twice: one empty slot (9), "TabloKayit" becomes active.
xdotool mousemove $SEMBOL_SAG $SEMBOL_SATIR_2 click 1
sleep 0.5
xdotool click 1
shot bos-yuva-eklendi 1
# A click on the slot picks it and closes the dialog; opened again,
# "Sembol Açıklama" renames it.
# shellcheck disable=SC2046
xdotool mousemove $(palette_cell 9) click 1
sleep 1
symbol_dialog
xdotool mousemove $SEMBOL_ORTA $SEMBOL_SATIR_3 click 1
shot sembol-aciklama-sorusu 1.5
xdotool key ctrl+a
xdotool type --delay 20 "YENI;DENEME"
xdotool key Return
# shellcheck disable=SC2046
xdotool mousemove $(palette_cell 9)
shot yeni-ad 1
# "TabloKayit" under a new name (the empty slot at the end is not saved),
# then the load button reads it back.
xdotool mousemove $SEMBOL_SAG $SEMBOL_SATIR_1 click 1
choose_file "$VARN_DATA_DIR/deneme.sbi5"
shot tablo-kaydedildi 1
xdotool mousemove $SEMBOL_SOL $SEMBOL_SATIR_1 click 1
choose_file "$VARN_DATA_DIR/DENEME.SBI5"
shot tablo-yuklendi 1
# A cell library converted: its cells become the palette, written as
# hucreler.SBI5 beside the others.
xdotool mousemove $SEMBOL_SOL $SEMBOL_SATIR_1 click 1
choose_file "$out/hucreler.cel"
shot hucre-kutuphanesi-donusturuldu 1.5
# "->": the symbol under the mouse shown as a hatch.
xdotool mousemove $SEMBOL_GENIS $SEMBOL_SATIR_5 click 1
sleep 0.5
# shellcheck disable=SC2046
xdotool mousemove $(palette_cell 3)
shot tarama-onizleme 1
xdotool mousemove $SEMBOL_GENIS $SEMBOL_SATIR_5 click 1
# The program's own library back, and OK.
xdotool mousemove $SEMBOL_SOL $SEMBOL_SATIR_1 click 1
choose_file "$VARN_DATA_DIR/VELKA.SBI5"
shot velka-geri 1
xdotool mousemove $SEMBOL_OK $SEMBOL_SATIR_5 click 1
shot sembol-penceresi-kapandi 2
ls "$VARN_DATA_DIR"/*.SBI5
