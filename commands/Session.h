#pragma once
// Everything one open project and its editing need, in one place: the entity
// tables, the command state and the port to the user. Commands get the
// session by reference; nothing of it is global.

#include <bitset>
#include <filesystem>

#include "commands/CommandState.h"
#include "commands/CommandTable.h"
#include "commands/TinJournal.h"
#include "contours/ContourSettings.h"
#include "model/Fence.h"
#include "model/FenceOptions.h"
#include "model/Project.h"
#include "model/SelectionList.h"
#include "model/TextDefaults.h"
#include "model/UndoJournal.h"
#include "model/ViewHistory.h"
#include "port/InteractionPort.h"
#include "projectfile/ReferenceProjectCache.h"
#include "terrain/TinDisplaySettings.h"
#include "terrain/TinStore.h"

namespace varn {

struct Session {
  explicit Session(InteractionPort& port, CommandTable table = CommandTable::Standard())
      : port(port), commands(std::move(table)) {
    tin.SetRecorder(&tinRecorder);
  }
  // The TIN store reports to this session's own recorder.
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  InteractionPort& port;
  CommandTable commands;
  CommandState command;
  Project project;
  TinStore tin{project};
  ContourSettings contours;
  TinDisplaySettings tinDisplay;
  // Outlasts the commands that use it, until it is erased or the project closes.
  Fence fence;
  // Which kinds fences and rubber bands select; set in the fence options dialog.
  FenceOptions fenceOptions;
  // Lives until cleared: Esc while idle, "Seçim İptal", a new fence, a delete, a copy.
  SelectionList selection;
  // The undo and redo history of entity edits, started afresh at every project opening.
  UndoJournals journals;
  // Writes the TIN store's changes into the journals before they are made.
  TinJournalRecorder tinRecorder{*this};
  // The views zooms and pans left behind, for "Önceki Görüntü"; all windows share it.
  ViewHistory viewHistory;
  // A contour run rewrote the contour file since the open; the file of the
  // opening is kept as ".~UN" until the changes are saved or given up.
  bool contoursReplaced = false;
  // Italic and centring of new texts; kept across projects.
  TextDefaults textDefaults;
  // "&Yaklaşım" switched picking to no aperture; the project's own value
  // is kept for when it is switched back.
  bool apertureOff = false;
  // The reference projects as last read from their files (see
  // UpdateReferenceProjects), and which slots the windows show.
  ReferenceProjectCache references;
  std::bitset<100> referenceFlags = std::bitset<100>().set();
  // The open project's file; empty while none is open.
  std::filesystem::path projectPath;
};

}  // namespace varn
