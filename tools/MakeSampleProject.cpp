// Writes the bundled sample project "ornek_arazi": a surveyed hillside with a
// valley, a stream and a pond, a road with a branch, parcels, buildings and a
// fence, with its terrain model, named points and boundary. The same build
// writes the same bytes every time.
//
// usage: varn-make-sample [FOLDER]   (default data/sample)

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <numbers>
#include <optional>
#include <random>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Binary.h"
#include "base/Cp1254.h"
#include "base/FileIo.h"
#include "commands/ContourCommands.h"
#include "commands/ProjectLimits.h"
#include "commands/ProjectSession.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "model/Palette.h"
#include "model/Project.h"
#include "projectfile/ProjectWriter.h"
#include "terrain/TriangleRecord.h"
#include "triangulation/DelaunayNetwork.h"
#include "triangulation/SurveyProject.h"

namespace varn {
namespace {

namespace fs = std::filesystem;

constexpr const char* kName = "ornek_arazi";
constexpr std::uint32_t kSeed = 20240517;

// The site's south-west corner and its size, in metres.
constexpr double kSouth = 4'420'000.0;
constexpr double kWest = 480'000.0;
constexpr double kLength = 600.0;  // south to north
constexpr double kWidth = 400.0;   // west to east

// Triangles with a longer plan edge are the hull slivers.
constexpr double kMaxEdge = 60.0;
constexpr int kSplineMethod = 2;
// A new shot this close to an earlier one is that point.
constexpr double kSamePoint = 0.3;

constexpr std::int32_t kFirstTraverseNumber = 200'000'001;
constexpr std::int32_t kFirstTriangulationNumber = 300'000'001;

enum Layer : std::int16_t {
  kGround = 1,
  kRoad = 2,
  kKerb = 3,
  kFence = 4,
  kStream = 5,
  kPondLayer = 6,
  kParcelLayer = 7,
  kBuildingLayer = 8,
  kLabel = 9,
};

constexpr std::int16_t kTreeSymbol = 1;
constexpr std::int16_t kPoleSymbol = 2;

// A place on the site: metres north and east of its south-west corner.
struct Place {
  double n = 0;
  double e = 0;
};

Place Offset(Place p, double dn, double de) {
  return {p.n + dn, p.e + de};
}

double Round(double value, double step) {
  return std::round(value / step) * step;
}

// Uniform numbers made from the engine's raw output, so the points do not
// depend on how a standard library implements its distributions.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}
  double Uniform(double low, double high) {
    return low + (high - low) * static_cast<double>(engine_()) / 4294967296.0;
  }

