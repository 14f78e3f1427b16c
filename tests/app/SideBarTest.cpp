// The side bar as the user arranges it: hiding and showing its groups from
// its popup, the settings dialog with "Orijinal Durum", the customisation
// dialogs of the side bar and the button bar, and how all of it comes back
// from the per-user settings in the next run.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QMenu>
#include <QSettings>
#include <QTimer>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>

#include "app/ConfigDirectory.h"
#include "app/CustomiseDialog.h"
#include "app/MainWindow.h"
#include "app/SideBar.h"
#include "app/SideBarLayout.h"
#include "app/TDlgKenMenu.h"

namespace varn {
namespace {

// Flattens a layout to one caption per group in layout order and marks hidden groups with "
// (gizli)", so one list comparison checks both the order and the visibility.
QStringList Captions(const PictureLayout& layout) {
  QStringList captions;
  for (const PictureGroup& group : layout) {
    captions << group.caption + (group.visible ? "" : " (gizli)");
  }
  return captions;
}

// --- the arrangement itself --------------------------------------------------

TEST(SideBarLayoutTest, HidingAndShowingMoveTheGroups) {
  // The expected lists are checked against the designed order Proje, Görüntü, Düzeltme, Üçgen,
  // Münhani, and each case starts again from that design.
  const struct {
    const char* name;
    std::function<void(PictureLayout&)> act;
    QStringList expected;
  } cases[] = {
      {"hiding moves last",
       [](PictureLayout& l) { HideGroup(l, 1); },
       {"Proje", "Düzeltme", "Üçgen", "Münhani", "Görüntü (gizli)"}},
      {"showing moves first",
       [](PictureLayout& l) {
         // Hiding position 1 sends Görüntü to position 4, so showing position 4 brings it back at
         // the front rather than at its old second place.
         HideGroup(l, 1);
         ShowGroup(l, 4);
       },
       {"Görüntü", "Proje", "Düzeltme", "Üçgen", "Münhani"}},
      {"show all brings the hidden to the front in reverse order",
       [](PictureLayout& l) {
         // Positions count in the current order. After Proje is hidden it moves last, so position
         // 1 is now Düzeltme. Show-all then moves each hidden group to the front in turn, which
         // leaves the one hidden later first: Düzeltme, Proje, and then the rest.
         HideGroup(l, 0);  // Proje
         HideGroup(l, 1);  // Düzeltme
         ShowAllGroups(l);
       },
       {"Düzeltme", "Proje", "Görüntü", "Üçgen", "Münhani"}},
      {"show all with nothing hidden changes nothing",
       [](PictureLayout& l) { ShowAllGroups(l); },
       {"Proje", "Görüntü", "Düzeltme", "Üçgen", "Münhani"}},
      {"a position beyond the groups is ignored",
       [](PictureLayout& l) { HideGroup(l, 9); },
       {"Proje", "Görüntü", "Düzeltme", "Üçgen", "Münhani"}},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case keeps one case's moves from leaking into the next.
    PictureLayout layout = DesignedSideBarLayout();
    c.act(layout);
    EXPECT_EQ(Captions(layout), c.expected) << c.name;
  }
}

TEST(SideBarLayoutTest, TextsRoundTripAndBadTextsAreRefused) {
  PictureLayout layout = DesignedSideBarLayout();
  // The encoded text uses '|' between a caption and its pictures, as the refused "|14,15" shows. A
  // bar inside the caption checks that it survives encoding unchanged.
  layout[0].caption = "İş|Proje";  // a bar in the user's caption
  layout[1].pictures = {1, kSeparatorPicture, 5};
  const std::optional<PictureLayout> back = DecodeLayout(EncodeLayout(layout));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, layout);

  // The refused texts are an empty list, a group without its '|' picture part, an empty caption
  // and a picture that is not a number. Each must give no layout at all, not a partial one.
  for (const QStringList& bad : {QStringList{}, QStringList{"Proje"}, QStringList{"|14,15"},
                                 QStringList{"Proje|14,x"}}) {
    EXPECT_FALSE(DecodeLayout(bad)) << bad.join(';').toStdString();
  }
  // Pictures the store does not have are left out.
  const std::optional<PictureLayout> kept = DecodeLayout({"Proje|14,999,-1,15,7"});
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->front().pictures, (std::vector<int>{14, kSeparatorPicture, 15}));
}

