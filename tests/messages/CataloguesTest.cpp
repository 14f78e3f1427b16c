#include <gtest/gtest.h>

#include "messages/Catalogues.h"

namespace varn {
namespace {

// Texts are glued to values, so every blank and dot counts.
TEST(Catalogues, TextsByteForByte) {
  struct Case {
    std::string_view (*catalogue)(std::int32_t);
    std::int32_t number;
    std::string_view text;
  } cases[] = {
      {CadMessage, 842, " Bilgiler Kaydedilmiyecek. Eminmisiniz  ?"},
      {CadMessage, 9, "  bilgileri okunuyor...."},
      {CadMessage, 465, " isimli Dosya Bulunamadı !"},
      {CadMessage, 833, "Invalid Operation !"},
      {CadMessage, 1000, "Arada , (vigül) olmalı ?"},
      {CadMessage, 1001, "Y,X girişinde hata var !"},
      {CadMessage, 6212, "Sembol Tablosu (*.sbi5)|*.sbi5|Sembol Tablosu (*.sbi) (ver.4)|*.sbi"},
      {CadMessage, 6321, " Eğik Mes.:"},
      {TerrainMessage, 1, "Üçgen (*.ucg) |*.ucg|Proje 5.0|*.kpd5"},
      {TerrainMessage, 20, " (E,1,Ent/H,0,Esc) ?"},
      {TerrainMessage, 21,
       "Projedeki kotu ( Z si) 0 olan tüm noktalar,\rcivarındaki noktaların kotlarına göre "
       "enterpole edilecek !"},
      {TerrainMessage, 24, " İÇERDEKİ ÜÇGEN SAYISI OLUŞTURULANDAN FAZLA "},
      {TerrainMessage, 48, "Devam Etmek İstiyor musunuz ?"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.catalogue(c.number), c.text) << c.number;
}

TEST(Catalogues, NumbersWithoutAnEntryGiveAnEmptyText) {
  for (std::int32_t n : {2000, 0, -1, 4, 99999}) EXPECT_EQ(CadMessage(n), "") << n;
  for (std::int32_t n : {0, 49, -5}) EXPECT_EQ(TerrainMessage(n), "") << n;
}

TEST(Catalogues, TerrainCatalogueIsComplete) {
  for (std::int32_t n = 1; n <= 48; ++n) EXPECT_FALSE(TerrainMessage(n).empty()) << n;
}

}  // namespace
}  // namespace varn
