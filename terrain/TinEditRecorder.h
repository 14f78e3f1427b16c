#pragma once
// What the TIN store tells before it changes anything that undo must be able
// to give back: a triangle record about to be overwritten or added, a point
// of the TIN about to change, be added or go, a survey record that follows a
// named point, the counters of added points. The listener writes its journal
// entry before the change is made, so a journal never holds less than what
// happened.

#include "model/SelectionList.h"
#include "terrain/TriangleRecord.h"

namespace varn {

struct PointRecord;

class TinEditRecorder {
 public:
  virtual ~TinEditRecorder() = default;
  // Triangle `number` (1..count) is about to be overwritten.
  virtual void BeforeTriangleWrite(int number) = 0;
  // `record` (vertices as point-table indices) is about to become the
  // triangle after the last one.
  virtual void BeforeTriangleAppend(const TriangleRecord& record) = 0;
  // The last triangle is about to be taken away.
  virtual void BeforeLastTriangleRemoval() = 0;
  // Point-table slot `slot` (1..TinPointCount) is about to change.
  virtual void BeforePointChange(int slot) = 0;
  // `point` is about to be put in slot `slot`, the points from there on
  // moving up by one.
  virtual void BeforePointInsert(int slot, const PointRecord& point) = 0;
  // The point in slot `slot` of the TIN's own points is about to go.
  virtual void BeforePointRemoval(int slot) = 0;
  // A traverse or triangulation record is about to follow its named point.
  virtual void BeforeSurveyPointChange(EntityKind kind, int row) = 0;
  // The counters of points added since loading are about to change.
  virtual void BeforeCountersChange() = 0;
};

}  // namespace varn
