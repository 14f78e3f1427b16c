# Long loops stopped with Esc, sourced by tools/walkthrough.sh with the
# sample open and its spline contours drawn. A contour interval of 0.002 m
# makes a run of some forty thousand levels; the status bar shows its
# progress while the plan keeps its picture, a click on a menu meanwhile waits
# for the run's end (where the message box the run ends with blocks it), and
# Esc ends the run with the program's message. The redraw of the
# dense contours made so far is stopped with Esc too, and the spline contours
# of 1.00 m are made again, as the later steps expect. The "Münhani" menu
# title (MUNHANI), ok_ciz, MAIN and `at` come from walkthrough.sh.

contour_interval() {
  menu "$MUNHANI" s
  sleep 1
  xdotool key alt+m ctrl+a
  xdotool type "$1"
  sleep 0.3
  ok_ciz
}
contour_interval 0.002
shot uzun-munhani-basladi 1.5
at "$MAIN" "$PROJE" 8 click 1
shot uzun-munhani-menu-tiklamasi-yok-sayildi 1
at "$MAIN" 600 450 key Escape
shot uzun-munhani-esc-ile-kesildi 2
xdotool key Return
sleep 1
xdotool key Escape
shot yogun-cizim-esc-ile-durdu 2
contour_interval 1.00
shot munhaniler-yine-1m 10
