/*
 * Runs the four graphics-window inquiries and binds them to Ctrl+B, Ctrl+D, Ctrl+E and Ctrl+F.
 * Each command waits for cursor picks: a line through WaitForLine, points through WaitForPoint, or
 * one plain click for a figure. It reports its result as a message and calls EndCommand on every
 * path, including when the user ends picking early. While the message is shown, the picked line,
 * the pair of points or the figure outline is drawn in XOR by a Highlight guard, which erases it
 * when it leaves scope.
 */
#include "commands/InquiryCommands.h"

#include <cmath>
#include <optional>
#include <string>
#include <variant>

#include "base/Numbers.h"
#include "commands/ClosedFigure.h"
#include "commands/CommandTable.h"
#include "commands/CursorInput.h"
#include "commands/Dispatcher.h"
#include "commands/Interaction.h"
#include "commands/LinePick.h"
#include "commands/LineReport.h"
#include "commands/Session.h"
#include "messages/Catalogues.h"
#include "terrain/PickPoint.h"

namespace varn {
namespace {

constexpr char kFirstPointPrompt[] = "Mesafe alınacak İLK nokta yı cursorla seçiniz..";
constexpr char kLastPointPrompt[] = " SON nokta yı cursorla seçiniz..";
constexpr char kLineDistancePrompt[] = " doğrusuna uzaklığı bulunacak nokta yı seçiniz..";

// Shows a figure on every window until the guard goes, however the command
// is left: drawing it a second time in XOR takes it away.
class Highlight {
 public:
  // The constructor draws the outline and the destructor draws the same outline again, and XOR
  // drawing twice restores the screen. The outline is held by value and must not change in
  // between. Copying is deleted because a copy would draw a third time and leave the figure
  // showing.
  Highlight(Session& session, std::vector<WorldPoint> outline)
      : session_(session), outline_(std::move(outline)) {
    session_.port.DrawXorPolyline(outline_);
  }
  Highlight(const Highlight&) = delete;
  Highlight& operator=(const Highlight&) = delete;
  ~Highlight() { session_.port.DrawXorPolyline(outline_); }

