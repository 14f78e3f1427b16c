#pragma once
// The layout of a project file: a 127-byte header, then sections 0..21 (no
// 9; that id marks the sub-headers of the region section), each a 12-byte
// header {id, count, bytes} and its data.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "base/SectionHeader.h"

namespace varn::kpd5 {

inline constexpr std::size_t kHeaderSize = 127;
inline constexpr std::string_view kMagic = "KPDATA";
inline constexpr float kVersion = 5.0f;
// The header's offset table lists sections 1..21 without 9, at byte 11.
inline constexpr std::size_t kOffsetTable = 11;
inline constexpr std::size_t kOffsetCount = 20;

inline constexpr std::size_t kSectionHeaderSize = 12;
inline constexpr std::int32_t kRegionSubHeaderId = 9;
inline constexpr std::size_t kPasswordBlockSize = 11;
inline constexpr std::int32_t kStringEntrySize = 256;

// Section ids in file order.
inline constexpr std::array<std::int32_t, 21> kSectionIds = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};

// The names the reader reports sections by; the last section has none.
inline constexpr std::array<std::string_view, 20> kReaderNames = {
    "Limitler",          "Parametreler", "Tabakalar",        "Noktalar",
    "Poligonlar",        "Nirengiler",   "Hatlar",           "Yazılar",
    "Kapalı Bölgeler",   "Semboller",    "Rs ler",           "Bina Rs leri",
    "Elemanlar",         "PDT",          "Pafta İndexi",     "Fontlar",
    "Referans Projeler", "Özel Renkler", "Password Bilgisi", "İmage ler"};

// The names the backup-keeping writer reports sections by.
inline constexpr std::array<std::string_view, 21> kWriterNames = {
    "Limitler",          "PARAMETRELER", "TABAKALAR",    "NOKTA",
    "POLIGON",           "Nirengiler",   "Hatlar",       "Yazılar...",
    "Kapalı Bölgeler",   "Semboller",    "Rs",           "Bina Rs leri",
    "Elemanlar",         "PDT",          "Pafta İndexi", "Font",
    "Referans Projeler", "Özel Renkler", "Password ",    "İmage",
    "İsimli Görüntü"};

// Position of a section id in file order; sections from this one on may be
// missing at the end of a file written by older programs.
inline constexpr std::size_t kFirstOptionalSection = 13;  // id 14, "PDT"

// Whether the header's magic reads "KPDATA".
bool HasMagic(std::span<const std::uint8_t> header);

}  // namespace varn::kpd5