// --- the side bar and its popup ---------------------------------------------

struct SideBarPopup : ::testing::Test {
  // Records, in order, every picture the bar reports through its first callback. The second
  // callback answers true for any picture.
  std::vector<int> clicked;
  SideBar bar{[this](int picture) { clicked.push_back(picture); }, [](int) { return true; }};

  QToolBox& Groups() { return *bar.findChild<QToolBox*>(); }
  // Reads the captions of the tool box, which holds only the visible groups, as the hiding tests
  // show.
  QStringList Shown() {
    QStringList shown;
    for (int i = 0; i < Groups().count(); ++i) shown << Groups().itemText(i);
    return shown;
  }
  // Chooses an item of a fresh popup, as the user does each time.
  void Choose(const QString& caption) {
    const std::unique_ptr<QMenu> popup = bar.MakePopup();
    QMenu* showHide = nullptr;
    for (QAction* action : popup->actions()) {
      if (action->menu() && action->text() == "Gizle/Göster") showHide = action->menu();
    }
    ASSERT_NE(showHide, nullptr);
    for (QAction* action : showHide->actions()) {
      if (action->text() == caption) {
        action->trigger();
        return;
      }
    }
    FAIL() << caption.toStdString();
  }
  // Takes the show/hide submenu to be the first popup action and keeps only its checkable entries,
  // keyed by their text.
  std::map<QString, bool> Checks() {
    const std::unique_ptr<QMenu> popup = bar.MakePopup();
    std::map<QString, bool> checks;
    for (QAction* action : popup->actions().front()->menu()->actions()) {
      if (action->isCheckable()) checks[action->text()] = action->isChecked();
    }
    return checks;
  }
};

TEST_F(SideBarPopup, OffersShowHideWithACheckPerGroupAndTheSettings) {
  const std::unique_ptr<QMenu> popup = bar.MakePopup();
  QStringList top;
  for (QAction* action : popup->actions()) top << action->text();
  // Only the first two top-level entries are pinned, so further entries after "Ayarlar" do not
  // break this check.
  EXPECT_EQ(top.mid(0, 2), (QStringList{"Gizle/Göster", "Ayarlar"}));
  QStringList inner;
  for (QAction* action : popup->actions().front()->menu()->actions()) inner << action->text();
  EXPECT_EQ(inner, (QStringList{"Hepsini Göster", "", "Proje", "Görüntü", "Düzeltme", "Üçgen",
                                "Münhani"}));
  // Triggering the second top-level entry must emit settingsRequested rather than open anything
  // itself.
  bool asked = false;
  QObject::connect(&bar, &SideBar::settingsRequested, [&asked] { asked = true; });
  popup->actions().at(1)->trigger();
  EXPECT_TRUE(asked);
}

// Trace: hiding the open Görüntü moves it last, and Üçgen hidden next goes behind it. Showing
// Görüntü puts it first and opens it.
TEST_F(SideBarPopup, HidingTheOpenGroupMovesItLastAndShowingOpensIt) {
  bar.SetOpenGroup("Görüntü");
  Choose("Görüntü");
  EXPECT_EQ(Shown(), (QStringList{"Proje", "Düzeltme", "Üçgen", "Münhani"}));
  EXPECT_FALSE(Checks().at("Görüntü"));
  EXPECT_EQ(bar.Layout().back().caption, "Görüntü");
  Choose("Üçgen");
  Choose("Görüntü");
  EXPECT_EQ(Shown(), (QStringList{"Görüntü", "Proje", "Düzeltme", "Münhani"}));
  EXPECT_EQ(bar.OpenGroup(), "Görüntü");
  EXPECT_TRUE(Checks().at("Görüntü"));
  EXPECT_FALSE(Checks().at("Üçgen"));
  // Show-all brings Üçgen to the front, and the open group follows the newly first group instead
  // of staying on Görüntü.
  Choose("Hepsini Göster");
  EXPECT_EQ(Shown(), (QStringList{"Üçgen", "Görüntü", "Proje", "Düzeltme", "Münhani"}));
  EXPECT_EQ(bar.OpenGroup(), "Üçgen");
  for (const auto& [caption, checked] : Checks()) EXPECT_TRUE(checked) << caption.toStdString();
}

