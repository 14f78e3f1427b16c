#pragma once
// The one-line input dialog of typed values. Its caption is the question's
// title or, without one, the prompt; the prompt stands above the field too (a
// window manager may shorten or hide a caption); its place and size are kept
// in "Velka56.ini" (section "Window", keys "INPWinLeft", "INPWinTop",
// "INPWinWidth", "INPWinHeight") and written back when it goes. Enter confirms; Esc and a right click cancel.

#include <QDialog>
#include <filesystem>
#include <optional>

class QLabel;
class QLineEdit;

namespace varn {

class TDlgGetString : public QDialog {
  Q_OBJECT

 public:
  explicit TDlgGetString(std::filesystem::path iniPath, QWidget* parent = nullptr);
  ~TDlgGetString() override;
  TDlgGetString(const TDlgGetString&) = delete;
  TDlgGetString& operator=(const TDlgGetString&) = delete;

  // Sets the caption (the title, or the label without one) and the prompt line, sizes the dialog
  // to them and puts `prefill` in the edit with the caret after it.
  void Prepare(const QString& label, const QString& prefill, const QString& title = {});
  QString Text() const;

  // One question; nullopt when cancelled.
  static std::optional<QString> Ask(const std::filesystem::path& iniPath, const QString& label,
                                    const QString& prefill, const QString& title = {});

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceFromIni();
  void SavePlacement() const;

  std::filesystem::path iniPath_;
  QLabel* label_;
  QLineEdit* edit_;
};

}  // namespace varn
