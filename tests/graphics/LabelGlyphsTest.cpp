// Labels written from cached glyphs and marks written straight into the
// picture look exactly as the toolkit's own text and points: compared label
// by label, and over the whole sample plan with every label on.

#include "graphics/LabelGlyphs.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <sstream>
#include <string>

#include "commands/ProjectSession.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "commands/SessionDrawModel.h"
#include "graphics/DrawRequest.h"
#include "graphics/LoadDrawResources.h"
#include "graphics/QPainterCanvas.h"
#include "graphics/Redraw.h"
#include "model/Palette.h"
#include "tests/app/SampleCopy.h"
#include "tests/graphics/PictureCheck.h"

namespace varn {
namespace {

using P = ProjectParameters;

// Yellow on a black picture makes every text pixel stand out in the comparison.
constexpr Colour kYellow = Rgb(255, 255, 0);

// The canvas as it drew before labels had cached glyphs: every text shaped
// by the toolkit, every mark a point of a one-pixel pen.
class ShapingCanvas final : public Canvas {
 public:
  // Keeps only a reference, so the wrapped canvas must outlive this one. Everything but Pixel and
  // Text is passed straight through.
  explicit ShapingCanvas(QPainterCanvas& inner) : inner_(inner) {}

  int Width() const override { return inner_.Width(); }
  int Height() const override { return inner_.Height(); }
  void ClipTo(int left, int top, int right, int bottom) override {
    inner_.ClipTo(left, top, right, bottom);
  }
  void NoClip() override { inner_.NoClip(); }
  void SetPen(Colour colour, int width, PenStyle style, MixMode mode) override {
    inner_.SetPen(colour, width, style, mode);
  }
  void SetBrush(Colour colour, BrushStyle style) override { inner_.SetBrush(colour, style); }
  void SetFont(const FontSpec& font, Colour colour) override {
    inner_.SetFont(font, colour);
    // Text below draws with the painter directly, so the colour is kept here for it.
    textColour_ = ToQColor(colour);
  }
  void Line(PixelPoint from, PixelPoint to) override { inner_.Line(from, to); }
  void Lines(std::span<const PixelSegment> segments) override { inner_.Lines(segments); }
  void Polyline(std::span<const PixelPoint> points) override { inner_.Polyline(points); }
  void PolyPolyline(std::span<const PixelPoint> points,
                    std::span<const std::int32_t> runs) override {
    inner_.PolyPolyline(points, runs);
  }
  void Polygon(std::span<const PixelPoint> points) override { inner_.Polygon(points); }
  void PolyPolygon(std::span<const PixelPoint> points,
                   std::span<const std::int32_t> runs) override {
    inner_.PolyPolygon(points, runs);
  }
  void FillPolyPolygonWithPen(std::span<const PixelPoint> points,
                              std::span<const std::int32_t> runs) override {
    inner_.FillPolyPolygonWithPen(points, runs);
  }
  void Ellipse(int left, int top, int right, int bottom) override {
    inner_.Ellipse(left, top, right, bottom);
  }
  void Arc(int left, int top, int right, int bottom, PixelPoint start, PixelPoint end) override {
    inner_.Arc(left, top, right, bottom, start, end);
  }
  void FillRect(int left, int top, int right, int bottom, Colour colour) override {
    inner_.FillRect(left, top, right, bottom, colour);
  }
  void Pixel(PixelPoint at, Colour colour) override {
    // The pen in use is restored afterwards, so later line calls keep their own pen.
    QPainter& painter = inner_.Painter();
    const QPen kept = painter.pen();
    painter.setPen(QPen(ToQColor(colour), 1));
    painter.drawPoint(at.x, at.y);
    painter.setPen(kept);
  }
  // Drawing at the font's ascent puts `at` at the top-left of the text box. The rotation is
  // negated for the painter's downward rows. save and restore keep the translation and rotation
  // from leaking into later calls.
  void Text(PixelPoint at, std::string_view text, double angle) override {
    QPainter& painter = inner_.Painter();
    painter.save();
    painter.setPen(textColour_);
    painter.translate(at.x, at.y);
    if (angle != 0) painter.rotate(-angle);
    painter.drawText(0, QFontMetrics(painter.font()).ascent(),
                     QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    painter.restore();
  }
  // Sizes come from the wrapped canvas, so layout is the same both ways and only the way glyphs
  // are written differs.
  int TextWidth(std::string_view text) const override { return inner_.TextWidth(text); }
  int TextHeight() const override { return inner_.TextHeight(); }

 private:
  QPainterCanvas& inner_;
  QColor textColour_;
};

QImage Blank(int width, int height) {
  // Both pictures start from identical black pixels, so any difference comes from drawing.
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

TEST(LabelGlyphs, LabelsMatchTheToolkitsOwnTextInEveryLabelFont) {
  const FontSpec fonts[] = {{"Arial", 8}, {"Arial", 11, true}, {"Courier New", 9, false, true},
                            {"Times New Roman", 14}};
  // The texts use digits, a minus, a space and a point, the characters that labels carry.
  const std::string texts[] = {"0", "17", "-7 25", "1234 50", "98765", "-1203 07", "3.5"};
  int usable = 0;
  for (const FontSpec& font : fonts) {
    for (const std::string& text : texts) {
      QImage cached = Blank(160, 40);
      QImage shaped = Blank(160, 40);
      {
        QPainterCanvas canvas(cached);
        canvas.SetFont(font, kYellow);
        canvas.Text({7, 5}, text, 0);
      }
      {
        QPainterCanvas inner(shaped);
        ShapingCanvas canvas(inner);
        canvas.SetFont(font, kYellow);
        canvas.Text({7, 5}, text, 0);
      }
      // A tolerance of 0 demands identical pixels.
      EXPECT_TRUE(testing::SamePicture(cached, shaped, 0, "label_" + font.name + "_" + text));
    }
    QImage probe = Blank(4, 4);
    QPainterCanvas canvas(probe);
    canvas.SetFont(font, kYellow);
    // Counts the fonts whose glyph cache can be used at all.
    usable += LabelGlyphs(canvas.Painter().font()).Usable() ? 1 : 0;
  }
  // Otherwise the comparisons above would only compare the toolkit with itself.
  EXPECT_GT(usable, 0);
}

TEST(LabelGlyphs, CharactersOtherThanALabelsAreLeftToTheToolkit) {
  QImage probe = Blank(4, 4);
  QPainterCanvas canvas(probe);
  canvas.SetFont(FontSpec{}, kYellow);
  const LabelGlyphs glyphs(canvas.Painter().font());
  std::vector<quint32> indexes{7};
  std::vector<QPointF> positions{{1, 1}};
  // A letter makes Append refuse, and the lists keep the one entry they started with.
  EXPECT_FALSE(glyphs.Append("12a", {0, 10}, indexes, positions));
  EXPECT_EQ(indexes.size(), 1u);
  EXPECT_EQ(positions.size(), 1u);
  if (!glyphs.Usable()) GTEST_SKIP() << "this machine's default font kerns digits";
  // The four characters of "12 5", space included, follow the entry already there, making 5. The
  // first glyph sits at the origin given, and the next one further along.
  EXPECT_TRUE(glyphs.Append("12 5", {3, 10}, indexes, positions));
  ASSERT_EQ(indexes.size(), 5u);
  EXPECT_EQ(positions[1], QPointF(3, 10));
  EXPECT_GT(positions[2].x(), positions[1].x());
}

TEST(LabelGlyphs, TheSampleWithEveryLabelLooksAsTheToolkitWritesIt) {
  test::SampleCopy copy;
  std::ostringstream quiet;
  // The port gets no script input, and its output goes to a stream that nothing reads.
  ScriptPort port({}, quiet);
  Session session(port);
  ASSERT_TRUE(OpenProject(session, copy.Project()));
  ProjectParameters& p = session.project.Parameters;
  p.SetFlag(P::kDrawPointNumbers, true);
  p.SetFlag(P::kDrawElevations, true);
  p.SetFlag(P::kDrawPointMarkers, true);
  DrawResources resources;
  ASSERT_TRUE(LoadDrawResources(resources, session.project, VARN_SOURCE_DATA_DIR, port));
  // Each render fits the project's limits into a 900 by 700 view, so both pictures cover the same
  // ground.
  const auto render = [&](bool shaping) {
    ViewRecord view;
    view.Limits() = session.project.Limits;
    view.InUse = 1;
    view.ClientWidth = 900;
    view.ClientHeight = 700;
    FitFullView(view, p.raw.Get(P::kTextDisplayFactor));
    QImage image = Blank(view.ClientWidth, view.ClientHeight);
    {
      QPainterCanvas inner(image);
      ShapingCanvas outer(inner);
      // The cast gives both branches the common Canvas type, so the conditional can pick between
      // them.
      Canvas& canvas = shaping ? static_cast<Canvas&>(outer) : inner;
      DrawRequest request{DrawModelOf(session), view, canvas, resources, port};
      // With point numbers, elevations and markers switched on, the full redraw writes every label
      // through the chosen canvas.
      FullRedraw(request);
    }
    return image;
  };
  const QImage cached = render(false);
  const QImage shaped = render(true);
  // The cached path and the toolkit path must give the whole sample pixel for pixel.
  EXPECT_TRUE(testing::SamePicture(cached, shaped, 0, "sample_labels"));
}

}  // namespace
}  // namespace varn
