// "Eleman Arama": finding points, texts and parcels, the resume position,
// the recent texts, the view change and the marker.

#include "commands/ElementSearch.h"

#include <gtest/gtest.h>

#include <string>

#include "commands/Dispatcher.h"
#include "tests/commands/ScriptedSession.h"

namespace varn {
namespace {

using testing::ScriptedSession;

// One layer holds points 1100, 1200 and 1300 at x = n/20, y = n/25 (1200 lands at x 60, y 48),
// three texts all at x 10, y 20, and parcel 104/7 on vertex slots 1 to 3. The full view spans 0 to
// 100 on both axes.
struct SearchScene : ScriptedSession {
  explicit SearchScene(const std::string& script = "") : ScriptedSession(script) {
    Project& project = session.project;
    project.LayerTable.Assign({LayerRecord{.number = 1, .name = "A"}});
    for (const std::int32_t n : {1100, 1200, 1300}) {
      project.PointTable.Append(
          PointRecord{.id = n, .layer = 1, .number = n, .x = n / 20.0, .y = n / 25.0, .z = 900});
    }
    for (const char* text : {"A12", "B7", "123"}) {
      project.CurrentText = TextRecord{.x = 10, .y = 20, .layer = 1, .text = text};
      project.AppendText();
    }
    RegionRecord parcel{.kind = RegionRecord::kParcel, .vertices = {1, 2, 3}};
    parcel.layer = 1;
    parcel.attributes.Set(RegionRecord::kBlockNumber, 104);
    parcel.attributes.Set(RegionRecord::kParcelNumber, 7);
    project.RegionTable.Append(parcel);
    ProjectLimits limits;
    limits.FullXMax = 100;
    limits.FullYMax = 100;
    port.SetView(limits, 1);
  }
};

// Starts from the form's current values and overrides only the named fields; a name the form lacks
// is silently ignored.
DialogValues Controls(const ElementSearch& search,
                      std::vector<std::pair<std::string, std::string>> edits) {
  DialogValues values;
  for (const FormField& f : search.Form().fields) values.emplace_back(f.name, f.value);
  for (const auto& [name, text] : edits) {
    for (auto& v : values) {
      if (v.first == name) v.second = text;
    }
  }
  return values;
}

// A message comes back as it is. A hit becomes its y and x cut to whole numbers, y first, so point
// 1200 reads "48,60".
std::string Outcome(const std::variant<SearchHit, std::string>& found) {
  if (const auto* message = std::get_if<std::string>(&found)) return *message;
  const SearchHit hit = std::get<SearchHit>(found);
  return std::to_string(static_cast<int>(hit.y)) + "," + std::to_string(static_cast<int>(hit.x));
}

// A point so far away that its pixel leaves the 32-bit range cannot be
// zoomed to: the view stays and the search says the point is off the view.
TEST(ElementSearch, APointBeyondThePixelRangeLeavesTheView) {
  // The dialog is confirmed once with point 7777 and then cancelled, which ends the command.
  SearchScene s("set cbAra 7777\ndialog ok\ndialog cancel\n");
  s.session.project.PointTable.Append(
      PointRecord{.id = 7777, .layer = 1, .number = 7777, .x = 1e14, .y = 1e14, .z = 0});
  SelectCommand(s.session, kSearchCommand);
  const std::string t = s.Transcript();
  // No view line appears at all, so the view is left as it was.
  EXPECT_EQ(t.find("view: "), std::string::npos) << t;
  EXPECT_NE(t.find("7777 görüntü dışında !"), std::string::npos) << t;
  EXPECT_NE(t.find("end: 10301"), std::string::npos) << t;
}

TEST(ElementSearch, TextsResumeAfterTheLastHit) {
  SearchScene s;
  ElementSearch search;
  // The text 12 matches A12 and 123 but not B7, and the resume option is chosen.
  const DialogValues values = Controls(
      search, {{"cbEleman", "Yazı"}, {"cbAra", "12"}, {"rgNereden", "Kaldığı yerden"}});
  // The first hit is A12, text 1, and ResumeAt becomes 2, one past it. The next is 123, text 3,
  // giving 4. After that nothing matches, and ResumeAt stays at 4.
  EXPECT_EQ(Outcome(search.Find(s.session.project, values)), "20,10");
  EXPECT_EQ(search.ResumeAt(), 2);
  EXPECT_EQ(Outcome(search.Find(s.session.project, values)), "20,10");
  EXPECT_EQ(search.ResumeAt(), 4);
  EXPECT_EQ(Outcome(search.Find(s.session.project, values)), "12 Mevcut değil !!");
  EXPECT_EQ(search.ResumeAt(), 4);
  // A new text starts from the beginning.
  EXPECT_EQ(Outcome(search.Find(s.session.project, Controls(search, {{"cbAra", "B"}}))), "20,10");
  // B matches only B7, the second text, so the search restarted from the first text and ResumeAt
  // ends at 3.
  EXPECT_EQ(search.ResumeAt(), 3);
}

TEST(ElementSearch, InputsAndTheirMessages) {
  const struct {
    const char* kind;
    const char* text;
    const char* outcome;
  } cases[] = {
      {"Nokta", "1200", "48,60"},
      {"Nokta", "12a", "Nokta numarası yanlış !"},
      {"Nokta", "1250", "1250 Mevcut değil !!"},
      {"Ada/Parsel", "104,7", "48,60"},
      {"Ada/Parsel", "104 7", "Arada , (vigül) olmalı ?"},
      {"Ada/Parsel", "104,x", "Y,X girişinde hata var !"},
      {"Poligon", "P1", "P1 Mevcut değil !!"},
  };
  // Parcel 104,7 lands on 48,60, the mean of the points in slots 1 to 3 (y 44, 48, 52 and x 55,
  // 60, 65). A space instead of the comma, a non-number, an unknown point number and an unknown
  // polygon each give a message instead.
  for (const auto& c : cases) {
    SearchScene s;
    ElementSearch search;
    EXPECT_EQ(Outcome(search.Find(s.session.project,
                                  Controls(search, {{"cbEleman", c.kind}, {"cbAra", c.text}}))),
              c.outcome)
        << c.kind << " " << c.text;
  }
}

TEST(ElementSearch, ColourCellsMapOntoThePalette) {
  // The mapping is not the identity; among these cells only 2 keeps its number, and the ring test
  // below shows the pens these palette entries give.
  EXPECT_EQ(MarkerColour(9), 12);
  EXPECT_EQ(MarkerColour(1), 4);
  EXPECT_EQ(MarkerColour(2), 2);
  EXPECT_EQ(MarkerColour(14), 11);
}

TEST(ElementSearch, AScriptFindsPoint1200AndCentresOnIt) {
  // The first search centres the view on 1200, the second only rings 1300 and leaves the view, and
  // the cancel ends the command.
  SearchScene s("set cbAra 1200\nset cbZoom Ortaya Getir\ndialog ok\n"
                "set cbAra 1300\nset cbZoom Yerinde Kalsın\ndialog ok\ndialog cancel\n");
  SelectCommand(s.session, kSearchCommand);
  const std::string t = s.Transcript();
  EXPECT_NE(t.find("arama: Eleman Arama | Aranacak Elemanı buradan seçebilirsiniz Nokta"),
            std::string::npos)
      << t;
  // The view line comes from the centring; the "arama:" lines carry the found point's coordinates
  // and elevation.
  EXPECT_NE(t.find("view: Y "), std::string::npos) << t;
  EXPECT_NE(t.find("arama: Y=48.000 X=60.000 Z900.000 |"), std::string::npos) << t;
  EXPECT_NE(t.find("xor: "), std::string::npos) << t;
  // Point 1300 lies at Y 52, X 65: in the window, it is ringed without a view change.
  EXPECT_NE(t.find("arama: Y=52.000 X=65.000 Z900.000"), std::string::npos) << t;
  EXPECT_NE(t.find("end: 10301"), std::string::npos) << t;
}

// The ring takes the palette colour of the chosen cell, at width 2, not the
// selection colour.
TEST(ElementSearch, TheRingIsDrawnInTheChosenCellsColour) {
  const struct {
    const char* cell;
    const char* pen;
  } cases[] = {
      {"9", "xor: pen 255/2 "},        // palette 12, red
      {"1", "xor: pen 128/2 "},        // palette 4, dark red
      {"14", "xor: pen 16776960/2 "},  // palette 11, cyan
      {"15", "xor: pen 16777215/2 "},  // palette 15, white
      {"0", "xor: pen 0/2 "},          // palette 0, black
      {"16", "xor: pen 255/2 "},       // outside the grid: the default
  };
  // The pen is the palette colour as one number, with red in the low byte (255 red, 16776960
  // cyan), at width 2. Cell 16 is outside the grid and gets the same red as cell 9.
  for (const auto& c : cases) {
    SearchScene s;
    ElementSearch search;
    search.Run(
        s.session,
        Controls(search, {{"cbAra", "1300"}, {"cbZoom", "Yerinde Kalsın"}, {"cgRenk", c.cell}}),
        false);
    EXPECT_NE(s.Transcript().find(c.pen), std::string::npos) << c.cell << "\n" << s.Transcript();
  }
}

TEST(ElementSearch, RecentTextsKeepSixNewestFirst) {
  SearchScene s;
  ElementSearch search;
  // Eight texts go into a list that keeps six, so 1 and 2 drop out.
  for (int n = 1; n <= 8; ++n) {
    search.Run(s.session, Controls(search, {{"cbAra", std::to_string(n)}, {"cbZoom", "Yerinde Kalsın"}}),
               true);
  }
  // 5 is already listed; searching it again neither duplicates it nor moves it to the front, since
  // 8 stays first.
  search.Run(s.session, Controls(search, {{"cbAra", "5"}, {"cbZoom", "Yerinde Kalsın"}}), true);
  // With false, 9 is not recorded, so the list is still the one left by the true runs.
  search.Run(s.session, Controls(search, {{"cbAra", "9"}, {"cbZoom", "Yerinde Kalsın"}}), false);
  EXPECT_EQ(search.Recent(), (std::vector<std::string>{"8", "7", "6", "5", "4", "3"}));
}

}  // namespace
}  // namespace varn
