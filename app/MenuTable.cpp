#include "app/MenuTable.h"

#include <map>

namespace varn {
namespace {

using A = UiAction;

MenuItem C(const char* caption, int number, const char* shortcut = nullptr) {
  return {caption, UiTarget::Command(number), shortcut};
}
MenuItem V(const char* caption, int number, const char* shortcut = nullptr) {
  return {caption, UiTarget::View(number), shortcut};
}
MenuItem P(const char* caption, UiAction action, const char* shortcut = nullptr) {
  return {caption, UiTarget::Act(action), shortcut};
}
// Items that work without a project.
MenuItem G(const char* caption, UiAction action, bool checkable = false) {
  return {caption, UiTarget::Act(action), nullptr, checkable, false};
}
MenuItem Separator() {
  return {};
}

}  // namespace

const std::vector<Menu>& MainMenus() {
  static const std::vector<Menu> menus = {
      {"&Proje",
       {G("&Aç", A::Open), P("&Kayıt", A::Save), P("Y&eni Adla Kayıt", A::SaveAs), Separator(),
        P("&Parametreler", A::Parameters), P("Proje Limitleri", A::ProjectLimits),
        C("&Refrerans Proje", 10208), Separator(), G("&Çıkış", A::Exit)}},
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
        V("&Büyüt    F3", 10201),
        V("&Kaydır   F4", 10202),
        V("Dinamik Büyüt", 10120),
        V("Dinamik Küçült", 10121),
        V("Dinamik Kaydır", 10122),
        V("&Sürekli Büyüt/Küçült", 10124),
        V("S&ürekli Kaydır", 10125),
        Separator(),
        P("&Tabaka", A::Layers),
        C("Tabaka &Değiştir", 10209),
        P("Tabaka Listesi", A::LayerList),
        P("&Yaklaşım", A::PickBox),
        Separator(),
        C("Bilgi", 11201),
        P("Koordinat Bilgisi", A::CoordinateInfo),
        C("&Nokta Ara", 10301),
        C("&3D", 13300)}},
      {"&Çit",
       {C("Genel Çit", 10210), C("Dörtgen Çit", 10215), C("Çember Çit", 10216),
        C("Çit Köşe Değiştir", 10211), C("Çit Ötele", 10217),
        P("Çit Durumu ve Alanı", A::FenceSettings)},
       "&Görüntü"},
      {"&Düzeltme",
       {C("&Nokta Ara", 14306), C("Nokta &Ekle", 14310), C("Nokta &Kaydır", 14302),
        C("Nokta Kot &Değiştir", 14301), C("K&ot İnterpolasyonu", 14304),
        C("Ko&t İnterpolasyonu( tüm 0 kotlar  için)", 14309)}},
      {"Ü&çgen",
       {C("&Üçgen İptal", 14401),
        C("Üçgen &İptal (köşe esas)", 14402),
        C("Üçgen iptal (Ağırlık Merkezi)", 14413),
        C("&Kenar uzunluğuna göre üçgenleri iptal", 14406),
        C("Kapalı &bölge içindeki üçgenleri iptal", 14408),
        C("&Tüm kapalı bölgeler içindeki üçgenleri iptal", 14409),
        C("İptal &edilmiş üçgenleri normal hale getir", 14410),
        Separator(),
        C("Üçgen Kenar &Değiş", 14308),
        C("Üçgen Kenar &Değiş (Sınır)", 14313),
        C("&Sınır", 14314),
        Separator(),
        {"Kontrol &Çizgileri", UiTarget::Act(A::ControlLines), nullptr, true},
        Separator(),
        C("Uluslararası TIN formatı", 14412)}},
      {"&Münhani",
       {C("&Kontrol", 14501), C("&Spline", 14502), C("&Polinom", 14503), C("&D-Spline", 14505),
        Separator(), C("P&arametreler", 14504)}},
      {"P&encere",
       {P("&Yeni", A::NewWindow),
        P("Y&atay Döşe", A::TileHorizontal),
        P("&Dikey Döşe", A::TileVertical),
        P("&Basamakla", A::Cascade),
        P("&Simgeleri Düzenle", A::ArrangeIcons),
        Separator(),
        {"&Tüm Görünüm", UiTarget::Act(A::Overview), nullptr, true, false},
        C("Üç Boyutlu Görünüm", 13300),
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
  static const std::vector<SideBarGroup> groups = {
      {"Proje",
       {{"Aç", 14},
        {"Kayıt", 15},
        {"Yeni Adla Kayıt", 16},
        {"Parametreler", 17},
        {"Referans Projeler", 19},
        {"Proje Limitleri", 54},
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

UiTarget SideBarTarget(int picture) {
  static const std::map<int, UiTarget> targets = {
      {0, UiTarget::Act(A::Redraw)},
      {1, UiTarget::Act(A::FullView)},
      {2, UiTarget::View(10120)},
      {3, UiTarget::View(10121)},
      {4, UiTarget::View(10122)},
      {5, UiTarget::View(10201)},
      {6, UiTarget::View(10202)},
      {9, UiTarget::View(10125)},
      {10, UiTarget::View(10124)},
      {11, UiTarget::Act(A::Layers)},
      {12, UiTarget::Act(A::PickBox)},
      {14, UiTarget::Act(A::Open)},
      {15, UiTarget::Act(A::Save)},
      {16, UiTarget::Act(A::SaveAs)},
      {17, UiTarget::Act(A::Parameters)},
      {18, UiTarget::Act(A::Exit)},
      {19, UiTarget::Command(10208)},
      {20, UiTarget::Command(10209)},
      {21, UiTarget::Act(A::LayerList)},
      {22, UiTarget::Command(13300)},
      {23, UiTarget::Act(A::PreviousView)},
      {24, UiTarget::Command(11201)},
      {25, UiTarget::Act(A::CoordinateInfo)},
      {26, UiTarget::Command(14306)},
      {27, UiTarget::Command(14310)},
      {28, UiTarget::Command(14302)},
      {29, UiTarget::Command(14301)},
      {30, UiTarget::Command(14304)},
      {31, UiTarget::Command(14309)},
      {32, UiTarget::Command(14410)},
      {33, UiTarget::Command(14401)},
      {34, UiTarget::Command(14408)},
      {35, UiTarget::Command(14406)},
      {36, UiTarget::Command(14409)},
      {37, UiTarget::Command(14412)},
      {38, UiTarget::Command(14308)},
      {39, UiTarget::Act(A::ControlLines)},
      {40, UiTarget::Command(14402)},
      {42, UiTarget::Command(14313)},
      {43, UiTarget::Command(14502)},
      {44, UiTarget::Command(14505)},
      {45, UiTarget::Command(14501)},
      {46, UiTarget::Command(14504)},
      {47, UiTarget::Command(14503)},
      {54, UiTarget::Act(A::ProjectLimits)},
      {59, UiTarget::Act(A::NamedViews)},
  };
  const auto it = targets.find(picture);
  return it == targets.end() ? UiTarget{} : it->second;
}

}  // namespace varn
