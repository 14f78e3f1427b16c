#pragma once
// The side bar ("Kenar Menü"): five groups of picture-indexed items in a
// dock beside the graphics windows. Only one group is open at a time; a
// group can be hidden. An item reports its picture index, which decides the
// action.

#include <QDockWidget>
#include <functional>

class QToolBox;

namespace varn {

class SideBar : public QDockWidget {
  Q_OBJECT

 public:
  // `handled` tells which pictures do something; the others are disabled.
  SideBar(std::function<void(int picture)> clicked, const std::function<bool(int picture)>& handled,
          QWidget* parent = nullptr);

  // The caption of the open group ("Görüntü" by default).
  QString OpenGroup() const;
  void SetOpenGroup(const QString& caption);
  bool GroupVisible(int group) const;
  void SetGroupVisible(int group, bool visible);
  // The gradient behind the items, Windows RGB values.
  void SetColours(int begin, int end);
  int BeginColour() const { return begin_; }
  int EndColour() const { return end_; }
  // "Biçim" (0 standard, 1 flat, 2 XP) and "Gölgeleme" (0 vertical
  // gradient, 1 horizontal, 2 none), as the registry keeps them.
  void SetLook(int paintStyle, int fillStyle);
  int PaintStyle() const { return paintStyle_; }
  int FillStyle() const { return fillStyle_; }

 private:
  QWidget* MakeGroupPage(int group, const std::function<bool(int picture)>& handled);
  void ApplyLook();

  std::function<void(int)> clicked_;
  QToolBox* groups_;
  std::vector<QWidget*> pages_;
  int begin_ = 7101216;
  int end_ = 16777215;
  int paintStyle_ = 2;
  int fillStyle_ = 1;
};

}  // namespace varn
