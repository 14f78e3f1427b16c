# Symbol steps of the walk-through, sourced by tools/walkthrough.sh with the
# sample open and the window at 1600 x 1000; the data directory is the
# walk-through's own copy ($VARN_DATA_DIR), so saved libraries stay there.
# Places in the symbol dialog are its own: the palette's pixel (x, y) is at
# (5 + x, 5 + y). Its title is "Sembol" until the mouse passes over a symbol,
# which it then names ("7;S7"). The "Proje" menu title (PROJE), shot, `place`
# and `at` come from walkthrough.sh.
readonly SEMBOL='(Sembol|[0-9]+;.*)'
readonly SEMBOL_SATIR_1=252 SEMBOL_SATIR_2=280 SEMBOL_SATIR_3=308 SEMBOL_SATIR_5=364
readonly SEMBOL_SOL=56 SEMBOL_SAG=166 SEMBOL_ORTA=111
readonly SEMBOL_GENIS=24 SEMBOL_OK=90
palette_cell() { echo "$((5 + ($1 - 1) % 5 * 39 + 19)) $((5 + ($1 - 1) / 5 * 38 + 19))"; }
symbol_dialog() {
  menu $PROJE Down Down Down Down Down Down Return
  place "$SEMBOL"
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
at "$SEMBOL" $(palette_cell 7)
shot sembol-7-uzerinde 1
# "Sembol Ekle" twice: one empty slot (9), "TabloKayit" becomes active.
at "$SEMBOL" $SEMBOL_SAG $SEMBOL_SATIR_2 click 1
sleep 0.5
xdotool click 1
shot bos-yuva-eklendi 1
# A click on the slot picks it and closes the dialog; opened again,
# "Sembol Açıklama" renames it.
# shellcheck disable=SC2046
at "$SEMBOL" $(palette_cell 9) click 1
sleep 1
symbol_dialog
at "$SEMBOL" $SEMBOL_ORTA $SEMBOL_SATIR_3 click 1
shot sembol-aciklama-sorusu 1.5
xdotool key ctrl+a
xdotool type --delay 20 "YENI;DENEME"
xdotool key Return
# shellcheck disable=SC2046
at "$SEMBOL" $(palette_cell 9)
shot yeni-ad 1
# "TabloKayit" under a new name (the empty slot at the end is not saved),
# then the load button reads it back.
at "$SEMBOL" $SEMBOL_SAG $SEMBOL_SATIR_1 click 1
choose_file "$VARN_DATA_DIR/deneme.sbi5"
shot tablo-kaydedildi 1
at "$SEMBOL" $SEMBOL_SOL $SEMBOL_SATIR_1 click 1
choose_file "$VARN_DATA_DIR/DENEME.SBI5"
shot tablo-yuklendi 1
# A cell library converted: its cells become the palette, written as
# hucreler.SBI5 beside the others.
at "$SEMBOL" $SEMBOL_SOL $SEMBOL_SATIR_1 click 1
choose_file "$out/hucreler.cel"
shot hucre-kutuphanesi-donusturuldu 1.5
# "->": the symbol under the mouse shown as a hatch.
at "$SEMBOL" $SEMBOL_GENIS $SEMBOL_SATIR_5 click 1
sleep 0.5
# shellcheck disable=SC2046
at "$SEMBOL" $(palette_cell 3)
shot tarama-onizleme 1
at "$SEMBOL" $SEMBOL_GENIS $SEMBOL_SATIR_5 click 1
# The program's own library back, and OK.
at "$SEMBOL" $SEMBOL_SOL $SEMBOL_SATIR_1 click 1
choose_file "$VARN_DATA_DIR/VELKA.SBI5"
shot velka-geri 1
at "$SEMBOL" $SEMBOL_OK $SEMBOL_SATIR_5 click 1
shot sembol-penceresi-kapandi 2
ls "$VARN_DATA_DIR"/*.SBI5
