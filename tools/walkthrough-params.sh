# Parameter dialog steps of the walk-through, sourced by tools/walkthrough.sh
# with the sample open. The dialog is driven from the keyboard: Ctrl+Tab
# walks its pages, the captions' letters tick its boxes, Enter is "&OK".
# The "Proje" menu title (PROJE) is placed by walkthrough.sh.

params_dialog() {
  menu "$PROJE" p
  sleep 1
}

params_dialog
shot parametreler-ac-kapa
for page in fontlar ayarlar ayarlar-2 renkler bilgi-ve-polyaz logo munhani; do
  xdotool key ctrl+Tab
  shot "parametreler-$page" 0.8
done
# Back on "Aç/Kapa": the sample's point numbers on, confirmed and redrawn.
xdotool key ctrl+Tab alt+n
shot nokta-no-acildi
xdotool key Return
sleep 0.5
xdotool mousemove 600 450 key F5
shot nokta-nolari-cizildi 3
# And off again, as the later steps expect.
params_dialog
xdotool key alt+n Return
sleep 0.5
xdotool mousemove 600 450 key F5
shot nokta-nolari-yine-kapali 3
