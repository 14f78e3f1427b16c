#pragma once
// "Proje Limitleri": the plan rectangle of the full view and the elevation
// range, typed, computed from the data ("&H") or the visible area ("&G"),
// applied with OK, or used to delete everything outside them ("&S").

#include <QDialog>
#include <array>
#include <optional>

class QLineEdit;

namespace varn {

struct Session;
struct LimitsBox;

class TDlgLimits : public QDialog {
  Q_OBJECT

 public:
  explicit TDlgLimits(Session& session, QWidget* parent = nullptr);

  // The edits in reading order: EdYmi, EdXmi, EdZMi, EdYma, EdXma, EdZma.
  void Fill(const LimitsBox& box);
  void Compute();
  void TakeVisible();
  void DeleteOutside();
  // OK: applies the fields when they are sound; closes in every case.
  void Confirm();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The fields as a box, or nullopt after the error box was shown.
  std::optional<LimitsBox> Read();

  Session& session_;
  std::array<QLineEdit*, 6> edits_{};
};

}  // namespace varn
