/*
 * Creates, loads and clears the project's entities. Each Add method stamps the matching current
 * record with the next serial number and the active layer, appends it, and marks the project
 * changed. It returns the new 1-based index, which equals the table's count afterwards. Texts with
 * an empty string are refused. Regions go through a vertex-count check both when loaded and when
 * appended.
 */
#include "model/Project.h"

#include <cstdlib>
#include <stdexcept>

namespace varn {

namespace {

template <class R>
const R& Occupied(const std::optional<R>& slot, const char* kind) {
  if (!slot) throw std::out_of_range(std::string("empty ") + kind + " slot");
  return *slot;
}

void CheckRegionSize(const RegionRecord& region) {
  if (region.vertices.size() > Project::kMaxRegionVertices) {
    throw std::length_error("region has more vertices than the region buffer holds");
  }
}

}  // namespace

void Project::SetActiveLayer(std::int32_t layer) {
  // A negative layer is stored as its absolute value, so -3 becomes layer 3.
  Parameters.raw.Set(ProjectParameters::kActiveLayer, std::abs(layer));
}

void Project::Clear() {
  PointTable.Clear();
  TraverseTable.Clear();
  TriangulationTable.Clear();
  LineTable.Clear();
  TextTable.Clear();
  RegionTable.Clear();
  SymbolTable.Clear();
  RsTable.Clear();
  BuildingRsTable.Clear();
  ElementTable.Clear();
  PdtList = {};
  SheetIndex = {};
  // The font list is not emptied; it restarts with the single built-in entry.
  FontTable = {FontEntry{kBuiltInFontId, kBuiltInFontName}};
  ReferenceProjects = {};
  CustomColours = {};
  ImageTable.Clear();
  NamedViewTable.Clear();
  LayerTable.Clear();
}

template <class R>
int Project::AddEntity(Table<R>& table, R& current) {
  StampNewEntity(current);
  table.Append(current);
  ProjectChanged = true;
  // With 4 records before the append, this returns 5.
  return table.Count();
}

int Project::AddPoint() {
  return AddEntity(PointTable, CurrentPoint);
}
int Project::AddLine() {
  return AddEntity(LineTable, CurrentLine);
}
int Project::AddSymbol() {
  return AddEntity(SymbolTable, CurrentSymbol);
}

int Project::AddElement() {
  // Set before the add, in addition to ProjectChanged.
  ElementsChanged = true;
  return AddEntity(ElementTable, CurrentElement);
}

int Project::AddText() {
  // Returning before the stamp means an empty text uses up no serial number.
  if (CurrentText.text.empty()) return 0;
  StampNewEntity(CurrentText);
  AppendText();
  ProjectChanged = true;
  return TextTable.Count();
}

int Project::AddRegion() {
  // The stamp comes first, so a region refused by the size check has still advanced the entity
  // counter.
  StampNewEntity(CurrentRegion);
  const int index = AppendRegion();
  ProjectChanged = true;
  return index;
}

void Project::AppendText() {
  if (CurrentText.text.empty()) return;
  TextTable.Append(CurrentText);
}

void Project::LoadRegion(int i) {
  // The size check runs before the copy, so CurrentRegion keeps its old contents when either check
  // throws.
  const RegionRecord& region = Occupied(RegionTable.Load(i), "region");
  CheckRegionSize(region);
  CurrentRegion = region;
}

int Project::AppendRegion() {
  // Checked before the append, so an oversized region is never stored.
  CheckRegionSize(CurrentRegion);
  RegionTable.Append(CurrentRegion);
  return RegionTable.Count();
}

}  // namespace varn
