#pragma once
// What the information dialog "TDlgInfo" shows of one entity: the panel of
// its kind, with the caption the dialog takes and the fields in screen
// order. Every panel ends with the entity's table index ("Sıra No:"), its
// layer ("Tabaka No:", a layer field) with the layer's name, and "&Aktif Yap".
//
// Control names, as script `set` lines give them:
//   NOKTA/POLİGON/NİRENGİ  edNokNo edNokY edNokX edNokZ (lblBoylam lblEnlem)
//   HAT                    edHatBas edHatBit (lblUzunluk lblAci)
//   ELEMAN DOĞRU           edDogY1 edDogX1 edDogZ1 edDogY2 edDogX2 edDogZ2
//   ELEMAN DAİRE           edDaiY edDaiX edDaiZ edDaiR
//   ELEMAN YAY             edYayY edYayX edYayZ edYayBas edYaySon edYayR
//   ELEMAN DİZİHAT...      rbDhTip (&DiziHat, &Spline, &Polinom)
//   ELEMAN Klotoid         edKloY1 edKloX1 edKloZ1 edKloA edKloR1 edKloR2
//                          (lblKloY2 lblKloX2 lblKloZ2) edKloAci
//   SEMBOL                 btnSembol edSemNokta edSemSx edSemSy edSemAci
//   YAZI                   cbFont cbItalik cbMerkezi edYazY edYazX edYazZ edYazBoy
//                          edYazEn edYazAci edYazi
//   ADA/PARSEL...          edBol1 edBol2 (edKat for a building; btnTarSembol and
//                          edBol2 as the symbol factor for a hatched area)
//   RESİM                  edImgY edImgX edImgFak (lblImgDonme)
//   every panel            edTabaka cbAktif

#include <string>

#include "model/SelectionList.h"
#include "port/FormView.h"

namespace varn {

class Project;

// The entity a panel shows.
struct InfoSubject {
  EntityKind kind = EntityKind::Point;
  int index = 0;
  bool operator==(const InfoSubject&) const = default;
};

inline constexpr std::string_view kInfoDialog = "TDlgInfo";

// Fixed-point text with `decimals` decimals of the value first rounded to 10
// significant digits, so that 0.30000000000000004 shows as 0.3000 and 1.0005,
// which lies just under its half in binary, shows as 1.001.
std::string FormatInfo(double value, int decimals);

// The bearing text of lines and straight elements: grads clockwise from
// north, then degrees: "50.0000,(45.0000 deg.)".
std::string BearingText(double fromY, double fromX, double toY, double toX);

// The entity's layer; 0 for an image, which has none.
int InfoLayer(const Project& project, const InfoSubject& subject);

// The panel of the entity; `activeLayer` is the state of "&Aktif Yap".
FormView InfoPanel(const Project& project, const InfoSubject& subject, bool activeLayer);

}  // namespace varn
