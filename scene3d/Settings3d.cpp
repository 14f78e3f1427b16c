/*
 * Maps Settings3d to and from the project's INI: the window place in "Windowlar", everything else
 * in "3D". Read starts from the struct's defaults and takes each key that is present; Write stores
 * every field but the place of a window that is not in its normal state.
 */
#include "scene3d/Settings3d.h"

#include <optional>

#include "base/Numbers.h"

namespace varn {
namespace {

constexpr std::string_view kWindows = "Windowlar";
constexpr std::string_view k3d = "3D";

// Real keys are read as text, and a missing or unparsable value keeps `fallback`.
double ReadNumber(const IniFile& ini, std::string_view key, double fallback) {
  const std::optional<double> value = ParseReal(ini.ReadString(k3d, key, ""));
  return value.value_or(fallback);
}

}  // namespace

Settings3d Settings3d::Read(const IniFile& ini, std::int32_t groundDefault) {
  Settings3d s;
  s.left = ini.ReadInteger(kWindows, "W3dWinLeft", s.left);
  s.top = ini.ReadInteger(kWindows, "W3dWinTop", s.top);
  s.width = ini.ReadInteger(kWindows, "W3dWinWidth", s.width);
  s.height = ini.ReadInteger(kWindows, "W3dWinHeight", s.height);
  // This runs on the defaults, so each missing view key keeps its default.
  s.ReadViewKeys(ini);
  s.groundOffset = ReadNumber(ini, "ZemOff", s.groundOffset);
  // The fallback here is the project's colour, not the struct's 0.
  s.groundColour = ini.ReadInteger(k3d, "ZmnRnk", groundDefault);
  s.fillColour = ini.ReadInteger(k3d, "UcgRnk", s.fillColour);
  s.edgeColour = ini.ReadInteger(k3d, "KenRnk", s.edgeColour);
  s.gridColour = ini.ReadInteger(k3d, "CzgRnk", s.gridColour);
  s.showTriangles = ini.ReadBool(k3d, "UcgOnOf", s.showTriangles);
  s.showContours = ini.ReadBool(k3d, "MunOnOf", s.showContours);
  s.showGround = ini.ReadBool(k3d, "ZmnOnOf", s.showGround);
  s.fillMode = ini.ReadInteger(k3d, "FillMode", s.fillMode);
  // Any fill mode other than 0, 1 or 2 falls back to 0.
  if (s.fillMode < 0 || s.fillMode > 2) s.fillMode = 0;
  s.backgroundFile = ini.ReadString(k3d, "GokyuzuBMP", "");
  return s;
}

void Settings3d::ReadViewKeys(const IniFile& ini) {
  // Each key falls back to the current value, so a reset leaves a field as it is when its key is
  // missing.
  viewDistance = ReadNumber(ini, "BakMes", viewDistance);
  elevationDegrees = ReadNumber(ini, "BakDusAci", elevationDegrees);
  azimuthDegrees = ReadNumber(ini, "BakYatAci", azimuthDegrees);
  groundSpacing = ReadNumber(ini, "CzgAra", groundSpacing);
  floorHeight = ReadNumber(ini, "KatYuk", floorHeight);
  skyHeight = ReadNumber(ini, "GokYuk", skyHeight);
}

void Settings3d::Write(IniFile& ini) const {
  // The state is always written but never read back by Read.
  ini.WriteInteger(kWindows, "W3dWinState", state);
  // A minimized or maximized window leaves the stored place as it was.
  if (state == 0) {
    ini.WriteInteger(kWindows, "W3dWinLeft", left);
    ini.WriteInteger(kWindows, "W3dWinTop", top);
    ini.WriteInteger(kWindows, "W3dWinWidth", width);
    ini.WriteInteger(kWindows, "W3dWinHeight", height);
  }
  // Reals go out as text, the form ReadNumber reads.
  ini.WriteString(k3d, "BakMes", FormatShortest(viewDistance));
  ini.WriteString(k3d, "BakDusAci", FormatShortest(elevationDegrees));
  ini.WriteString(k3d, "BakYatAci", FormatShortest(azimuthDegrees));
  ini.WriteString(k3d, "CzgAra", FormatShortest(groundSpacing));
  ini.WriteString(k3d, "KatYuk", FormatShortest(floorHeight));
  ini.WriteString(k3d, "GokYuk", FormatShortest(skyHeight));
  ini.WriteString(k3d, "ZemOff", FormatShortest(groundOffset));
  ini.WriteInteger(k3d, "ZmnRnk", groundColour);
  ini.WriteInteger(k3d, "UcgRnk", fillColour);
  ini.WriteInteger(k3d, "KenRnk", edgeColour);
  ini.WriteInteger(k3d, "CzgRnk", gridColour);
  ini.WriteBool(k3d, "UcgOnOf", showTriangles);
  ini.WriteBool(k3d, "MunOnOf", showContours);
  ini.WriteBool(k3d, "ZmnOnOf", showGround);
  ini.WriteInteger(k3d, "FillMode", fillMode);
  ini.WriteString(k3d, "GokyuzuBMP", backgroundFile);
}

}  // namespace varn