 private:
  std::mt19937 engine_;
};

// The stream's line: the valley floor winds northward across the site.
double ValleyAxis(double n) {
  return 170.0 + 35.0 * std::sin(n / 110.0);
}

// The valley floor falls to the south; the sides rise away from it, with
// hills that fade out towards the floor.
double Ground(Place p) {
  const double floor = 862.0 + 0.04 * p.n;
  const double d = p.e - ValleyAxis(p.n);
  const double away = 1.0 - std::exp(-(d * d) / (50.0 * 50.0));
  const double rise = 40.0 * (1.0 - std::exp(-(d * d) / (90.0 * 90.0)));
  const double hills = 12.0 * std::sin(p.n / 95.0 + 0.3) * std::cos(p.e / 85.0 - 0.4) +
                       5.0 * std::sin((p.n + 1.3 * p.e) / 48.0);
  return floor + rise + away * (hills + 12.0);
}

// The outline of the surveyed area, as a fraction of the half-site in the
// direction `angle`: a rounded shape with bays that the convex hull bridges.
double SiteShape(double angle) {
  return 0.92 + 0.07 * std::sin(3.0 * angle + 0.5) - 0.04 * std::cos(5.0 * angle);
}

// `inset` metres inside the outline, in the direction `angle`.
Place OutlinePlace(double angle, double inset) {
  const double r = SiteShape(angle) - inset / (0.25 * (kLength + kWidth));
  return {0.5 * kLength * (1.0 + r * std::sin(angle)), 0.5 * kWidth * (1.0 + r * std::cos(angle))};
}

bool InSite(Place p) {
  const double u = (p.n - 0.5 * kLength) / (0.5 * kLength);
  const double v = (p.e - 0.5 * kWidth) / (0.5 * kWidth);
  return std::hypot(u, v) < SiteShape(std::atan2(u, v));
}

// The pond lies on the valley floor, an ellipse with a ragged shore.
constexpr Place kPondCentre{420.0, 148.0};
constexpr double kPondHalfLength = 30.0;
constexpr double kPondHalfWidth = 20.0;
constexpr int kShoreShots = 36;

// How far out of the pond's ellipse `p` lies: below 1 inside.
double PondMeasure(Place p) {
  return std::hypot((p.n - kPondCentre.n) / kPondHalfLength,
                    (p.e - kPondCentre.e) / kPondHalfWidth);
}

std::vector<Place> ShoreLine() {
  std::vector<Place> shore;
  for (int k = 0; k < kShoreShots; ++k) {
    // Clockwise in plan: from north towards east.
    const double a = 2.0 * std::numbers::pi * k / kShoreShots;
    const double ragged = 1.0 + 0.06 * std::sin(5.0 * a) + 0.03 * std::cos(11.0 * a);
    shore.push_back(Offset(kPondCentre, ragged * kPondHalfLength * std::cos(a),
                           ragged * kPondHalfWidth * std::sin(a)));
  }
  return shore;
}

bool InPolygon(std::span<const Place> ring, Place p) {
  bool inside = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const Place& a = ring[i];
    const Place& b = ring[j];
    if ((a.n > p.n) != (b.n > p.n) && p.e < a.e + (p.n - a.n) * (b.e - a.e) / (b.n - a.n)) {
      inside = !inside;
    }
  }
  return inside;
}

// The shots of the survey: plain points numbered from 1 in the order taken,
// and the named points, which stand on the site too.
class Survey {
 public:
  // The point-table index of a shot at `p`; a shot within kSamePoint of an
  // earlier plain point is that point.
  int Shot(Place p, double z) {
    if (const std::optional<int> near = Nearest(p, kSamePoint); near && *near > 0) return *near;
    PointRecord point;
    point.number = static_cast<std::int32_t>(points_.size() + 1);
    point.x = Round(kSouth + p.n, 0.001);
    point.y = Round(kWest + p.e, 0.001);
    point.z = Round(z, 0.001);
    points_.push_back(point);
    Mark(p, static_cast<int>(points_.size()));
    return static_cast<int>(points_.size());
  }
  int Shot(Place p) { return Shot(p, Ground(p)); }

  // A named point, which the triangle file knows by `number`.
  SurveyPointRecord Named(Place p, std::int32_t number, std::string name) {
    PointRecord point;
    point.number = number;
    point.x = Round(kSouth + p.n, 0.001);
    point.y = Round(kWest + p.e, 0.001);
    point.z = Round(Ground(p) + 0.2, 0.001);
    named_.push_back(point);
    Mark(p, 0);
    SurveyPointRecord record;
    record.name = std::move(name);
    record.layer = kGround;
    record.x = point.x;
    record.y = point.y;
    record.z = point.z;
    return record;
  }

  bool Clear(Place p, double distance) const { return !Nearest(p, distance); }

  const std::vector<PointRecord>& Points() const { return points_; }
  const std::vector<PointRecord>& NamedPoints() const { return named_; }

 private:
  static constexpr double kCell = 5.0;
  struct Marker {
    Place place;
    int index;  // point-table index; 0 for a named point
  };