 private:
  Session& session_;
  std::vector<WorldPoint> outline_;
};

// The picked point's table index, or nullopt when the user ended the command.
std::optional<int> WaitForPoint(Session& session, const std::string& prompt) {
  ShowPrompt(session, prompt);
  CursorTracker cursor;
  // Only Act inputs pick and any other input is ignored; End leaves the loop and gives nullopt.
  for (CursorInput in = cursor.Next(session); in.kind != CursorInput::Kind::End;
       in = cursor.Next(session)) {
    if (in.kind != CursorInput::Kind::Act) continue;
    if (const std::optional<int> index = PickPointAtCursor(session)) return index;
    // A click that finds no point shows the no-point message and re-shows the prompt, so the user
    // can try again.
    session.port.Message(CadMessage(Cad::kNoPoint));
    ShowPrompt(session, prompt);
  }
  return std::nullopt;
}

// Reads the slot directly, so `index` must be a point index such as the pick returns.
const PointRecord& PointAt(const Session& session, int index) {
  return session.project.PointTable.Slot(index);
}

std::vector<WorldPoint> LineOutline(const Session& session, int row) {
  const std::optional<LineEnds> ends = LineEndsOf(session.project, row);
  // A line whose ends cannot be found gives an empty outline, so nothing is highlighted.
  if (!ends) return {};
  return {ends->a, ends->b};
}

void ReportLine(Session& session, int row) {
  const Highlight shown(session, LineOutline(session, row));
  session.port.Message(LineReport(session.project, row));
}

void ReportDistance(Session& session, int first, int last) {
  const PointRecord& a = PointAt(session, first);
  const PointRecord& b = PointAt(session, last);
  const double dy = b.y - a.y;
  const double dx = b.x - a.x;
  const double dz = b.z - a.z;
  // Horizontal distance uses y and x only, and slope distance adds the height difference. Example:
  // dy 3, dx 4 and dz 12 give 5.000 and 13.000.
  const double horizontal = std::sqrt(dy * dy + dx * dx);
  const double slope = std::sqrt(dy * dy + dx * dx + dz * dz);
  const Highlight shown(session, {{a.y, a.x}, {b.y, b.x}});
  session.port.Message(std::to_string(a.number) + "-" + std::to_string(b.number) + " Yatay Mes.:" +
                       FormatFixed(horizontal, 3) + " Eğik Mes.:" + FormatFixed(slope, 3));
}

// Distance from the point to the line through both ends (to the end itself
// when the line has no length).
double PerpendicularDistance(WorldPoint at, const LineEnds& ends) {
  const double dy = ends.b.y - ends.a.y;
  const double dx = ends.b.x - ends.a.x;
  const double length = std::sqrt(dy * dy + dx * dx);
  // With both ends at one place the formula below would divide by zero, so the distance to the
  // degenerate segment is used instead.
  if (length == 0) return DistanceToSegment(at, ends.a, ends.b);
  // The cross product of the line's direction and the vector from end a, divided by the length, is
  // the distance to the unbounded line, so a point beyond an end still gets its perpendicular
  // distance. Example: ends (y 0, x 0) and (y 0, x 10) with the point at y 3, x 5 give |0·5 −
  // 10·3| / 10 = 3.
  return std::abs(dy * (at.x - ends.a.x) - dx * (at.y - ends.a.y)) / length;
}

std::string LineName(const Session& session, int row) {
  const LineRecord& line = session.project.LineTable.Load(row);
  return std::to_string(PointAt(session, line.start).number) + "-" +
         std::to_string(PointAt(session, line.end).number);
}

void ReportFigure(Session& session, WorldPoint at) {
  // The searching prompt is cleared as soon as tracing returns, before any result or failure is
  // reported.
  ShowPrompt(session, CadMessage(Cad::kSearchingFigure));
  const std::variant<ClosedFigure, FigureFault> traced = TraceClosedFigure(session.project, at);
  ShowPrompt(session, "");
  if (const FigureFault* fault = std::get_if<FigureFault>(&traced)) {
    // Too many corners adds the limit kMaxFigureCorners after its message; every other failure
    // shows the no-figure message.
    if (*fault == FigureFault::TooManyCorners) {
      session.port.Message(std::string(CadMessage(Cad::kTooManyCorners)) +
                           std::to_string(kMaxFigureCorners));
    } else {
      session.port.Message(CadMessage(Cad::kNoFigure));
    }
    return;
  }
  const ClosedFigure& figure = std::get<ClosedFigure>(traced);
  std::vector<WorldPoint> closed = figure.outline;
  // Repeating the first corner closes the outline, so the highlight also draws the last side.
  closed.push_back(closed.front());
  const Highlight shown(session, std::move(closed));
  session.port.Message(" Alan=" + FormatFixed(figure.area, 3) +
                       "  Çevre=" + FormatFixed(figure.perimeter, 3));
}

}  // namespace

void LineInformationCommand(Session& session) {
  if (const std::optional<int> row = WaitForLine(session)) ReportLine(session, *row);
  EndCommand(session);
}

void PointDistanceCommand(Session& session) {
  if (const std::optional<int> first = WaitForPoint(session, kFirstPointPrompt)) {
    // The second prompt names the first point by its number, for example "12 SON nokta yı cursorla
    // seçiniz..".
    const std::string prompt = std::to_string(PointAt(session, *first).number) + kLastPointPrompt;
    if (const std::optional<int> last = WaitForPoint(session, prompt)) {
      ReportDistance(session, *first, *last);
    }
  }
  EndCommand(session);
}

void PerpendicularDistanceCommand(Session& session) {
  if (const std::optional<int> row = WaitForLine(session)) {
    // The line stays highlighted while the point is picked and while the distance is reported.
    const Highlight shown(session, LineOutline(session, *row));
    const std::optional<LineEnds> ends = LineEndsOf(session.project, *row);
    // When the line's ends cannot be read, no point is asked for and the command just ends.
    const std::optional<int> point =
        ends ? WaitForPoint(session, LineName(session, *row) + kLineDistancePrompt) : std::nullopt;
    if (point) {
      const PointRecord& p = PointAt(session, *point);
      session.port.Message(std::to_string(p.number) + " noktasının dik mesafesi=" +
                           FormatFixed(PerpendicularDistance({p.y, p.x}, *ends), 3));
    }
  }
  EndCommand(session);
}

void ClosedFigureAreaCommand(Session& session) {
  ShowPrompt(session, CadMessage(Cad::kPickFigure));
  CursorTracker cursor;
  // Only the first Act click is traced and the loop then breaks, so one run reports one figure.
  for (CursorInput in = cursor.Next(session); in.kind != CursorInput::Kind::End;
       in = cursor.Next(session)) {
    if (in.kind != CursorInput::Kind::Act) continue;
    ReportFigure(session, in.at);
    break;
  }
  EndCommand(session);
}

void RegisterInquiryCommands(CommandTable& table) {
  table.RegisterKey(kLineInformation, "Ctrl+B", LineInformationCommand);
  table.RegisterKey(kPointDistance, "Ctrl+D", PointDistanceCommand);
  table.RegisterKey(kPerpendicularDistance, "Ctrl+E", PerpendicularDistanceCommand);
  table.RegisterKey(kClosedFigureArea, "Ctrl+F", ClosedFigureAreaCommand);
}

}  // namespace varn
