/*
 * Registers the four contour runs and the parameters command. A run refuses while control lines
 * are on, refreshes the elevation range and shows the parameters dialog until it is valid or
 * cancelled. It then asks about very long runs and calls GenerateContours. GenerateContours backs
 * up the contour file of the opening, then traces every level through a file sink into a writer
 * whose Commit puts the new file in place. Only after that does it mark the settings as holding
 * contours.
 */
#include "commands/ContourCommands.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Numbers.h"
#include "base/Paths.h"
#include "commands/CommandTable.h"
#include "commands/ContourBackup.h"
#include "commands/Dispatcher.h"
#include "commands/ParametersDialog.h"
#include "commands/Session.h"
#include "commands/TinDisplayValues.h"
#include "contours/ContourEntries.h"
#include "contours/ContourFileSink.h"
#include "contours/ElevationRange.h"
#include "contours/LevelRun.h"
#include "messages/Catalogues.h"

namespace varn {
namespace {

// The order of kControls must match the indices of ContourEntryTexts: both loops in
// AskContourParameters pair them by index.
constexpr std::string_view kDialog = "TVarnParDlgfrm";
// The entries' controls, in the order of ContourEntryTexts.
constexpr std::string_view kControls[] = {"EdBasZ",  "EdBitZ",   "EdMunAr",
                                          "edYazAr", "EdKacMun", "EdMunYAzBuy"};

// Each run gives its command number, the method passed to RunContours and stored in the settings,
// its menu caption and its side-bar picture.
constexpr struct {
  int command;
  int method;
  const char* caption;
  int picture;
} kRuns[] = {{14503, 1, "&Polinom", 47},
             {14502, 2, "&Spline", 43},
             {14501, 3, "&Kontrol", 45},
             {14505, 4, "&D-Spline", 44}};
constexpr int kParametersCommand = 14504;

// The series runs from the start level to the end level in steps of the interval; its Count is the
// number of levels a run would trace.
LevelSeries LevelsOf(const ContourSettings& settings) {
  return {settings.StartLevel, settings.EndLevel, settings.ContourInterval};
}

// The run's feedback on the status bar: every level in the prompt, the gauge
// only with each further percent, so that a run of many thousand levels does
// not spend its time repainting it.
class RunFeedback final : public Feedback {
 public:
  explicit RunFeedback(InteractionPort& port) : port_(port) {}
  void ShowProgress(std::string_view caption, int percent) override {
    port_.ShowPrompt(caption);
    // shownPercent_ starts at -1, so the first call always paints the gauge. After that, many
    // levels at the same percent update only the prompt.
    if (percent == shownPercent_) return;
    port_.ShowProgress(caption, percent);
    shownPercent_ = percent;
  }
  void HideProgress() override { port_.HideProgress(); }
  bool CancelRequested() override { return port_.CancelRequested(); }