TEST_F(SideBarPopup, ARenamedGroupCanStillBeHiddenAndAnItemRemoved) {
  PictureLayout layout = bar.Layout();
  layout[0].caption = "Dosya & Proje";
  bar.SetLayout(layout);
  // Qt menus read a single '&' as a mnemonic marker, so the entry text carries "&&" while the
  // layout keeps the caption with one '&'.
  Choose("Dosya && Proje");
  EXPECT_FALSE(bar.Layout().back().visible);
  EXPECT_EQ(bar.Layout().back().caption, "Dosya & Proje");

  // "Öğeyi Kaldır" on the first item of the open group.
  bar.SetOpenGroup("Görüntü");
  // The item under the cursor is the button whose "slot" property is 0 in the open group's page.
  QToolButton* first = nullptr;
  for (QToolButton* button : Groups().currentWidget()->findChildren<QToolButton*>()) {
    if (button->property("slot").toInt() == 0) first = button;
  }
  ASSERT_NE(first, nullptr);
  // Giving MakePopup that button enables its last entry, "Öğeyi Kaldır", for that one item.
  const std::unique_ptr<QMenu> popup = bar.MakePopup(first);
  QAction* remove = popup->actions().back();
  EXPECT_EQ(remove->text(), "Öğeyi Kaldır");
  remove->trigger();
  // Görüntü is now first because the renamed Proje group was hidden above and moved last.
  EXPECT_EQ(bar.Layout().front().caption, "Görüntü");
  EXPECT_EQ(bar.Layout().front().pictures.front(), 5);  // "Tüm Görüntü" went
  // Without an item under the cursor there is nothing to remove.
  EXPECT_FALSE(bar.MakePopup()->actions().back()->isEnabled());
}

// The separator makes no button that carries a "picture" property. Only the two real items are
// found, in layout order, and clicking each reports its own picture through the callback.
TEST_F(SideBarPopup, ItemsReportTheirPicturesAndSeparatorsDivideThem) {
  bar.SetLayout({{"Tek", {15, kSeparatorPicture, 14}, true}});
  std::vector<int> pictures;
  // Buttons without a "picture" property are skipped, so only item buttons are counted.
  for (QToolButton* button : bar.findChildren<QToolButton*>()) {
    if (!button->property("picture").isValid()) continue;
    pictures.push_back(button->property("picture").toInt());
    button->click();
  }
  EXPECT_EQ(pictures, (std::vector<int>{15, 14}));
  EXPECT_EQ(clicked, (std::vector<int>{15, 14}));
}

// --- the customisation dialog ------------------------------------------------

TEST(CustomiseDialogTest, AddsRemovesMovesAndGivesBackTheDesign) {
  // The designed layout is passed both as the layout to edit and as the one Original() returns to.
  CustomiseDialog dialog("Kenar Menü Özelleştir", DesignedSideBarLayout(),
                         DesignedSideBarLayout(), true);
  dialog.ChooseGroup(4);  // Münhani: 45, 43, 44, 47, 46
  dialog.RemoveItem();    // the chosen first item
  dialog.AddSeparator();  // after the chosen 43
  // The new separator is the chosen item, so moving it up one puts it before 43: separator, 43,
  // 44, 47, 46. AddItem then inserts 14 after the chosen separator.
  dialog.MoveItem(-1);
  dialog.AddItem(14);
  EXPECT_EQ(dialog.Result()[4].pictures,
            (std::vector<int>{kSeparatorPicture, 14, 43, 44, 47, 46}));
  // A step past either end is refused as a whole rather than clamped.
  dialog.MoveItem(5);  // beyond the end: nothing moves
  EXPECT_EQ(dialog.Result()[4].pictures.size(), 6u);
  EXPECT_EQ(dialog.Result()[0], DesignedSideBarLayout()[0]);
  // Original() replaces every group with the design passed in, undoing the earlier edits to group
  // 4.
  dialog.Original();
  EXPECT_EQ(dialog.Result(), DesignedSideBarLayout());
}

// --- the main window: dialogs, settings and the next run ---------------------

// Runs `answer` on the next modal dialog once it is up.
template <typename Dialog>
void AnswerNextDialog(std::function<void(Dialog&)> answer, int looks = 50) {
  // Looks every 5 ms, up to `looks` times (50 by default), for a modal dialog of the wanted type
  // and gives up silently after that. Callers set it up before the trigger that opens the dialog,
  // so the timer fires inside that dialog's own event loop.
  QTimer::singleShot(5, [answer, looks] {
    if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
      answer(*dialog);
    } else if (looks > 1) {
      AnswerNextDialog<Dialog>(answer, looks - 1);
    }
  });
}

