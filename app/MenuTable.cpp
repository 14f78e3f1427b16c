/*
 * Holds the main window's menus and side-bar groups as static tables and resolves what an item
 * shows and does. Each table is built on the first call and handed out by reference from then on.
 * Menu items come from small helpers: C places a numbered command, V a view operation, P an action
 * that needs an open project and G one that works without. SideBarTarget first asks the command
 * table which command owns a picture, and only then falls back on a fixed map of the main window's
 * actions. ItemCaption and TargetHandled let menus and the side bar find a caption and disable any
 * target that has no handler.
 */
#include "app/MenuTable.h"

#include <map>
#include <optional>

#include "commands/CommandTable.h"
#include "commands/ViewCommands.h"

namespace varn {
namespace {

using A = UiAction;

// A command's item, with its entry's caption or a wording of its own.
MenuItem C(int number, const char* caption = nullptr) {
  // A null caption makes ItemCaption fetch the entry's caption from the command table.
  // needsProject keeps its default, so the item is disabled while no project is open.
  return {caption, UiTarget::Command(number)};
}
MenuItem V(int number) {
  // A view operation never has a wording of its own, so its caption always comes from its
  // command-table entry.
  return {nullptr, UiTarget::View(number)};
}
MenuItem P(const char* caption, UiAction action, const char* shortcut = nullptr) {
  // needsProject keeps its default of true, so these actions are disabled until a project is open.
  return {caption, UiTarget::Act(action), shortcut};
}
// Items that work without a project.
MenuItem G(const char* caption, UiAction action, bool checkable = false) {
  // The explicit false for needsProject keeps these enabled without a project. Only some of them
  // are checkable, such as the side-bar and right-button switches.
  return {caption, UiTarget::Act(action), nullptr, checkable, false};
}
MenuItem Separator() {
  // Every field keeps its default, so the target is empty and TargetHandled reports it as not
  // handled.
  return {};
}

}  // namespace

// The function-local static is built once, on the first call. The vector, and the string literals
// its items point to, stay valid for the rest of the program. A third field such as "&Proje" must
// match the parent menu's caption exactly, ampersand included.
const std::vector<Menu>& MainMenus() {
  static const std::vector<Menu> menus = {
      {"&Proje",
       {G("&Aç", A::Open), P("&Kayıt", A::Save), P("Y&eni Adla Kayıt", A::SaveAs), Separator(),
        P("&Parametreler", A::Parameters), P("Proje Limitleri", A::ProjectLimits),
        P("Sembol Tablosu", A::SymbolLibrary), C(10208),
        Separator(), G("&Çıkış", A::Exit)}},
      {"Dışa Aktar",
       {P("LandXML Yüzeyi...", A::ExportLandXml), P("Münhaniler (CBS)...", A::ExportGisContours),
        P("Üçgenler (CBS)...", A::ExportGisTin), P("Noktalar (CBS)...", A::ExportGisPoints)},
       "&Proje"},
      {"İçe Aktar",
       {G("LandXML Yüzeyi...", A::ImportLandXml), G("Yükseklik Modeli...", A::ImportRaster),
        G("CSV Noktaları...", A::ImportCsv)},
       "&Proje"},
      {"&Görüntü",
       {P("&Yeni çiz F5", A::Redraw),
        P("&Tüm Görüntü", A::FullView),
        P("Önceki Görüntü", A::PreviousView),
        P("İsimli Görüntü", A::NamedViews),
        Separator(),
        V(10201),
        V(10202),
        V(10120),
        V(10121),
        V(10122),
        V(10124),
        V(10125),
        Separator(),
        P("&Tabaka", A::Layers),
        C(10209),
        P("Tabaka Listesi", A::LayerList),
        P("&Yaklaşım", A::PickBox),
        Separator(),
        C(11201),
        P("Koordinat Bilgisi", A::CoordinateInfo),
        C(10301),
        C(13300)}},
      {"&Çit",
       {C(10210), C(10215), C(10216), C(10211), C(10217),
        P("Çit Durumu ve Alanı", A::FenceSettings)},
       "&Görüntü"},
      {"&Düzeltme", {C(14306), C(14310), C(14302), C(14301), C(14304), C(14309)}},
      {"Ü&çgen",
       {C(14401),
        C(14402),
        C(14413),
        C(14406),
        C(14408),
        C(14409),
        C(14410),
        Separator(),
        C(14308),
        C(14313),
        C(14314),
        Separator(),
        {"Kontrol &Çizgileri", UiTarget::Act(A::ControlLines), nullptr, true},
        Separator(),
        C(14412)}},
      {"&Münhani", {C(14501), C(14502), C(14503), C(14505), Separator(), C(14504)}},
      {"P&encere",
       {P("&Yeni", A::NewWindow),
        P("Y&atay Döşe", A::TileHorizontal),
        P("&Dikey Döşe", A::TileVertical),
        P("&Basamakla", A::Cascade),
        P("&Simgeleri Düzenle", A::ArrangeIcons),
        Separator(),
        {"&Tüm Görünüm", UiTarget::Act(A::Overview), nullptr, true, false},
        C(13300, "Üç Boyutlu Görünüm"),
        Separator()}},
      {"Menüler",
       {G("Tuş Menü Özelleştir", A::MenuCustomise), G("Tuş Menü Sıfırla", A::MenuReset),
        Separator(), G("Kenar Menü", A::SideBarToggle, true),
        G("Kenar Menü Özelleştir", A::SideBarCustomise),
        G("Kenar Menü Ayarlar", A::SideBarSettings), Separator(),
        G("Sağ Tuş Menü", A::RightButtonMenu, true)},
       "P&encere"},
  };
  return menus;
}

const std::vector<SideBarGroup>& SideBarGroups() {
  // The numbers are picture indices, not command numbers, and one picture may sit in two groups:
  // 17 ("Parametreler") appears under both "Proje" and "Görüntü" and resolves to the same target
  // in both.
  static const std::vector<SideBarGroup> groups = {
      {"Proje",
       {{"Aç", 14},
        {"Kayıt", 15},
        {"Yeni Adla Kayıt", 16},
        {"Parametreler", 17},
        {"Referans Projeler", 19},
        {"Proje Limitleri", 54},
        {"Sembol Tablosu", 60},
        {"Çıkış", 18}}},
      {"Görüntü",
       {{"Tüm Görüntü", 1},
        {"Büyüt", 5},
        {"Kaydır", 6},
        {"Yeni Çiz", 0},
        {"Sürekli Kaydır", 9},
        {"Sürekli Büyüt/Küçült", 10},
        {"İsimli Görüntü", 59},
        {"Dinamik Kaydır", 4},
        {"Dinamik Büyüt", 2},
        {"Dinamik Küçült", 3},
        {"Parametreler", 17},
        {"Tabaka", 11},
        {"Tabaka Değiştir", 20},
        {"Tabaka Liste", 21},
        {"Bilgi", 24},
        {"Koordinat Bilgisi", 25},
        {"Üç Boyutlu Görünüm", 22},
        {"Önceki Görüntü", 23}}},
      {"Düzeltme",
       {{"Nokta Ara", 26},
        {"Nokta Ekle", 27},
        {"Nokta Kaydır", 28},
        {"Nokta Kot Değiştir", 29},
        {"Kot İnterpolasyonu", 30},
        {"Kot İnterpolasyonu( tüm 0 kotlar  için)", 31}}},
      {"Üçgen",
       {{"Üçgen İptal", 33},
        {"Üçgen İptal (köşe esas)", 40},
        {"Kenar uzunluğuna göre üçgenleri iptal", 35},
        {"Kapalı bölge içindeki üçgenleri iptal", 34},
        {"Tüm kapalı bölgeler içindeki üçgenleri iptal", 36},
        {"İptal edilmiş üçgenleri normal hale getir", 32},
        {"Üçgen Kenar Değiş", 38},
        {"Üçgen Kenar Değiş (Sınır)", 42},
        {"Kontrol Çizgileri Aç/Kapa", 39},
        {"Uluslararası TIN formatı", 37}}},
      {"Münhani",
       {{"Kontrol Münhanisi", 45},
        {"Bi-Cubic Spline", 43},
        {"Dynamic Spline", 44},
        {"Polinom", 47},
        {"Münhani Parametreleri", 46}}},
  };
  return groups;
}

// The command table takes precedence. If it names a command for a picture that the action map
// below also lists, the command is used. A view operation becomes a View target, and any other
// number becomes a Command target.
UiTarget SideBarTarget(int picture, const CommandTable& commands) {
  if (const std::optional<int> number = commands.NumberOfPicture(picture)) {
    return IsViewOperation(*number) ? UiTarget::View(*number) : UiTarget::Command(*number);
  }
  // This map is consulted only when no command claims the picture. For example, picture 0 resolves
  // to Redraw only if the command table names no command for 0.
  static const std::map<int, UiTarget> actions = {
      {0, UiTarget::Act(A::Redraw)},        {1, UiTarget::Act(A::FullView)},
      {11, UiTarget::Act(A::Layers)},       {12, UiTarget::Act(A::PickBox)},
      {14, UiTarget::Act(A::Open)},         {15, UiTarget::Act(A::Save)},
      {16, UiTarget::Act(A::SaveAs)},       {17, UiTarget::Act(A::Parameters)},
      {18, UiTarget::Act(A::Exit)},         {21, UiTarget::Act(A::LayerList)},
      {23, UiTarget::Act(A::PreviousView)}, {25, UiTarget::Act(A::CoordinateInfo)},
      {39, UiTarget::Act(A::ControlLines)}, {54, UiTarget::Act(A::ProjectLimits)},
      {59, UiTarget::Act(A::NamedViews)},   {60, UiTarget::Act(A::SymbolLibrary)},
  };
  const auto it = actions.find(picture);
  // A picture known to neither table gets the empty target, which TargetHandled reports as
  // unhandled, so the side bar disables it.
  return it == actions.end() ? UiTarget{} : it->second;
}

const char* ItemCaption(const MenuItem& item, const CommandTable& commands) {
  // An item's own caption wins. An action without a caption gives nullptr, because it has no table
  // entry to fall back on.
  if (item.caption || item.target.kind == UiTarget::Kind::Action) return item.caption;
  const CommandEntry* entry = commands.Find(item.target.number);
  // A command number the table does not know also gives nullptr.
  return entry ? entry->caption.c_str() : nullptr;
}

bool TargetHandled(const UiTarget& target, const CommandTable& commands) {
  switch (target.kind) {
    case UiTarget::Kind::Command:
    case UiTarget::Kind::ViewOperation:
      // Command items and view operations are both numbered, so both are answered by the table's
      // Handles.
      return commands.Handles(target.number);
    case UiTarget::Kind::Action:
      // Every window and dialog a menu item opens is built.
      return true;
    case UiTarget::Kind::Nothing:
      // Separators and unknown side-bar pictures fall through to false.
      break;
  }
  return false;
}

}  // namespace varn
