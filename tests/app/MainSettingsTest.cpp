// The "Ucgen" section of "Varn56.ini": the triangle colours and switches
// come from it at start-up and go back into it when the main window closes.

#include <gtest/gtest.h>

#include "app/MainSettings.h"
#include "base/IniFile.h"

namespace varn {
namespace {

TEST(MainSettings, TheTriangleSectionIsReadWithItsDefaults) {
  const MainSettings empty = ReadMainSettings(IniFile::Parse(""));
  EXPECT_EQ(empty.tin.NormalUcgenRenk, 8421504);
  EXPECT_EQ(empty.tin.IptalUcgenRenk, 255);
  EXPECT_EQ(empty.tin.SinirRenk, 65535);
  EXPECT_TRUE(empty.tin.UcgenAcKapa);
  EXPECT_TRUE(empty.tin.IptalUcgenAcKapa);
  EXPECT_TRUE(empty.Sinir);

  // Sections and keys in any case, as the profile functions find them.
  const MainSettings read = ReadMainSettings(
      IniFile::Parse("[ucgen]\r\nNORMALUCGENRENK=16711680\r\nIptalUcgenRenk=65280\r\n"
                     "SinirRenk=0\r\nUcgenAcKapa=0\r\nIptalUcgenAcKapa=0\r\nSinir=0\r\n"));
  EXPECT_EQ(read.tin.NormalUcgenRenk, 16711680);
  EXPECT_EQ(read.tin.IptalUcgenRenk, 65280);
  EXPECT_EQ(read.tin.SinirRenk, 0);
  EXPECT_FALSE(read.tin.UcgenAcKapa);
  EXPECT_FALSE(read.tin.IptalUcgenAcKapa);
  EXPECT_FALSE(read.Sinir);
}

TEST(MainSettings, TheTriangleSectionIsWrittenAsTheFamilyKeepsIt) {
  MainSettings settings;
  settings.tin.NormalUcgenRenk = 123;
  settings.tin.IptalUcgenAcKapa = false;
  settings.Sinir = false;
  IniFile ini;
  WriteMainSettings(settings, ini);
  const std::string text = ini.Serialize();
  const std::string section =
      "[Ucgen]\r\nNormalUcgenRenk=123\r\nIptalUcgenRenk=255\r\nSinirRenk=65535\r\n"
      "UcgenAcKapa=1\r\nIptalUcgenAcKapa=0\r\nSinir=0\r\n";
  EXPECT_NE(text.find(section), std::string::npos) << text;
  const MainSettings back = ReadMainSettings(IniFile::Parse(text));
  EXPECT_EQ(back.tin.NormalUcgenRenk, 123);
  EXPECT_FALSE(back.tin.IptalUcgenAcKapa);
  EXPECT_FALSE(back.Sinir);
}

}  // namespace
}  // namespace varn
