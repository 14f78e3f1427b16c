/*
 * Checks how the 3D view settings read from and write to an INI file: defaults for keys that are
 * absent, a ground colour supplied by the caller, values that round-trip with a point as the
 * decimal separator, and a window position kept while maximized.
 */
#include <gtest/gtest.h>

#include "scene3d/Settings3d.h"

namespace varn {
namespace {

TEST(Settings3d, DefaultsOfAnEmptyFile) {
  // The -3 passed here returns as the ground colour, while every other field keeps its class
  // default.
  const Settings3d s = Settings3d::Read(IniFile::Parse(""), -3);
  EXPECT_EQ(s.width, 640);
  EXPECT_EQ(s.height, 480);
  EXPECT_EQ(s.elevationDegrees, 30);
  EXPECT_EQ(s.azimuthDegrees, 180);
  EXPECT_EQ(s.groundSpacing, 100);
  EXPECT_EQ(s.skyHeight, 1000);
  EXPECT_EQ(s.groundOffset, 20);
  EXPECT_EQ(s.groundColour, -3);
  EXPECT_EQ(s.fillColour, 65535);
  EXPECT_EQ(s.edgeColour, 65280);
  EXPECT_EQ(s.gridColour, 32768);
  EXPECT_TRUE(s.showTriangles);
  EXPECT_FALSE(s.showContours);
  EXPECT_TRUE(s.showGround);
}

TEST(Settings3d, WrittenAndReadBackWithThePointAsSeparator) {
  Settings3d s;
  s.left = 12;
  s.width = 700;
  s.elevationDegrees = 90.01;
  s.azimuthDegrees = 0.01;
  s.floorHeight = 0;
  s.fillMode = 2;
  s.showContours = true;
  s.backgroundFile = "/tmp/gök.bmp";
  // Write must work on an INI that already has a [3D] section, not only on an empty one.
  IniFile ini = IniFile::Parse("[3D]\r\nBakMes=1000\r\n");
  s.Write(ini);
  const std::string text = ini.Serialize();
  EXPECT_NE(text.find("BakDusAci=90.01\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("KatYuk=0\r\n"), std::string::npos);
  EXPECT_NE(text.find("W3dWinState=0\r\n"), std::string::npos);
  const Settings3d back = Settings3d::Read(IniFile::Parse(text), 0);
  EXPECT_EQ(back.left, 12);
  EXPECT_EQ(back.width, 700);
  EXPECT_EQ(back.elevationDegrees, 90.01);
  EXPECT_EQ(back.fillMode, 2);
  EXPECT_TRUE(back.showContours);
  EXPECT_EQ(back.backgroundFile, "/tmp/gök.bmp");
  // floorHeight was written as 0, and StoreyHeight reads 0 as 3.
  EXPECT_EQ(back.StoreyHeight(), 3) << "a storey height of 0 stands for 3 m";

  // With state 2 the new left of 99 does not replace the stored 12.
  s.state = 2;
  s.left = 99;
  s.Write(ini);
  EXPECT_EQ(Settings3d::Read(ini, 0).left, 12) << "the place is kept while maximized";
}

TEST(Settings3d, ANumberThatDoesNotReadKeepsItsDefault) {
  // Section and key names match regardless of case. "1,5" does not parse, so groundSpacing keeps
  // 100, while 250.5 parses.
  const Settings3d s = Settings3d::Read(IniFile::Parse("[3d]\r\nczgara=1,5\r\nGOKYUK=250.5\r\n"), 0);
  EXPECT_EQ(s.groundSpacing, 100);
  EXPECT_EQ(s.skyHeight, 250.5);
}

}  // namespace
}  // namespace varn
