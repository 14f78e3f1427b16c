#pragma once
// The two numbered message catalogues. Texts are returned exactly as stored,
// leading and trailing blanks included, because callers glue them to values
// (" isimli Dosya Bulunamadı !" follows a file name). A number without an
// entry gives an empty text.

#include <cstdint>
#include <string_view>

namespace varn {

std::string_view CadMessage(std::int32_t number);
std::string_view TerrainMessage(std::int32_t number);

}  // namespace varn
