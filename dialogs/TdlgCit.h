#pragma once
// "Çit Ayarları": the fence's vertex count and area, how it selects (inside,
// cut, cover) and which entity kinds fences and rubber bands take.

#include <QDialog>
#include <array>

#include "model/Fence.h"
#include "model/FenceOptions.h"

class QCheckBox;
class QRadioButton;

namespace varn {

struct Session;

class TdlgCit : public QDialog {
  Q_OBJECT

 public:
  TdlgCit(const Fence& fence, const FenceOptions& options, QWidget* parent = nullptr);

  FenceMode Mode() const;
  std::array<bool, kFenceKindCount> Kinds() const;

  // Shows the dialog modally; "OK" stores the mode and the kinds in the session.
  static void Run(Session& session, QWidget* parent);

 private:
  std::array<QRadioButton*, 3> modes_{};
  std::array<QCheckBox*, kFenceKindCount> kinds_{};
};

}  // namespace varn
