#pragma once
// What a menu item, a side-bar item or a status switch does: select a
// numbered command, start a transparent view operation, or run one of the
// main window's own actions.

namespace varn {

enum class UiAction {
  Open,
  Save,
  SaveAs,
  Exit,
  NewWindow,
  TileHorizontal,
  TileVertical,
  Cascade,
  ArrangeIcons,
  Overview,
  Parameters,
  ProjectLimits,
  LayerList,
  CoordinateInfo,
  Redraw,
  FullView,
  PreviousView,
  Layers,
  PickBox,
  NamedViews,
  ControlLines,
  MenuCustomise,
  MenuReset,
  SideBarToggle,
  SideBarCustomise,
  SideBarSettings,
  RightButtonMenu,
  FenceSettings,
  ExportLandXml,
  ExportGisContours,
  ExportGisTin,
  ExportGisPoints,
  ImportLandXml,
  ImportRaster,
  ImportCsv,
  SymbolLibrary,
};

struct UiTarget {
  enum class Kind { Nothing, Command, ViewOperation, Action };
  Kind kind = Kind::Nothing;
  int number = 0;  // Command, ViewOperation
  UiAction action = UiAction::Open;

  static UiTarget Command(int n) { return {Kind::Command, n, UiAction::Open}; }
  static UiTarget View(int n) { return {Kind::ViewOperation, n, UiAction::Open}; }
  static UiTarget Act(UiAction a) { return {Kind::Action, 0, a}; }
};

}  // namespace varn
