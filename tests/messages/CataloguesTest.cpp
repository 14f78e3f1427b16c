/*
 * Checks the CAD and terrain message catalogues by number: exact texts for sample entries, empty
 * text for numbers with no entry, every terrain number from 1 to 48 filled, and named enumerators
 * tied to their texts.
 */
#include <gtest/gtest.h>

#include "messages/Catalogues.h"

namespace varn {
namespace {

// The whole catalogues by number, entries this program shows and the others.
std::string_view CadByNumber(std::int32_t n) {
  // The static_cast lets numbers that have no named enumerator be looked up too.
  return CadMessage(static_cast<Cad>(n));
}
std::string_view TerrainByNumber(std::int32_t n) {
  return TerrainMessage(static_cast<Terrain>(n));
}

// Texts are glued to values, so every blank and dot counts.
TEST(Catalogues, TextsByteForByte) {
  struct Case {
    std::string_view (*catalogue)(std::int32_t);
    std::int32_t number;
    std::string_view text;
  } cases[] = {
      {CadByNumber, 842, " Bilgiler Kaydedilmiyecek. Eminmisiniz  ?"},
      {CadByNumber, 9, "  bilgileri okunuyor...."},
      {CadByNumber, 465, " isimli Dosya Bulunamadı !"},
      {CadByNumber, 833, "Invalid Operation !"},
      {CadByNumber, 1000, "Arada , (vigül) olmalı ?"},
      {CadByNumber, 1001, "Y,X girişinde hata var !"},
      {CadByNumber, 6212, "Sembol Tablosu (*.sbi5)|*.sbi5|Sembol Tablosu (*.sbi) (ver.4)|*.sbi"},
      {CadByNumber, 6321, " Eğik Mes.:"},
      {TerrainByNumber, 1, "Üçgen (*.ucg) |*.ucg|Proje 5.0|*.kpd5"},
      {TerrainByNumber, 20, " (E,1,Ent/H,0,Esc) ?"},
      {TerrainByNumber, 21,
       "Projedeki kotu ( Z si) 0 olan tüm noktalar,\rcivarındaki noktaların kotlarına göre "
       "enterpole edilecek !"},
      {TerrainByNumber, 24, " İÇERDEKİ ÜÇGEN SAYISI OLUŞTURULANDAN FAZLA "},
      {TerrainByNumber, 48, "Devam Etmek İstiyor musunuz ?"},
  };
  // string_view equality compares every byte, so leading blanks, doubled spaces and the \r inside
  // entry 21 all count.
  for (const Case& c : cases) EXPECT_EQ(c.catalogue(c.number), c.text) << c.number;
}

TEST(Catalogues, NumbersWithoutAnEntryGiveAnEmptyText) {
  // Covers zero, negatives, a small unused number and numbers past the used ones.
  for (std::int32_t n : {2000, 0, -1, 4, 99999}) EXPECT_EQ(CadByNumber(n), "") << n;
  for (std::int32_t n : {0, 49, -5}) EXPECT_EQ(TerrainByNumber(n), "") << n;
}

TEST(Catalogues, TerrainCatalogueIsComplete) {
  // Together with 49 giving empty text in the test above, this fixes the terrain catalogue at
  // exactly numbers 1 to 48.
  for (std::int32_t n = 1; n <= 48; ++n) EXPECT_FALSE(TerrainByNumber(n).empty()) << n;
}

// Every named number has its text.
TEST(Catalogues, NamedNumbersHaveTexts) {
  for (const Cad n : {Cad::kReading, Cad::kFileNotFound, Cad::kWriteError, Cad::kLineTypeFilter,
                      CadAfter(Cad::kFirstLayerHint, 4)}) {
    EXPECT_FALSE(CadMessage(n).empty()) << static_cast<int>(n);
  }
  EXPECT_EQ(CadMessage(CadAfter(Cad::kFirstLayerHeading, 5)), "Kalınlık");
  EXPECT_EQ(CadMessage(Cad::kNotRead), " Okunamadı.");
  EXPECT_EQ(TerrainMessage(Terrain::kGoOnQuestion), "Devam Etmek İstiyor musunuz ?");
}

}  // namespace
}  // namespace varn
