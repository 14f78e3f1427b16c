/*
 * Reads and writes the overview window's per-project settings in IniFiles. The options live in
 * section "TumGorunum" and the placement in section "Window". Every read starts from the struct's
 * defaults, so a missing key keeps its default value.
 */
#include "app/OverviewSettings.h"

#include "base/IniFile.h"

namespace varn {
namespace {

constexpr char kOptions[] = "TumGorunum";
constexpr char kWindow[] = "Window";

}  // namespace

OverviewOptions ReadOverviewOptions(const IniFile& project) {
  OverviewOptions o;
  o.winType = project.ReadInteger(kOptions, "WinType", o.winType);
  o.objects.points = project.ReadBool(kOptions, "goNokta", o.objects.points);
  o.objects.survey = project.ReadBool(kOptions, "goPoligon", o.objects.survey);
  o.objects.lines = project.ReadBool(kOptions, "goHat", o.objects.lines);
  o.objects.elements = project.ReadBool(kOptions, "goDdy", o.objects.elements);
  return o;
}

OverviewPlacement ReadOverviewPlacement(const IniFile& program, const IniFile& project) {
  OverviewPlacement p;
  // Each key is looked up in a chain: the project's value, then the program's, then the default.
  // For example, if the project lacks TumWinLeft and the program stores 50, left is 50; if neither
  // has it, left stays 100.
  const auto read = [&](const char* key, int fallback) {
    return project.ReadInteger(kWindow, key, program.ReadInteger(kWindow, key, fallback));
  };
  // The state is read from the project only; the program file is never consulted for it.
  p.state = project.ReadInteger(kWindow, "TumWinState", p.state);
  p.left = read("TumWinLeft", p.left);
  p.top = read("TumWinTop", p.top);
  p.width = read("TumWinWidth", p.width);
  p.height = read("TumWinHeight", p.height);
  return p;
}

void WriteOverviewSettings(IniFile& project, const OverviewOptions& options,
                           const OverviewPlacement& placement) {
  project.WriteInteger(kWindow, "TumWinState", placement.state);
  // The place is written only in the normal state, so a maximised or minimised window leaves the
  // last normal place on disk untouched.
  if (placement.state == 0) {
    project.WriteInteger(kWindow, "TumWinLeft", placement.left);
    project.WriteInteger(kWindow, "TumWinTop", placement.top);
    project.WriteInteger(kWindow, "TumWinWidth", placement.width);
    project.WriteInteger(kWindow, "TumWinHeight", placement.height);
  }
  project.WriteInteger(kOptions, "WinType", options.winType);
  project.WriteBool(kOptions, "goNokta", options.objects.points);
  project.WriteBool(kOptions, "goPoligon", options.objects.survey);
  project.WriteBool(kOptions, "goHat", options.objects.lines);
  project.WriteBool(kOptions, "goDdy", options.objects.elements);
}

}  // namespace varn
