#pragma once
// The search dialog "TDlgArama" ("Eleman Arama"): finds a point by its
// number, a traverse or triangulation point by its name, a text by its
// content or a parcel by its block and parcel numbers, brings the active
// window to it and rings it. Commands 10301 and 14306 show it; a script
// then fills its controls with `set` lines and starts a search
// (`dialog cancel` closes it).
//
// Controls: cbEleman (Nokta, Poligon, Nirengi, Yazı, Ada/Parsel), cbAra (the
// text; its choices the six recent ones), cbZoom (Büyüt, Küçült, Ortaya
// Getir, Yerinde Kalsın), rgTabaka (Aktif Tabakada, AçıkTabakalarda, Tüm
// Tabakalarda), rgYazi (Tam Metin, Kısmi Metin), rgNereden (Baştan, Kaldığı
// yerden), cgRenk (the colour grid's cell, 0..15). `dialog ok` is the start
// button, `dialog draw` Enter in the text box, which also keeps the text
// among the recent ones.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/WorldPoint.h"
#include "port/FormView.h"
#include "port/InteractionPort.h"

namespace varn {

struct Session;
class CommandTable;
class Project;

inline constexpr std::string_view kSearchDialog = "TDlgArama";
inline constexpr int kSearchCommand = 10301;
inline constexpr int kTinSearchCommand = 14306;

// The palette entry of a colour grid cell. The grid's cells 0..15 run
// through the colours in another order than the palette: the default cell 9
// is red, palette entry 12.
int MarkerColour(int cell);

// What a search found: the position to bring into view.
struct SearchHit {
  double y = 0, x = 0, z = 0;
};

// The dialog's state, kept while the program runs.
class ElementSearch {
 public:
  FormView Form() const;
  // Takes the controls, searches and shows what it found; the message of a
  // search that fails or of a hit outside the window goes to the port.
  // Enter in the text box (`remember`) also keeps the text among the recent.
  void Run(Session& session, const DialogValues& values, bool remember);
  // The search alone: the hit, or the message to show.
  std::variant<SearchHit, std::string> Find(Project& project, const DialogValues& values);

  const std::vector<std::string>& Recent() const { return recent_; }
  int ResumeAt() const { return resume_; }

 private:
  void Take(const DialogValues& values);
  void Remember(const std::string& text);

  std::vector<std::string> recent_;
  std::string text_;
  std::string caption_ = "Eleman Arama";
  std::string kind_ = "Nokta";
  std::string zoom_ = "Büyüt";
  std::string layers_ = "AçıkTabakalarda";
  std::string match_ = "Kısmi Metin";
  std::string from_ = "Baştan";
  std::string cell_ = "9";
  int resume_ = 1;
};

// Commands 10301 and 14306.
void ShowElementSearch(Session& session);
void RegisterElementSearchCommands(CommandTable& table);

}  // namespace varn
