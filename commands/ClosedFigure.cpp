#include "commands/ClosedFigure.h"

#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <set>

#include "commands/LinePick.h"
#include "model/LayerSwitch.h"
#include "model/Project.h"

namespace varn {
namespace {

struct Network {
  std::map<std::int32_t, std::set<std::int32_t>> neighbours;  // by point index
  std::map<std::int32_t, WorldPoint> positions;
};

Network BuildNetwork(const Project& project) {
  Network network;
  for (int row = 1; row <= project.LineTable.Count(); ++row) {
    const LineRecord& line = project.LineTable.Load(row);
    if (line.start == line.end || !LayerIsOn(project, line.layer)) continue;
    const std::optional<LineEnds> ends = LineEndsOf(project, row);
    if (!ends || ends->a == ends->b) continue;
    network.neighbours[line.start].insert(line.end);
    network.neighbours[line.end].insert(line.start);
    network.positions[line.start] = ends->a;
    network.positions[line.end] = ends->b;
  }
  return network;
}

// Direction from `from` to `to`, easting to the right and northing up.
double Direction(WorldPoint from, WorldPoint to) {
  return std::atan2(to.x - from.x, to.y - from.y);
}

// Of the lines at `at`, the first clockwise from the one back to `from`: the
// figure to the left of from->at goes on along it. A dead end turns back.
std::int32_t NextCorner(const Network& network, std::int32_t from, std::int32_t at) {
  const WorldPoint here = network.positions.at(at);
  const double back = Direction(here, network.positions.at(from));
  std::int32_t best = from;
  double bestTurn = 2 * std::numbers::pi;
  for (const std::int32_t next : network.neighbours.at(at)) {
    double turn = back - Direction(here, network.positions.at(next));
    while (turn <= 0) turn += 2 * std::numbers::pi;
    if (turn < bestTurn) {
      bestTurn = turn;
      best = next;
    }
  }
  return best;
}

// The walk with its out-and-back spurs taken away.
std::vector<std::int32_t> WithoutSpurs(const std::vector<std::int32_t>& walk) {
  std::vector<std::int32_t> kept;
  for (const std::int32_t corner : walk) {
    if (kept.size() >= 2 && kept[kept.size() - 2] == corner) {
      kept.pop_back();
    } else {
      kept.push_back(corner);
    }
  }
  while (kept.size() >= 3 && kept[1] == kept.back()) {
    kept.erase(kept.begin());
    kept.pop_back();
  }
  return kept;
}

// Twice the signed area: positive when the outline runs counter-clockwise.
double TwiceSignedArea(const std::vector<WorldPoint>& outline) {
  double sum = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const WorldPoint& a = outline[i];
    const WorldPoint& b = outline[(i + 1) % outline.size()];
    sum += a.y * b.x - b.y * a.x;
  }
  return sum;
}

double Perimeter(const std::vector<WorldPoint>& outline) {
  double sum = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const WorldPoint& a = outline[i];
    const WorldPoint& b = outline[(i + 1) % outline.size()];
    sum += std::sqrt((b.y - a.y) * (b.y - a.y) + (b.x - a.x) * (b.x - a.x));
  }
  return sum;
}

}  // namespace

std::variant<ClosedFigure, FigureFault> TraceClosedFigure(const Project& project, WorldPoint at) {
  const std::optional<int> nearest = PickLine(project, at);
  if (!nearest) return FigureFault::NotClosed;
  const Network network = BuildNetwork(project);
  const LineRecord& line = project.LineTable.Load(*nearest);
  std::int32_t from = line.start;
  std::int32_t to = line.end;
  // A line from a point to itself has no side to walk along.
  if (!network.neighbours.contains(from) || !network.neighbours.contains(to)) {
    return FigureFault::NotClosed;
  }
  const WorldPoint a = network.positions.at(from);
  const WorldPoint b = network.positions.at(to);
  // Walk the first line with the point on its left.
  if ((b.y - a.y) * (at.x - a.x) - (b.x - a.x) * (at.y - a.y) < 0) std::swap(from, to);

  const std::int32_t first = from;
  const std::int32_t second = to;
  std::vector<std::int32_t> walk{first};
  std::size_t steps = 0;
  std::size_t lines = 0;
  for (const auto& [corner, next] : network.neighbours) lines += next.size();
  while (!(from == first && to == second && steps > 0)) {
    if (++steps > lines) return FigureFault::NotClosed;
    walk.push_back(to);
    const std::int32_t next = NextCorner(network, from, to);
    from = to;
    to = next;
  }
  walk.pop_back();  // the first corner again

  const std::vector<std::int32_t> corners = WithoutSpurs(walk);
  if (corners.size() < 3) return FigureFault::NotClosed;
  if (corners.size() > kMaxFigureCorners) return FigureFault::TooManyCorners;
  ClosedFigure figure;
  for (const std::int32_t corner : corners) figure.outline.push_back(network.positions.at(corner));
  const double twiceArea = TwiceSignedArea(figure.outline);
  // Clockwise is the outside of the network: the point lies in no figure.
  if (twiceArea <= 0) return FigureFault::NotClosed;
  figure.area = twiceArea / 2;
  figure.perimeter = Perimeter(figure.outline);
  return figure;
}

}  // namespace varn
