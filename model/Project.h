#pragma once
// The open project: every entity table, the current record of each kind and
// the project-wide counters, in one object that the rest of the program is
// handed by reference. Most access goes through the current records: a Load
// copies a record into its current record, the caller reads or changes it,
// and a Store copies it back.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/ElementRecord.h"
#include "model/FontEntry.h"
#include "model/ImageRecord.h"
#include "model/LayerRecord.h"
#include "model/LineRecord.h"
#include "model/PointRecord.h"
#include "model/ProjectLimits.h"
#include "model/ProjectParameters.h"
#include "model/RawRecords.h"
#include "model/RegionRecord.h"
#include "model/SheetIndexTable.h"
#include "model/SurveyPointRecord.h"
#include "model/SymbolRecord.h"
#include "model/Table.h"
#include "model/TextRecord.h"

namespace varn {

class Project {
 public:
  // The current-region buffer of the family's programs holds this many
  // vertices; a larger region could never be edited there, so it is refused.
  static constexpr std::size_t kMaxRegionVertices = 16000;
  static constexpr std::int16_t kBuiltInFontId = 1;
  static constexpr const char* kBuiltInFontName = "velka";

  Project() { Clear(); }

  Table<PointRecord> PointTable{1000};
  Table<SurveyPointRecord> TraverseTable{100};
  Table<SurveyPointRecord> TriangulationTable{100};
  Table<LineRecord> LineTable{1000};
  // Texts and regions vary in size and are held one per slot; an empty slot
  // is a freed record.
  Table<std::optional<TextRecord>> TextTable{1000};
  Table<std::optional<RegionRecord>> RegionTable{1000};
  Table<SymbolRecord> SymbolTable{1000};
  Table<RsRecord> RsTable;
  Table<BuildingRsRecord> BuildingRsTable;
  Table<ElementRecord> ElementTable{10000};
  std::vector<PdtBlock> PdtList;
  SheetIndexTable SheetIndex;
  std::vector<FontEntry> FontTable;
  std::vector<std::string> ReferenceProjects;
  std::vector<std::string> CustomColours;
  Table<ImageRecord> ImageTable;
  Table<NamedViewRecord> NamedViewTable;
  Table<LayerRecord> LayerTable;

  // The view extents and limits kept with the project.
  ProjectLimits Limits;
  // The password block exactly as the project file holds it (flag, length,
  // scrambled characters); this program never sets a password, it only
  // checks it on opening and writes the block back unchanged.
  std::array<std::uint8_t, 11> PasswordBlock{};

  PointRecord CurrentPoint;
  LineRecord CurrentLine;
  TextRecord CurrentText;
  SymbolRecord CurrentSymbol;
  RegionRecord CurrentRegion;
  ElementRecord CurrentElement;

  // The display and editing settings, which also hold the counters below.
  ProjectParameters Parameters = ProjectParameters::ForNewProject();

  bool ProjectChanged = false;
  bool ProjectOpen = false;
  // The sections a damaged project file lost when it was read, by name
  // ("Yazılar, Kapalı Bölgeler, ..."); empty when it was read whole. Until
  // its first save the file on the disk is the only copy of them.
  std::string SectionsLostOnReading;
  bool ElementsChanged = false;

  // The layer new entities go on; stored as a layer number, never negative.
  std::int32_t ActiveLayer() const { return Parameters.raw.Get(ProjectParameters::kActiveLayer); }
  void SetActiveLayer(std::int32_t layer);

  // The last serial number handed out, and the highest point number in use.
  std::int32_t EntityCounter() const {
    return Parameters.raw.Get(ProjectParameters::kEntityCounter);
  }
  void SetEntityCounter(std::int32_t value) {
    Parameters.raw.Set(ProjectParameters::kEntityCounter, value);
  }
  std::int32_t MaxPointNumber() const {
    return Parameters.raw.Get(ProjectParameters::kMaxPointNumber);
  }
  void SetMaxPointNumber(std::int32_t value) {
    Parameters.raw.Set(ProjectParameters::kMaxPointNumber, value);
  }
  // Points on switched-off layers are neither drawn nor picked.
  bool PointsFollowLayers() const {
    return Parameters.Flag(ProjectParameters::kPointsFollowLayers);
  }

  // Empties every table as opening a project does; the font list keeps only
  // the built-in vector font. Counters and current records are left as they
  // are: they come with the parameter block of the project being opened.
  void Clear();

  std::int32_t NewEntityId() {
    SetEntityCounter(EntityCounter() + 1);
    return EntityCounter();
  }
  std::int32_t NewPointNumber() {
    SetMaxPointNumber(MaxPointNumber() + 1);
    return MaxPointNumber();
  }
  // Gives a new entity the next serial number and the active layer.
  template <class R>
  void StampNewEntity(R& record) {
    record.id = NewEntityId();
    record.layer = static_cast<std::int16_t>(ActiveLayer());
  }

  // Create an entity from its current record: stamp it, store it at
  // count + 1 and mark the project changed. Each returns the new index; a
  // text with an empty string is not created and gives 0.
  int AddPoint();
  int AddLine();
  int AddText();
  int AddSymbol();
  int AddRegion();
  int AddElement();

  // Indices are 1-based; a load outside the slots throws std::out_of_range.
  // Points reach past the count: the terrain model keeps its named and
  // added points after the project's own.
  void LoadPoint(int i) { CurrentPoint = PointTable.Slot(i); }
  // Binary search by point number over the ascending table; -1 when absent.
  // Leaves the last record it looked at in CurrentPoint, which on success is
  // the point found.
  int FindProjectPoint(std::int32_t number) { return FindPointInSlots(number, PointTable.Count()); }
  // The same search over slots 1..count, which may reach past the table's
  // count into the points the terrain model keeps after the project's own.
  int FindPointInSlots(std::int32_t number, int count);
  // Sorts records first..last ascending by point number.
  void SortPointsByNumber(int first, int last);

  // Does nothing when CurrentText's string is empty.
  void AppendText();

  // Loading an empty (freed) region slot throws std::out_of_range; a region
  // of more than kMaxRegionVertices is a std::length_error.
  void LoadRegion(int i);
  int AppendRegion();

 private:
  template <class R>
  int AddEntity(Table<R>& table, R& current);
};

}  // namespace varn
