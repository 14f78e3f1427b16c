#include "commands/CommandTable.h"

#include <utility>

#include "commands/ContourCommands.h"
#include "commands/EdgeSwapCommands.h"
#include "commands/FenceCommands.h"
#include "commands/InquiryCommands.h"
#include "commands/LayerChange.h"
#include "commands/LayerDialog.h"
#include "commands/PointEditCommands.h"
#include "commands/TinFileCommands.h"
#include "commands/TriangleCancelCommands.h"
#include "commands/UndoCommands.h"
#include "commands/ViewCommands.h"

namespace varn {

CommandTable CommandTable::Standard() {
  CommandTable table;
  const std::pair<int, const char*> known[] = {
      {10201, "&Büyüt    F3"},
      {10202, "&Kaydır   F4"},
      {10208, "&Refrerans Proje"},
      {10209, "Tabaka &Değiştir"},
      {10210, "Genel Çit"},
      {10211, "Çit Köşe Değiştir"},
      {10215, "Dörtgen Çit"},
      {10216, "Çember Çit"},
      {10217, "Çit Ötele"},
      {10301, "&Nokta Ara"},
      {11201, "Bilgi"},
      {13300, "&3D"},
      {14301, "Nokta Kot &Değiştir"},
      {14302, "Nokta &Kaydır"},
      {14304, "K&ot İnterpolasyonu"},
      {14306, "&Nokta Ara"},
      {14308, "Üçgen Kenar &Değiş"},
      {14309, "Ko&t İnterpolasyonu( tüm 0 kotlar  için)"},
      {14310, "Nokta &Ekle"},
      {14313, "Üçgen Kenar &Değiş (Sınır)"},
      {14314, "&Sınır"},
      {14401, "&Üçgen İptal"},
      {14402, "Üçgen &İptal (köşe esas)"},
      {14406, "&Kenar uzunluğuna göre üçgenleri iptal"},
      {14408, "Kapalı &bölge içindeki üçgenleri iptal"},
      {14409, "&Tüm kapalı bölgeler içindeki üçgenleri iptal"},
      {14410, "İptal &edilmiş üçgenleri normal hale getir"},
      {14412, "Uluslararası TIN formatı"},
      {14413, "Üçgen iptal (Ağırlık Merkezi)"},
      {14501, "&Kontrol"},
      {14502, "&Spline"},
      {14503, "&Polinom"},
      {14504, "P&arametreler"},
      {14505, "&D-Spline"},
  };
  for (const auto& [number, caption] : known) table.Register(number, caption);
  RegisterTinFileCommands(table);
  RegisterContourCommands(table);
  RegisterViewCommands(table);
  RegisterFenceCommands(table);
  RegisterTriangleCancelCommands(table);
  RegisterPointEditCommands(table);
  RegisterEdgeSwapCommands(table);
  RegisterUndoCommands(table);
  RegisterInquiryCommands(table);
  RegisterLayerChangeCommand(table);
  RegisterLayerDialogCommand(table);
  return table;
}

void CommandTable::Register(int number, std::string caption, CommandHandler handler) {
  entries_[number] = CommandEntry{std::move(caption), std::move(handler)};
}

void CommandTable::SetHandler(int number, CommandHandler handler) {
  entries_[number].handler = std::move(handler);
}

const CommandEntry* CommandTable::Find(int number) const {
  const auto it = entries_.find(number);
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace varn