  static std::int64_t Key(std::int64_t cn, std::int64_t ce) { return cn * 100'000 + ce; }
  static std::int64_t CellOf(double metres) {
    return static_cast<std::int64_t>(std::floor(metres / kCell));
  }

  void Mark(Place p, int index) { cells_[Key(CellOf(p.n), CellOf(p.e))].push_back({p, index}); }

  // The index of a shot closer than `distance` to `p`, if there is one.
  std::optional<int> Nearest(Place p, double distance) const {
    const auto reach = static_cast<std::int64_t>(std::ceil(distance / kCell));
    for (std::int64_t cn = CellOf(p.n) - reach; cn <= CellOf(p.n) + reach; ++cn) {
      for (std::int64_t ce = CellOf(p.e) - reach; ce <= CellOf(p.e) + reach; ++ce) {
        const auto cell = cells_.find(Key(cn, ce));
        if (cell == cells_.end()) continue;
        for (const Marker& m : cell->second) {
          if (std::hypot(m.place.n - p.n, m.place.e - p.e) < distance) return m.index;
        }
      }
    }
    return std::nullopt;
  }

  std::vector<PointRecord> points_;
  std::vector<PointRecord> named_;
  std::unordered_map<std::int64_t, std::vector<Marker>> cells_;
};

// A chain of point-table indices; 0 breaks it.
using Chain = std::vector<int>;

struct RoadShots {
  Chain left;
  Chain centre;
  Chain right;
};

// Road shots every few metres along `centreline`: the centre and both kerbs,
// the kerbs a little below the crown. Samples outside the site break the
// chains.
RoadShots SurveyRoad(Survey& survey, std::span<const Place> centreline, double halfWidth) {
  RoadShots road;
  for (std::size_t i = 0; i < centreline.size(); ++i) {
    const Place c = centreline[i];
    const Place& before = centreline[i == 0 ? 0 : i - 1];
    const Place& after = centreline[std::min(i + 1, centreline.size() - 1)];
    const double length = std::hypot(after.n - before.n, after.e - before.e);
    const double dn = -(after.e - before.e) / length * halfWidth;
    const double de = (after.n - before.n) / length * halfWidth;
    const Place left = Offset(c, dn, de);
    const Place right = Offset(c, -dn, -de);
    const bool inside = InSite(left) && InSite(right);
    const double crown = Ground(c);
    road.left.push_back(inside ? survey.Shot(left, crown - 0.12) : 0);
    road.centre.push_back(inside ? survey.Shot(c, crown) : 0);
    road.right.push_back(inside ? survey.Shot(right, crown - 0.12) : 0);
  }
  return road;
}

double MainRoadEast(double n) {
  return 60.0 + 20.0 * std::sin(n / 150.0);
}

std::vector<Place> MainRoadLine() {
  std::vector<Place> line;
  for (double n = 0.0; n <= kLength; n += 4.0) line.push_back({n, MainRoadEast(n)});
  return line;
}

constexpr double kMainHalfWidth = 3.5;
constexpr double kBranchHalfWidth = 2.5;

// From the main road's east kerb to just short of the pond's west shore.
std::vector<Place> BranchLine() {
  const double start = MainRoadEast(kPondCentre.n) + kMainHalfWidth + 0.5;
  const double end = kPondCentre.e - kPondHalfWidth - 6.0;
  std::vector<Place> line;
  for (double e = start; e <= end; e += 4.0) line.push_back({kPondCentre.n, e});
  return line;
}

void AddChain(Project& project, std::int16_t layer, const Chain& chain) {
  project.SetActiveLayer(layer);
  for (std::size_t i = 1; i < chain.size(); ++i) {
    if (chain[i - 1] == 0 || chain[i] == 0) continue;
    project.CurrentLine = {};
    project.CurrentLine.start = chain[i - 1];
    project.CurrentLine.end = chain[i];
    project.AddLine();
  }
}

void AddLabel(Project& project, Place p, std::string text, double height, double angle) {
  project.SetActiveLayer(kLabel);
  project.CurrentText = {};
  project.CurrentText.font = Project::kBuiltInFontId;
  project.CurrentText.justification = TextRecord::kCentred;
  project.CurrentText.x = kSouth + p.n;
  project.CurrentText.y = kWest + p.e;
  project.CurrentText.z = static_cast<float>(Ground(p));
  project.CurrentText.height = static_cast<float>(height);
  project.CurrentText.width = static_cast<float>(height);
  project.CurrentText.angle = static_cast<float>(angle);
  project.CurrentText.text = std::move(text);
  project.AddText();
}

void AddSymbol(Project& project, int point, std::int16_t symbol) {
  project.SetActiveLayer(kGround);
  project.CurrentSymbol = {};
  project.CurrentSymbol.point = point;
  project.CurrentSymbol.symbol = symbol;
  project.AddSymbol();
}

void AddRegion(Project& project, std::int16_t layer, RegionRecord region) {
  project.SetActiveLayer(layer);
  project.CurrentRegion = std::move(region);
  project.AddRegion();
}

// Everything drawn on the plan besides the points, with the shots it needs.
struct Drawing {
  RoadShots mainRoad;
  RoadShots branch;
  Chain stream;
  Chain fence;
  std::vector<Place> shore;
  Chain shoreShots;
  std::vector<std::pair<int, std::int16_t>> symbols;
  std::vector<RegionRecord> parcels;
  std::vector<RegionRecord> buildings;
  std::vector<Place> parcelCentres;
};

double PondLevel(std::span<const Place> shore) {
  double level = Ground(shore.front());
  for (const Place& p : shore) level = std::min(level, Ground(p));
  return std::floor(level * 100.0) / 100.0;
}

void SurveyPond(Survey& survey, Drawing& drawing) {
  drawing.shore = ShoreLine();
  const double level = PondLevel(drawing.shore);
  for (const Place& p : drawing.shore) drawing.shoreShots.push_back(survey.Shot(p, level));
  for (double n = kPondCentre.n - kPondHalfLength; n <= kPondCentre.n + kPondHalfLength; n += 7.0) {
    for (double e = kPondCentre.e - kPondHalfWidth; e <= kPondCentre.e + kPondHalfWidth; e += 7.0) {
      if (PondMeasure({n, e}) < 0.8) survey.Shot({n, e}, level);
    }
  }
}

// The bed every three metres and a shot on each bank; the stream goes under
// in the pond.
void SurveyStream(Survey& survey, Drawing& drawing) {
  for (double n = 0.0; n <= kLength; n += 3.0) {
    const Place bed{n, ValleyAxis(n)};
    if (!InSite(Offset(bed, 0.0, -2.5)) || !InSite(Offset(bed, 0.0, 2.5)) ||
        PondMeasure(bed) < 1.15) {
      drawing.stream.push_back(0);
      continue;
    }
    drawing.stream.push_back(survey.Shot(bed, Ground(bed) - 0.8));
    survey.Shot(Offset(bed, 0.0, -2.5), Ground(bed) - 0.1);
    survey.Shot(Offset(bed, 0.0, 2.5), Ground(bed) - 0.1);
  }
}

constexpr int kParcels = 5;
constexpr double kParcelSouth = 180.0;
constexpr double kParcelDepth = 48.0;
constexpr double kParcelWest = 255.0;
constexpr double kParcelEast = 335.0;
constexpr std::int32_t kBlock = 128;
constexpr std::int32_t kFirstParcel = 7;

RegionRecord Parcel(int k, const Chain& west, const Chain& east) {
  RegionRecord region;
  region.kind = RegionRecord::kParcel;
  region.attributes.Set(RegionRecord::kBlockNumber, kBlock);
  region.attributes.Set(RegionRecord::kParcelNumber, kFirstParcel + k);
  const auto i = static_cast<std::size_t>(k);
  region.vertices = {west[i], west[i + 1], east[i + 1], east[i]};
  return region;
}

RegionRecord Building(Survey& survey, Place centre, double angleDegrees, std::int16_t storeys) {
  const double a = angleDegrees * std::numbers::pi / 180.0;
  RegionRecord region;
  region.kind = RegionRecord::kBuilding;
  region.attributes.Set(RegionRecord::kStoreys, storeys);
  // Clockwise in plan: south-west, north-west, north-east, south-east.
  constexpr std::array<std::pair<double, double>, 4> kCorners{
      {{-7.0, -5.0}, {7.0, -5.0}, {7.0, 5.0}, {-7.0, 5.0}}};
  for (const auto& [along, across] : kCorners) {
    const Place corner = Offset(centre, along * std::cos(a) - across * std::sin(a),
                                along * std::sin(a) + across * std::cos(a));
    region.vertices.push_back(survey.Shot(corner));
  }
  return region;
}

void SurveyParcels(Survey& survey, Drawing& drawing) {
  Chain west;
  Chain east;
  for (int k = 0; k <= kParcels; ++k) {
    const double n = kParcelSouth + kParcelDepth * k;
    west.push_back(survey.Shot({n, kParcelWest}));
    east.push_back(survey.Shot({n, kParcelEast}));
  }
  for (int k = 0; k < kParcels; ++k) {
    drawing.parcels.push_back(Parcel(k, west, east));
    drawing.parcelCentres.push_back(
        {kParcelSouth + kParcelDepth * (k + 0.5), 0.5 * (kParcelWest + kParcelEast)});
  }
  drawing.buildings.push_back(
      Building(survey, Offset(drawing.parcelCentres[1], 0.0, -12.0), 8.0, 2));
  drawing.buildings.push_back(
      Building(survey, Offset(drawing.parcelCentres[3], 0.0, -10.0), -5.0, 1));
  for (double n = kParcelSouth; n <= kParcelSouth + kParcelDepth * kParcels; n += 8.0) {
    drawing.fence.push_back(survey.Shot({n, kParcelEast}));
  }
}

// Poles along the main road's west side, trees along the stream's east bank.
void SurveyFeatures(Survey& survey, Drawing& drawing) {
  for (double n = 90.0; n <= 510.0; n += 40.0) {
    const Place pole{n, MainRoadEast(n) - kMainHalfWidth - 2.5};
    if (InSite(pole)) drawing.symbols.emplace_back(survey.Shot(pole), kPoleSymbol);
  }
  for (double n = 40.0; n <= 560.0; n += 35.0) {
    const Place tree{n, ValleyAxis(n) + 8.0};
    if (InSite(tree) && PondMeasure(tree) > 1.3) {
      drawing.symbols.emplace_back(survey.Shot(tree), kTreeSymbol);
    }
  }
}

// Irregular shots over the rest of the site: closer together near the
// stream and the road, where the ground changes fastest.
void SurveyGround(Survey& survey, Dice& dice) {
  constexpr int kTries = 80'000;
  for (int i = 0; i < kTries; ++i) {
    const Place p{dice.Uniform(-10.0, kLength + 10.0), dice.Uniform(-10.0, kWidth + 10.0)};
    if (!InSite(p) || PondMeasure(p) < 1.1) continue;
    const bool busy =
        std::abs(p.e - ValleyAxis(p.n)) < 25.0 || std::abs(p.e - MainRoadEast(p.n)) < 18.0;
    if (survey.Clear(p, busy ? 3.5 : 5.5)) survey.Shot(p);
  }
}

struct NamedShots {
  std::vector<SurveyPointRecord> traverse;
  std::vector<SurveyPointRecord> triangulation;
};

NamedShots SurveyNamedPoints(Survey& survey) {
  NamedShots named;
  for (int k = 0; k < 8; ++k) {
    const double n = 110.0 + 55.0 * k;
    named.traverse.push_back(survey.Named({n, MainRoadEast(n) - 9.0}, kFirstTraverseNumber + k,
                                          "P" + std::to_string(k + 1)));
  }
  const std::array<std::pair<Place, const char*>, 3> pillars{
      {{{140.0, 300.0}, "NİR-1"}, {{520.0, 250.0}, "NİR-2"}, {{330.0, 30.0}, "ŞEHİR"}}};
  for (std::size_t k = 0; k < pillars.size(); ++k) {
    named.triangulation.push_back(
        survey.Named(pillars[k].first, kFirstTriangulationNumber + static_cast<std::int32_t>(k),
                     pillars[k].second));
  }
  return named;
}

// Cancels the triangles whose centroid lies in the pond.
int CancelPond(Bytes& triangleFile, const Survey& survey, std::span<const Place> shore) {
  std::unordered_map<std::int32_t, Place> places;
  for (const auto* list : {&survey.Points(), &survey.NamedPoints()}) {
    for (const PointRecord& p : *list) places[p.number] = {p.x - kSouth, p.y - kWest};
  }
  int cancelled = 0;
  for (std::size_t at = 0; at + TriangleRecord::kSize <= triangleFile.size();
       at += TriangleRecord::kSize) {
    std::uint8_t* record = triangleFile.data() + at;
    Place centroid;
    for (int k = 0; k < 3; ++k) {
      const Place& v = places.at(LoadLE<std::int32_t>(record + 4 + 4 * k));
      centroid = Offset(centroid, v.n / 3.0, v.e / 3.0);
    }
    const auto number = LoadLE<std::int32_t>(record);
    if (number > 0 && InPolygon(shore, centroid)) {
      StoreLE<std::int32_t>(record, -number);
      ++cancelled;
    }
  }
  return cancelled;
}

void NameLayers(Project& project) {
  const std::array<std::pair<int, const char*>, 8> names{{{kRoad, "YOL"},
                                                          {kKerb, "BORDÜR"},
                                                          {kFence, "ÇİT"},
                                                          {kStream, "DERE"},
                                                          {kPondLayer, "GÖLET"},
                                                          {kParcelLayer, "PARSEL"},
                                                          {kBuildingLayer, "BİNA"},
                                                          {kLabel, "YAZI"}}};
  for (const auto& [layer, name] : names) project.LayerTable.Edit(layer).name = name;
}

void Draw(Project& project, const Drawing& drawing) {
  for (const RoadShots* road : {&drawing.mainRoad, &drawing.branch}) {
    AddChain(project, kRoad, road->centre);
    AddChain(project, kKerb, road->left);
    AddChain(project, kKerb, road->right);
  }
  AddChain(project, kStream, drawing.stream);
  AddChain(project, kFence, drawing.fence);
  for (const auto& [point, symbol] : drawing.symbols) AddSymbol(project, point, symbol);
  for (const RegionRecord& parcel : drawing.parcels) AddRegion(project, kParcelLayer, parcel);
  for (const RegionRecord& building : drawing.buildings) {
    AddRegion(project, kBuildingLayer, building);
  }
  RegionRecord pond;
  pond.kind = RegionRecord::kHatched;
  pond.attributes.Set(RegionRecord::kHatchSymbol, 1);
  pond.attributes.Set(RegionRecord::kSymbolFactor, 1.0f);
  pond.vertices = drawing.shoreShots;
  AddRegion(project, kPondLayer, pond);

  const double roadAngle = std::atan2(150.0, 20.0 * std::cos(2.0)) * 180.0 / std::numbers::pi;
  AddLabel(project, {300.0, MainRoadEast(300.0) - 12.0}, "Çamlık Sokağı", 4.0, roadAngle);
  AddLabel(project, {kPondCentre.n + 6.0, 0.5 * (MainRoadEast(kPondCentre.n) + kPondCentre.e)},
           "Gölet Yolu", 3.0, 0.0);
  for (std::size_t k = 0; k < drawing.parcelCentres.size(); ++k) {
    AddLabel(project, Offset(drawing.parcelCentres[k], 10.0, 20.0),
             "Ada " + std::to_string(kBlock) + " Parsel " +
                 std::to_string(kFirstParcel + static_cast<int>(k)),
             2.5, 0.0);
  }
  AddLabel(project, kPondCentre, "Gölet", 3.0, 0.0);
  AddLabel(project, {200.0, ValleyAxis(200.0) - 10.0}, "Değirmen Deresi", 3.0, 75.0);
  AddLabel(project, {140.0, 300.0 + 8.0}, "Şahintepe", 3.0, 0.0);
  project.SetActiveLayer(kGround);
}

std::string FixedText(double value) {
  std::array<char, 32> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%.3f", value);
  return buffer.data();
}

Bytes TextBytes(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

std::string NamedPointsText(const NamedShots& named, const Survey& survey) {
  std::string text;
  std::size_t k = 0;
  for (const auto* list : {&named.traverse, &named.triangulation}) {
    for (const SurveyPointRecord& record : *list) {
      text += std::to_string(survey.NamedPoints()[k++].number) + " " + record.name + "\r\n";
    }
  }
  return Utf8ToCp1254(text);
}

std::string BoundaryText() {
  constexpr int kVertices = 30;
  std::string text;
  for (int k = 0; k < kVertices; ++k) {
    // Clockwise in plan, from the east.
    const double angle = -2.0 * std::numbers::pi * k / kVertices;
    const Place p = OutlinePlace(angle, 4.0);
    text += std::to_string(k + 1) + " " + FixedText(Round(kSouth + p.n, 0.001)) + " " +
            FixedText(Round(kWest + p.e, 0.001)) + "\r\n";
  }
  return text;
}

void WriteOrThrow(const fs::path& path, const Bytes& bytes) {
  if (!WriteFileAtomically(path, bytes)) {
    throw std::runtime_error(path.string() + " yazılamadı.");
  }
}

// Contours as a surveyor would make them for a site plan: every metre, an
// index contour every five, by the bi-cubic spline. Opening the project to
// trace them leaves the undo journals beside it; the sample does not need them.
ContourRunSummary MakeContours(const fs::path& project) {
  std::ostringstream transcript;
  ScriptPort port({}, transcript);
  Session session(port);
  if (!OpenProject(session, project)) throw std::runtime_error(transcript.str());
  session.contours.ContourInterval = 1.0;
  session.contours.LabelEvery = 5;
  session.contours.LabelSpacing = 100.0;
  session.contours.LabelTextSize = 2.0;
  const ContourRunSummary summary = GenerateContours(session, kSplineMethod);
  session.tin.Close();
  for (const char* journal : {".~und", ".~red"})
    fs::remove(fs::path(project).replace_extension(journal));
  return summary;
}

// The plan opens in the middle of a maximised window, a little clear of its
// edges: the stored view is the survey's extent widened to a wide window's
// proportions about its centre. "Tüm Görünüm" still shows the project limits.
void CentreView(Project& project) {
  constexpr double kClearance = 1.06;
  constexpr double kWindowShape = 1.55;  // width : height of the plan's client area
  const LimitsBox box = ComputeDataExtents(project);
  double north = (box.xMax - box.xMin) * kClearance;
  double east = (box.yMax - box.yMin) * kClearance;
  east = std::max(east, north * kWindowShape);
  north = std::max(north, east / kWindowShape);
  const double centreX = (box.xMin + box.xMax) / 2;
  const double centreY = (box.yMin + box.yMax) / 2;
  ProjectLimits& l = project.Limits;
  l.ClipXMin = l.XMin = centreX - north / 2;
  l.ClipXMax = l.XMax = centreX + north / 2;
  l.ClipYMin = l.YMin = centreY - east / 2;
  l.ClipYMax = l.YMax = centreY + east / 2;
}

int MakeSample(const fs::path& folder) {
  Survey survey;
  const NamedShots named = SurveyNamedPoints(survey);
  Drawing drawing;
  SurveyPond(survey, drawing);
  const std::vector<Place> mainLine = MainRoadLine();
  drawing.mainRoad = SurveyRoad(survey, mainLine, kMainHalfWidth);
  const std::vector<Place> branchLine = BranchLine();
  drawing.branch = SurveyRoad(survey, branchLine, kBranchHalfWidth);
  SurveyStream(survey, drawing);
  SurveyParcels(survey, drawing);
  SurveyFeatures(survey, drawing);
  Dice dice(kSeed);
  SurveyGround(survey, dice);

  std::vector<PointRecord> all = survey.Points();
  all.insert(all.end(), survey.NamedPoints().begin(), survey.NamedPoints().end());
  DelaunayNetwork network = BuildDelaunayNetwork(all, kMaxEdge);
  if (!network.dropped.empty()) throw std::logic_error("two shots at one spot");
  const int pond = CancelPond(network.triangleFile, survey, drawing.shore);

  Project project;
  FillSurveyProject(survey.Points(), project);
  for (const auto* list : {&named.traverse, &named.triangulation}) {
    Table<SurveyPointRecord>& table =
        list == &named.traverse ? project.TraverseTable : project.TriangulationTable;
    for (SurveyPointRecord record : *list) {
      record.id = project.NewEntityId();
      table.Append(std::move(record));
    }
  }
  NameLayers(project);
  Draw(project, drawing);
  project.Parameters.SetFlag(ProjectParameters::kDrawPointNumbers, false);
  // Elevation labels of 4500 points would hide the plan at full view; the
  // contours tell the ground's shape instead.
  project.Parameters.SetFlag(ProjectParameters::kDrawElevations, false);
  project.Parameters.SetFlag(ProjectParameters::kDrawContours, true);
  // As a surveyor's plan shows them: a mark at every point, coordinates to
  // the millimetre and elevations to the centimetre (labels and the DXF
  // export take their widths from these).
  project.Parameters.SetFlag(ProjectParameters::kDrawPointMarkers, true);
  using P = ProjectParameters;
  project.Parameters.raw.Set(P::kPointDecimals, 3);
  project.Parameters.raw.Set(P::kTraverseDecimals, 3);
  project.Parameters.raw.Set(P::kTriangulationDecimals, 3);
  project.Parameters.raw.Set(P::kElevationDecimals, 2);
  // Point numbers up to 4500 take four digits: with none, switching the
  // numbers on would draw nothing.
  project.Parameters.raw.Set(P::kPointNumberDigits, std::int16_t{4});
  // Contours in the browns of a printed plan, the index contours brighter so
  // that the ground's shape reads at a glance over the triangles.
  project.Parameters.raw.Set(P::kThinContourColour, Rgb(150, 105, 60));
  project.Parameters.raw.Set(P::kIndexContourColour, Rgb(255, 170, 40));
  // Rubber bands and the selection in white: XOR'd over the dark plan they
  // stand out, where the grey default all but vanishes.
  project.Parameters.raw.Set(P::kSelectionColour, Rgb(255, 255, 255));
  CentreView(project);

  fs::create_directories(folder);
  const fs::path base = folder / kName;
  WriteOrThrow(fs::path(base).replace_extension(".ucg"), network.triangleFile);
  WriteOrThrow(fs::path(base).replace_extension(".upn"), TextBytes(NamedPointsText(named, survey)));
  WriteOrThrow(fs::path(base).replace_extension(".snr"), TextBytes(BoundaryText()));
  std::ostringstream transcript;
  ScriptPort port({}, transcript);
  WriteProjectFile(fs::path(base).replace_extension(".kpd5"), project, {}, port);
  const ContourRunSummary contours = MakeContours(fs::path(base).replace_extension(".kpd5"));

  std::cout << base.string() << ".kpd5: " << survey.Points().size() << " nokta, "
            << network.triangles << " üçgen (" << network.cancelled << " uzun kenarlı, " << pond
            << " gölette iptal), " << contours.contours << " münhani\n";
  return 0;
}

}  // namespace
}  // namespace varn

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "kullanım: varn-make-sample [KLASÖR]\n";
    return 2;
  }
  try {
    return varn::MakeSample(argc == 2 ? argv[1] : "data/sample");
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