struct SideBarSettingsTest : ::testing::Test {
  // Holds the settings file's earlier bytes, or nothing if there was no file, so the destructor
  // can restore the file or remove it.
  std::optional<std::string> kept;

  // Each test starts from a settings file of its own (without one the stored
  // layouts are thrown away at start-up) and gives the old one back.
  SideBarSettingsTest() {
    // The directory must exist before the fresh file is written into it.
    std::filesystem::create_directories(ConfigDirectory());
    if (std::ifstream old(VarnIniPath(), std::ios::binary); old) {
      kept.emplace(std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>());
    }
    // A file holding only the "[Genel]" section with CRLF line ends. Its presence keeps the stored
    // layouts from being thrown away at start-up.
    std::ofstream(VarnIniPath(), std::ios::binary) << "[Genel]\r\n";
    Forget();
  }
  ~SideBarSettingsTest() override {
    Forget();
    if (kept) {
      std::ofstream(VarnIniPath(), std::ios::binary) << *kept;
    } else {
      std::filesystem::remove(VarnIniPath());
    }
  }
  // Clears both stored groups at the start and the end of each test. Each window then starts from
  // the design, and no test sees another's bars.
  static void Forget() {
    QSettings registry("Norvik", "Varn2006");
    registry.remove("KenarMenu");
    registry.remove("Menu");
  }
  // Both helpers dereference without a check, so a window lacking the side bar or the "TusMenu"
  // tool bar crashes the test.
  static SideBar& Bar(TVarnMDIFrm& window) { return *window.findChild<SideBar*>(); }
  static QToolBar& Keys(TVarnMDIFrm& window) { return *window.findChild<QToolBar*>("TusMenu"); }
};

// Looks each item up by caption; each item must exist and be enabled.
TEST_F(SideBarSettingsTest, TheMenuItemsAreEnabled) {
  TVarnMDIFrm window;
  for (const char* caption :
       {"Tuş Menü Özelleştir", "Kenar Menü Özelleştir", "Kenar Menü Ayarlar"}) {
    QAction* item = window.FindAction(caption);
    ASSERT_NE(item, nullptr) << caption;
    EXPECT_TRUE(item->isEnabled()) << caption;
  }
  window.close();
}

TEST_F(SideBarSettingsTest, TheSettingsDialogAppliesItsChoicesAndOriginalRebuildsTheGroups) {
  TVarnMDIFrm window;
  // Dropping the first group and cutting the next to one picture makes the layout differ from the
  // design in both group count and content.
  PictureLayout changed = DesignedSideBarLayout();
  changed.erase(changed.begin());
  changed[0].pictures = {1};
  Bar(window).SetLayout(changed);

  // "İptal" changes nothing, "Orijinal Durum" or not.
  AnswerNextDialog<TDlgKenMenu>([](TDlgKenMenu& dialog) {
    // Ticking "Orijinal Durum" before rejecting shows that a cancel ignores even that box.
    dialog.findChild<QCheckBox*>("ckbxOrj")->setChecked(true);
    dialog.reject();
  });
  window.FindAction("Kenar Menü Ayarlar")->trigger();
  EXPECT_EQ(Bar(window).Layout(), changed);

  // The dialog opens with the default look and "Orijinal Durum" unticked. Load pushes the edited
  // settings into its widgets before accept reads them back.
  AnswerNextDialog<TDlgKenMenu>([](TDlgKenMenu& dialog) {
    EXPECT_EQ(dialog.Settings().look, SideBarLook{});
    EXPECT_FALSE(dialog.Original());
    SideBarSettings settings = dialog.Settings();
    settings.look = {255, 65280, 0, 2};
    settings.right = true;
    settings.store = false;
    dialog.Load(settings);
    dialog.findChild<QCheckBox*>("ckbxOrj")->setChecked(true);
    dialog.accept();
  });
  // Accepting with "Orijinal Durum" ticked rebuilds the groups from the design while still
  // applying the new look and the right-hand dock.
  window.FindAction("Kenar Menü Ayarlar")->trigger();
  EXPECT_EQ(Bar(window).Layout(), DesignedSideBarLayout());
  EXPECT_EQ(Bar(window).Look(), (SideBarLook{255, 65280, 0, 2}));
  EXPECT_EQ(window.dockWidgetArea(&Bar(window)), Qt::RightDockWidgetArea);
  // store = false comes through as the window's KenarMenuSonDurumKayit setting.
  EXPECT_FALSE(window.settings().KenarMenuSonDurumKayit);
  window.close();
}

