#pragma once
// How the plan views show the TIN: the colours of ordinary and cancelled
// triangles and of the boundary, and which triangles are shown at all. They
// are program settings, kept in the program's settings file under "Ucgen",
// and changed on the parameters dialog; the boundary's own switch stays with
// the boundary.

#include <cstdint>

namespace varn {

struct TinDisplaySettings {
  // Windows RGB values, red in the low byte.
  std::int32_t NormalUcgenRenk = 8421504;  // grey
  std::int32_t IptalUcgenRenk = 255;       // red
  std::int32_t SinirRenk = 65535;          // yellow
  bool UcgenAcKapa = true;                 // ordinary triangles shown
  bool IptalUcgenAcKapa = true;            // cancelled triangles shown
};

}  // namespace varn
