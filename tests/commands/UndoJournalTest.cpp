/*
 * Checks the undo journal at three levels: the bytes each entry encodes to, the journal files kept
 * beside a project, and UndoStep and RedoStep applied to a session. RecordUndo captures an entity
 * as it stands at the time of the call. Changed entries are recorded before the edit, Added ones
 * once the entity exists. OpenUndoGroup and CloseUndoGroup bracket several entries so that one
 * UndoStep reverses them all. UndoStep applies the newest step to the project and pushes its
 * mirror onto the redo journal; RedoStep does the reverse.
 */
#include "model/UndoJournal.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "commands/Dispatcher.h"
#include "commands/UndoCommands.h"
#include "model/EntityTables.h"
#include "model/JournalPayload.h"
#include "tests/base/ScratchFolder.h"
#include "tests/commands/EditedProject.h"
#include "tests/commands/ScriptedSession.h"

namespace varn {
namespace {

using testing::AddLine;
using testing::AddNumberedPoints;
using testing::AddRegion;
using testing::Hex;
using testing::ScriptedSession;

Bytes NewestBytes(const UndoJournal& journal) {
  // Only the most recent entry is encoded, so each check sees just what the last call recorded.
  return journal.Newest()->Encode();
}

TEST(UndoJournalBytes, PointKeepsAbsoluteIdAndNumberInTheUndoJournal) {
  ScriptedSession t;
  Project& p = t.session.project;
  AddNumberedPoints(p, 2);
  // The point gets a negative id and number before recording, so both encodings show how each sign
  // is treated.
  p.PointTable.Edit(2).id = -2;
  p.PointTable.Edit(2).number = -102;
  RecordUndo(t.session, JournalOp::Deleted, EntityKind::Point, 2);
  EXPECT_EQ(NewestBytes(t.session.journals.undo),
            Hex("0200 0100 02000000  02000000 0200 66000000"
                "0000000000000040 0000000000001040 000000000000f03f"));
  // The redo journal keeps the id's sign and makes only the number absolute.
  const EntityValue point = ReadEntity(p, EntityKind::Point, 2);
  EXPECT_EQ(EncodePayload(p, point, JournalSide::Redo),
            Hex("feffffff 0200 66000000"
                "0000000000000040 0000000000001040 000000000000f03f"));
}

TEST(UndoJournalBytes, PointReferencesTravelAsPointNumbers) {
  ScriptedSession t;
  Project& p = t.session.project;
  AddNumberedPoints(p, 3);
  AddLine(p, 1, 3);
  AddRegion(p, {3, 1, 2});
  // These rows give every case below an entity at index 1 to record.
  p.RsTable.Assign({RsRecord{{{11, 1, 0, 0, 0, 9, 9, 9, 9}}}});
  p.TraverseTable.Append(SurveyPointRecord{.id = 9, .name = "P1"});
  p.BuildingRsTable.Assign({BuildingRsRecord{{{2}}}});

  const struct {
    EntityKind kind;
    std::string bytes;
  } cases[] = {
      {EntityKind::Line, "0200 0800 01000000  04000000 65000000 67000000 0200"},
      {EntityKind::Region,
       "0200 0d00 01000000  22000000 000000000000000000000000 05000000 0300 0200 0100"
       " 67000000 65000000 66000000"},
      {kRsRowKind, "0200 0500 01000000  0b01000000 09090909 5031000000000000 0000"},
      {kBuildingRowKind, "0200 0600 01000000  66000000" + std::string(56, '0')},
  };
  for (const auto& c : cases) {
    // Each pass adds another Deleted entry for index 1. Only the newest is compared, so earlier
    // entries do not matter.
    RecordUndo(t.session, JournalOp::Deleted, c.kind, 1);
    EXPECT_EQ(NewestBytes(t.session.journals.undo), Hex(c.bytes)) << static_cast<int>(c.kind);
  }
}

TEST(UndoJournalBytes, PolylineCarriesItsVertexRecordsAndTextItsCharacters) {
  ScriptedSession t;
  Project& p = t.session.project;
  // The header's x is 3, and the entry recorded for it carries three records: the header and the
  // two after it. The circle that follows is not included.
  ElementRecord header{.id = 5, .kind = ElementRecord::kPolylineHeader, .x = 3};
  p.ElementTable.Append(header);
  p.ElementTable.Append(ElementRecord{.x = 1});
  p.ElementTable.Append(ElementRecord{.x = 2});
  p.ElementTable.Append(ElementRecord{.id = 6, .kind = ElementRecord::kCircle});
  p.TextTable.Append(TextRecord{.id = 8, .text = "abc"});

  RecordUndo(t.session, JournalOp::Deleted, EntityKind::PolylineSegment, 1);
  const Bytes polyline = NewestBytes(t.session.journals.undo);
  // Eight bytes precede each entry's payload, as both this size check and the circle's show.
  ASSERT_EQ(polyline.size(), 8u + 3 * ElementRecord::kSize);
  EXPECT_EQ(Bytes(polyline.begin() + 8, polyline.begin() + 64), EncodeRecord(header));

  // Index 4 is the circle, recorded alone as one element record.
  RecordUndo(t.session, JournalOp::Deleted, EntityKind::Circle, 4);
  EXPECT_EQ(NewestBytes(t.session.journals.undo).size(), 8u + ElementRecord::kSize);

  RecordUndo(t.session, JournalOp::Deleted, EntityKind::Text, 1);
  const Bytes text = NewestBytes(t.session.journals.undo);
  // A text entry is the fixed part plus one byte per character of "abc".
  ASSERT_EQ(text.size(), 8u + TextRecord::kFixedSize + 3);
  EXPECT_EQ(Bytes(text.end() - 5, text.end()), Hex("0300 616263"));
}

TEST(UndoJournalBytes, MarkersAreFourBytes) {
  ScriptedSession t;
  OpenUndoGroup(t.session);
  EXPECT_EQ(NewestBytes(t.session.journals.undo), Hex("0400 0100"));
  CloseUndoGroup(t.session);
  // Closing the group appends a second four-byte marker. Stream returns the whole journal's bytes
  // in order.
  EXPECT_EQ(t.session.journals.undo.Stream(), Hex("0400 0100 0500 0000"));
}

TEST(UndoJournalFile, StartsEmptyAndFollowsTheEntriesWithoutTruncating) {
  const ScratchFolder folder;
  const auto project = folder.Path() / "ada.kpd5";
  UndoJournals journals;
  // ResetFor derives both file names from the project's stem and starts the undo file empty.
  journals.ResetFor(project);
  ASSERT_TRUE(std::filesystem::exists(folder.Path() / "ada.~und"));
  ASSERT_TRUE(std::filesystem::exists(folder.Path() / "ada.~red"));
  EXPECT_EQ(std::filesystem::file_size(folder.Path() / "ada.~und"), 0u);

  journals.undo.Push({JournalOp::Deleted, 8, 3, Hex("0102030405")});
  // Pop drops the entry from the count but does not shrink the file.
  journals.undo.Pop();
  journals.undo.Push({JournalOp::GroupEnd, 0, 0, {}});
  std::ifstream in(folder.Path() / "ada.~und", std::ios::binary);
  const Bytes file{std::istreambuf_iterator<char>(in), {}};
  // The shorter marker overwrote the start of the popped entry; its tail stays.
  EXPECT_EQ(file, Hex("0500 0000 03000000 0102030405"));
  // Stream mirrors the file, stale tail included, while Count reports only the one live marker.
  EXPECT_EQ(file, journals.undo.Stream());
  EXPECT_EQ(journals.undo.Count(), 1);
}

TEST(UndoJournalFile, PastItsLimitForgetsTheOldestWholeStepsDownToHalf) {
  const ScratchFolder folder;
  UndoJournal journal;
  journal.Reset(folder.Path() / "ada.~und");
  // Each step: a group of two 13-byte entries, 34 bytes with its markers.
  journal.SetByteLimit(100);
  const auto step = [&](std::uint8_t tag) {
    journal.Push({JournalOp::GroupBegin, 1, 0, {}});
    journal.Push({JournalOp::Changed, 8, tag, Hex("0102030405")});
    journal.Push({JournalOp::Changed, 8, tag, Hex("0102030405")});
    journal.Push({JournalOp::GroupEnd, 0, 0, {}});
  };
  step(1);
  step(2);
  EXPECT_EQ(journal.Count(), 8);
  // Dropping the first step leaves 68 bytes, still over half the limit of 50, so the second step
  // goes too, leaving 34.
  step(3);  // 102 bytes: the first two steps go, the newest stays whole
  EXPECT_EQ(journal.Count(), 4);
  EXPECT_EQ(journal.Newest()->op, JournalOp::GroupEnd);
  std::ifstream in(folder.Path() / "ada.~und", std::ios::binary);
  const Bytes file{std::istreambuf_iterator<char>(in), {}};
  // Unlike Pop, trimming leaves the file at exactly the surviving 34 bytes.
  EXPECT_EQ(file.size(), 34u);
  EXPECT_EQ(file[8], 3);  // the index of the third step's first entry
}

TEST(UndoStep, EmptyJournalDoesNothing) {
  ScriptedSession t;
  AddNumberedPoints(t.session.project, 2);
  // With both journals empty, undo and redo leave the points alone and log nothing.
  UndoStep(t.session);
  RedoStep(t.session);
  EXPECT_EQ(t.session.project.PointTable.Count(), 2);
  EXPECT_TRUE(t.session.journals.redo.Empty());
  EXPECT_EQ(t.Transcript(), "");
}

TEST(UndoStep, AddedLineGoesAndComesBackWithItsIdAndEnds) {
  ScriptedSession t;
  Project& p = t.session.project;
  AddNumberedPoints(p, 4);
  AddLine(p, 1, 2);
  const int added = AddLine(p, 2, 4);
  const LineRecord line = p.LineTable.Load(added);
  // The Added entry is recorded after the line exists, naming its index.
  RecordUndo(t.session, JournalOp::Added, EntityKind::Line, added);

  // Undoing the addition removes the line and moves the entry to the redo journal.
  UndoStep(t.session);
  EXPECT_EQ(p.LineTable.Count(), 1);
  EXPECT_TRUE(t.session.journals.undo.Empty());
  EXPECT_EQ(t.session.journals.redo.Count(), 1);

  RedoStep(t.session);
  ASSERT_EQ(p.LineTable.Count(), 2);
  // Redo puts back the identical record, id and end points included, at its old index.
  EXPECT_EQ(p.LineTable.Load(2), line);
  EXPECT_TRUE(t.session.journals.redo.Empty());
  EXPECT_EQ(t.session.journals.undo.Count(), 1);
}

TEST(UndoStep, ChangedEntityIsFoundByIdAfterRenumbering) {
  ScriptedSession t;
  Project& p = t.session.project;
  AddNumberedPoints(p, 4);
  AddLine(p, 1, 2);
  AddLine(p, 3, 4);
  // The entry is recorded before the layer changes, so it holds the old value: 2, as the undo
  // check shows.
  RecordUndo(t.session, JournalOp::Changed, EntityKind::Line, 2);
  p.LineTable.Edit(2).layer = 9;
  RemoveEntity(p, t.session.selection, EntityKind::Line, 1);  // the changed line is now first

  UndoStep(t.session);
  EXPECT_EQ(p.LineTable.Load(1).layer, 2);
  RedoStep(t.session);
  EXPECT_EQ(p.LineTable.Load(1).layer, 9);
}

TEST(UndoStep, GroupIsOneStepWithOneFullRedraw) {
  ScriptedSession t;
  Project& p = t.session.project;
  AddNumberedPoints(p, 3);
  for (int i = 0; i < 3; ++i) AddLine(p, 1, 2);
  OpenUndoGroup(t.session);
  for (int i = 1; i <= 3; ++i) {
    // Each line is recorded before its own edit, all inside one group.
    RecordUndo(t.session, JournalOp::Changed, EntityKind::Line, i);
    p.LineTable.Edit(i).layer = 5;
  }
  CloseUndoGroup(t.session);

  UndoStep(t.session);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(p.LineTable.Load(i).layer, 2);
  EXPECT_TRUE(t.session.journals.undo.Empty());
  // The whole group gets one redraw of everything, not one redraw per entry.
  EXPECT_EQ(t.Transcript(), "redraw: all\n");
  // The redo journal holds the mirrored bracket: begin kind 1 … end kind 0.
  EXPECT_EQ(t.session.journals.redo.Count(), 5);
  EXPECT_EQ(t.session.journals.redo.Newest()->op, JournalOp::GroupEnd);
  EXPECT_EQ(t.session.journals.redo.Newest()->kind, 0);

  RedoStep(t.session);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(p.LineTable.Load(i).layer, 5);
  // Redo moves the bracketed group back whole: three entries and two markers.
  EXPECT_EQ(t.session.journals.undo.Count(), 5);
}

TEST(UndoStep, EntityThatIsGoneIsSkipped) {
  ScriptedSession t;
  Project& p = t.session.project;
  AddNumberedPoints(p, 2);
  const int line = AddLine(p, 1, 2);
  RecordUndo(t.session, JournalOp::Added, EntityKind::Line, line);
  // The line is removed without a journal entry, so the Added entry names a line that no longer
  // exists.
  RemoveEntity(p, t.session.selection, EntityKind::Line, line);
  // Undo finds no such line, drops the entry and records nothing for redo.
  UndoStep(t.session);
  EXPECT_TRUE(t.session.journals.undo.Empty());
  EXPECT_TRUE(t.session.journals.redo.Empty());
}

// Ctrl+Z and Ctrl+Shift+Z with nothing to take back say so.
TEST(UndoKeys, AnEmptyHistorySaysSo) {
  testing::ScriptedSession t;
  t.session.project.ProjectOpen = true;
  SelectCommand(t.session, kUndoCommand);
  SelectCommand(t.session, kRedoCommand);
  EXPECT_NE(t.Transcript().find("Geri alınacak işlem yok."), std::string::npos) << t.Transcript();
  EXPECT_NE(t.Transcript().find("Yinelenecek işlem yok."), std::string::npos) << t.Transcript();
}

}  // namespace
}  // namespace varn
