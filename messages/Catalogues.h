#pragma once
// The two numbered message catalogues. Texts are returned exactly as stored,
// leading and trailing blanks included, because callers glue them to values
// (" isimli Dosya Bulunamadı !" follows a file name). A number without an
// entry gives an empty text.

#include <string_view>

#include "messages/CadText.h"
#include "messages/TerrainText.h"

namespace varn {

std::string_view CadMessage(Cad number);
std::string_view TerrainMessage(Terrain number);

}  // namespace varn