 private:
  InteractionPort& port_;
  int shownPercent_ = -1;
};

}  // namespace

// Each stage that fails shows its message and reruns the dialog. Because the base dialog's values
// are stored first, they can be kept even when a later stage rejects the contour entries.
std::optional<DialogButton> AskContourParameters(Session& session, std::string_view page) {
  DialogValues values = ParametersDialogValues(session);
  // "Sayfa" tells the dialog which page to open on, by its caption.
  SetDialogValue(values, "Sayfa", std::string(page));
  const ContourEntryTexts shown = ShowContourEntries(session.contours);
  for (std::size_t i = 0; i < shown.size(); ++i) values.emplace_back(kControls[i], shown[i]);
  AddTinDisplayValues(session, values);
  for (;;) {
    const DialogButton button = session.port.RunDialog(kDialog, values);
    if (button == DialogButton::Cancel) return std::nullopt;
    // The base dialog stores first; what it stored stays even when an entry
    // after it keeps the dialog open.
    if (const std::optional<std::string> message = StoreParametersDialogValues(values, session)) {
      session.port.Message(*message);
      continue;
    }
    ContourEntryTexts texts;
    // Dereferenced without a check: every control in kControls was added to `values` in the loop
    // above.
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = *DialogValue(values, kControls[i]);
    if (const std::optional<Terrain> message = TakeContourEntries(texts, session.contours)) {
      session.port.Message(TerrainMessage(*message));
      continue;
    }
    if (const std::optional<std::string> message = StoreTinDisplayValues(values, session)) {
      session.port.Message(*message);
      continue;
    }
    // The button is returned so that the caller can tell a plain confirmation from "Ok&&Çiz".
    return button;
  }
}

double ContourLevelCount(const Session& session) {
  return LevelsOf(session.contours).Count();
}

std::string TooManyLevelsText(double levels) {
  return "Bu başlangıç, bitiş ve aralıkla " + FormatFixed(levels, 0) +
         " eğri seviyesi çizilecek (" + FormatFixed(kLevelsWithoutQuestion, 0) +
         " seviyeden fazla); bu çok uzun sürebilir. Yükseklikleri ve aralığı kontrol ediniz.";
}

// The method is saved in the settings before anything else. The backup is taken before the writer
// is created, so the contour file of the opening is copied first.
ContourRunSummary GenerateContours(Session& session, int method) {
  ContourSettings& settings = session.contours;
  settings.ContourMethod = method;
  BackUpContoursBeforeRun(session);
  ContourFileWriter writer(
      WithExtension(session.projectPath, ".MUN5"),
      {settings.ContourInterval, settings.LabelEvery, method, settings.LabelTextSize});
  ContourFileSink sink({method, settings.StartLevel, settings.ContourInterval,
                        settings.LabelSpacing, settings.LabelEvery, settings.LabelTextSize},
                       writer);
  RunFeedback feedback(session.port);
  const LevelRunResult run =
      TraceLevels(session.tin, session.project, LevelsOf(settings), sink, feedback);
  // The gauge is hidden before Commit, so a Commit that throws leaves no progress showing.
  feedback.HideProgress();
  writer.Commit();
  // Levels cut short were traced side by side with others; they are told
  // when the run is over, in level order.
  for (const CutShortLevel& level : run.cutShort) {
    session.port.Message("nunsize=" + std::to_string(level.points));
  }
  if (run.cancelled) session.port.Message(TerrainMessage(Terrain::kRunInterrupted));
  ContourRunSummary summary{
      .levels = run.levels, .contours = sink.Records(), .cancelled = run.cancelled};
  // These lines run only if Commit returned. A throwing Commit leaves StoredMethod and
  // ContoursAvailable as they were.
  settings.StoredMethod = method;
  settings.ContoursAvailable = true;
  // New contours are shown even when the user had switched contours off.
  session.project.Parameters.SetFlag(ProjectParameters::kDrawContours, true);
  return summary;
}

void RunContours(Session& session, int method) {
  if (session.contours.ControlLinesOn) {
    session.port.Message(TerrainMessage(Terrain::kControlLinesOn));
    EndCommand(session);
    return;
  }
  RefreshElevationRange(session.contours, session.tin);
  const std::optional<DialogButton> button = AskContourParameters(session, kContourPage);
  // The level count is needed only when the dialog was confirmed; on cancel it stays 0.
  const double levels = button ? ContourLevelCount(session) : 0;
  // For example, 250000 levels is more than kLevelsWithoutQuestion, so the user is asked. A "no"
  // ends the command before anything is written.
  if (button && levels > kLevelsWithoutQuestion &&
      !session.port.ConfirmDialog(TooManyLevelsText(levels) + " Devam edilsin mi ?")) {
    EndCommand(session);
    return;
  }
  if (button) {
    GenerateContours(session, method);
    // Only "Ok&&Çiz" asks for a redraw; a plain confirmation generates without redrawing.
    if (*button == DialogButton::Draw) WriteEdCommand(session, "REDRAW");
  }
  // The command ends on every path, including a cancelled dialog.
  EndCommand(session);
}

// Valid entries are stored by the dialog itself; the returned button is not needed here.
void ContourParametersCommand(Session& session) {
  AskContourParameters(session, kContourPage);
  EndCommand(session);
}

// Each lambda captures its method by value, so the four handlers share RunContours and differ only
// in the method.
void RegisterContourCommands(CommandTable& table) {
  for (const auto& run : kRuns) {
    table.Register(run.command, run.caption, run.picture,
                   [method = run.method](Session& s) { RunContours(s, method); });
  }
  table.Register(kParametersCommand, "P&arametreler", 46, ContourParametersCommand);
}

}  // namespace varn