// The inner block destroys the first window before `again` is built. The second window can
// therefore get its bars only from what the first left in the settings.
TEST_F(SideBarSettingsTest, CustomisedBarsAreAppliedAtOnceAndComeBackInTheNextRun) {
  PictureLayout arranged;
  {
    TVarnMDIFrm window;
    // The button bar starts empty and stays hidden until it gets buttons.
    EXPECT_TRUE(Keys(window).isHidden());
    AnswerNextDialog<CustomiseDialog>([](CustomiseDialog& dialog) {
      dialog.ChooseGroup(1);
      dialog.RemoveItem();
      dialog.AddSeparator();
      dialog.accept();
    });
    window.FindAction("Kenar Menü Özelleştir")->trigger();
    arranged = Bar(window).Layout();
    // Removing group 1's first item makes 5 the first and chosen item, and the separator follows
    // it.
    EXPECT_EQ(arranged[1].pictures.at(0), 5);
    EXPECT_EQ(arranged[1].pictures.at(1), kSeparatorPicture);
    // Hidden from the popup, so the visibility travels too.
    Bar(window).ToggleGroup(0);
    arranged = Bar(window).Layout();

    AnswerNextDialog<CustomiseDialog>([](CustomiseDialog& dialog) {
      dialog.AddItem(14);
      dialog.AddItem(15);
      dialog.accept();
    });
    window.FindAction("Tuş Menü Özelleştir")->trigger();
    EXPECT_FALSE(Keys(window).isHidden());
    EXPECT_EQ(Keys(window).actions().size(), 2);
    window.close();
  }
  // A second window built from the stored settings must show the same side bar, including the
  // hidden Proje group at the end, and both buttons in their order.
  TVarnMDIFrm again;
  EXPECT_EQ(Bar(again).Layout(), arranged);
  EXPECT_EQ(Captions(Bar(again).Layout()).back(), "Proje (gizli)");
  ASSERT_EQ(Keys(again).actions().size(), 2);
  EXPECT_EQ(Keys(again).actions().at(0)->property("picture").toInt(), 14);
  EXPECT_EQ(Keys(again).actions().at(1)->property("picture").toInt(), 15);
  EXPECT_EQ(Keys(again).actions().at(0)->text(), "Aç");

  // "Orijinal Durum" of the button bar empties it again.
  AnswerNextDialog<CustomiseDialog>([](CustomiseDialog& dialog) {
    // On the button bar, Original() returns to an empty bar.
    dialog.Original();
    dialog.accept();
  });
  again.FindAction("Tuş Menü Özelleştir")->trigger();
  EXPECT_TRUE(Keys(again).actions().isEmpty());
  again.close();
}

TEST_F(SideBarSettingsTest, BadStoredValuesGiveWayToTheDesign) {
  {
    // The scope ends this QSettings object, which writes its values out in its destructor, before
    // the window reads them.
    QSettings registry("Norvik", "Varn2006");
    registry.setValue("KenarMenu/BasRenk", "kırmızı");
    registry.setValue("KenarMenu/BitRenk", -5);
    registry.setValue("KenarMenu/Biçim", 7);
    registry.setValue("KenarMenu/Gölgeleme", "yatay");
    registry.setValue("KenarMenu/Gruplar", QStringList{"Proje|14,abc"});
    registry.setValue("KenarMenu/AktifGrup", "Yok Böyle Grup");
    registry.setValue("Menu/Tuslar", "bozuk");
  }
  // Every stored value is of the wrong type, out of range or names nothing. Each must fall back to
  // the design: the default look, the designed layout and an empty button bar.
  TVarnMDIFrm window;
  EXPECT_EQ(Bar(window).Look(), SideBarLook{});
  EXPECT_EQ(Bar(window).Layout(), DesignedSideBarLayout());
  EXPECT_TRUE(Keys(window).actions().isEmpty());
  window.close();
}

}  // namespace
}  // namespace varn
