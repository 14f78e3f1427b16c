/*
 * Maps MainSettings to and from the ini file key by key. Each read passes the struct's own
 * default, so a missing key keeps that default. The recent-files list is stored under numbered
 * keys in "MRU".
 */
#include "app/MainSettings.h"

#include <algorithm>

namespace varn {
namespace {

// Section names in the ini file.
constexpr char kGeneral[] = "Genel";
constexpr char kWindow[] = "Window";
constexpr char kRecent[] = "MRU";
constexpr char kTin[] = "Ucgen";

std::vector<std::string> ReadRecent(const IniFile& ini) {
  std::vector<std::string> list;
  // Keys "0", "1", … are read in order up to the capacity and reading stops at the first empty or
  // missing entry: with keys 0, 1 and 3 present, only two files are listed.
  for (std::size_t i = 0; i < kRecentFileCapacity; ++i) {
    const std::string entry = ini.ReadString(kRecent, std::to_string(i), "");
    if (entry.empty()) break;
    list.push_back(entry);
  }
  return list;
}

}  // namespace

MainSettings ReadMainSettings(const IniFile& ini) {
  MainSettings s;
  // The current value of `s`, still the struct default at this point, is the fallback for each
  // key.
  s.SonDir = ini.ReadString(kGeneral, "SonDir", s.SonDir);
  s.MenuSonDurumKayit = ini.ReadBool(kGeneral, "MenuSonDurumKayit", s.MenuSonDurumKayit);
  s.KenarMenuSonDurumKayit =
      ini.ReadBool(kGeneral, "KenarMenuSonDurumKayit", s.KenarMenuSonDurumKayit);
  s.MenuStyle = ini.ReadInteger(kGeneral, "MenuStyle", s.MenuStyle);
  s.MDIWinState = ini.ReadInteger(kWindow, "MDIWinState", s.MDIWinState);
  s.MDIWinLeft = ini.ReadInteger(kWindow, "MDIWinLeft", s.MDIWinLeft);
  s.MDIWinTop = ini.ReadInteger(kWindow, "MDIWinTop", s.MDIWinTop);
  s.MDIWinWidth = ini.ReadInteger(kWindow, "MDIWinWidth", s.MDIWinWidth);
  s.MDIWinHeight = ini.ReadInteger(kWindow, "MDIWinHeight", s.MDIWinHeight);
  s.TumGorunum = ini.ReadBool(kWindow, "TumGorunum", s.TumGorunum);
  s.recentFiles = ReadRecent(ini);
  s.tin.NormalUcgenRenk = ini.ReadInteger(kTin, "NormalUcgenRenk", s.tin.NormalUcgenRenk);
  s.tin.IptalUcgenRenk = ini.ReadInteger(kTin, "IptalUcgenRenk", s.tin.IptalUcgenRenk);
  s.tin.SinirRenk = ini.ReadInteger(kTin, "SinirRenk", s.tin.SinirRenk);
  s.tin.UcgenAcKapa = ini.ReadBool(kTin, "UcgenAcKapa", s.tin.UcgenAcKapa);
  s.tin.IptalUcgenAcKapa = ini.ReadBool(kTin, "IptalUcgenAcKapa", s.tin.IptalUcgenAcKapa);
  s.Sinir = ini.ReadBool(kTin, "Sinir", s.Sinir);
  return s;
}

void WriteMainSettings(const MainSettings& s, IniFile& ini) {
  ini.WriteString(kGeneral, "SonDir", s.SonDir);
  ini.WriteBool(kGeneral, "MenuSonDurumKayit", s.MenuSonDurumKayit);
  ini.WriteBool(kGeneral, "KenarMenuSonDurumKayit", s.KenarMenuSonDurumKayit);
  ini.WriteInteger(kGeneral, "MenuStyle", s.MenuStyle);
  ini.WriteInteger(kWindow, "MDIWinState", s.MDIWinState);
  // A maximised window does not write its placement, so whatever the ini already holds for those
  // keys stays and is read back next time.
  if (s.MDIWinState == 0) {
    ini.WriteInteger(kWindow, "MDIWinLeft", s.MDIWinLeft);
    ini.WriteInteger(kWindow, "MDIWinTop", s.MDIWinTop);
    ini.WriteInteger(kWindow, "MDIWinWidth", s.MDIWinWidth);
    ini.WriteInteger(kWindow, "MDIWinHeight", s.MDIWinHeight);
  }
  ini.WriteBool(kWindow, "TumGorunum", s.TumGorunum);
  // Written under keys 0 up to size-1, the order ReadRecent reads them back in.
  for (std::size_t i = 0; i < s.recentFiles.size(); ++i) {
    ini.WriteString(kRecent, std::to_string(i), s.recentFiles[i]);
  }
  ini.WriteInteger(kTin, "NormalUcgenRenk", s.tin.NormalUcgenRenk);
  ini.WriteInteger(kTin, "IptalUcgenRenk", s.tin.IptalUcgenRenk);
  ini.WriteInteger(kTin, "SinirRenk", s.tin.SinirRenk);
  ini.WriteBool(kTin, "UcgenAcKapa", s.tin.UcgenAcKapa);
  ini.WriteBool(kTin, "IptalUcgenAcKapa", s.tin.IptalUcgenAcKapa);
  ini.WriteBool(kTin, "Sinir", s.Sinir);
}

// For example, [a, b, c] with b added becomes [b, a, c]; a tenth different path drops the last
// entry.
void AddRecentFile(std::vector<std::string>& list, const std::string& path) {
  std::erase(list, path);
  list.insert(list.begin(), path);
  if (list.size() > kRecentFileCapacity) list.resize(kRecentFileCapacity);
}

}  // namespace varn
