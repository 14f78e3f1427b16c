#pragma once
// The 3D window's settings in the project's own ".INI": its place in the
// section "Windowlar" and the view in the section "3D".

#include <cstdint>
#include <string>

#include "base/IniFile.h"

namespace varn {

struct Settings3d {
  int left = 0, top = 0, width = 640, height = 480;
  // Written only: 0 normal, 2 minimized or maximized (the place is then
  // left as it was).
  int state = 0;
  double viewDistance = 1000;  // "BakMes"
  double elevationDegrees = 30;
  double azimuthDegrees = 180;
  double groundSpacing = 100;  // "CzgAra"
  double floorHeight = 3;      // "KatYuk"
  double skyHeight = 1000;     // "GokYuk"
  double groundOffset = 20;    // "ZemOff"
  std::int32_t groundColour = 0;
  std::int32_t fillColour = 65535;
  std::int32_t edgeColour = 65280;
  std::int32_t gridColour = 32768;
  bool showTriangles = true;
  bool showContours = false;
  bool showGround = true;
  int fillMode = 0;  // 0 "İç", 1 "Kenar", 2 "İç ve Kenar"
  std::string backgroundFile;

  // `groundDefault` is the project's own default for the clear colour.
  static Settings3d Read(const IniFile& ini, std::int32_t groundDefault);
  void Write(IniFile& ini) const;
  // The view keys "Yeniden Üret" takes again from the file.
  void ReadViewKeys(const IniFile& ini);

  // A storey height of 0 stands for 3 m.
  double StoreyHeight() const { return floorHeight == 0 ? 3 : floorHeight; }
};

}  // namespace varn
