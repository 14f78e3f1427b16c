#include "commands/ContourCommands.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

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
#include "contours/ContourTracer.h"
#include "contours/ElevationRange.h"
#include "messages/Catalogues.h"

namespace varn {
namespace {

constexpr int kControlLinesOn = 36;
constexpr int kRunInterrupted = 37;
constexpr std::string_view kDialog = "TVarnParDlgfrm";
// The entries' controls, in the order of ContourEntryTexts.
constexpr std::string_view kControls[] = {"EdBasZ",  "EdBitZ",   "EdMunAr",
                                          "edYazAr", "EdKacMun", "EdMunYAzBuy"};
constexpr std::size_t kSuffixLength = 10;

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

}  // namespace

std::optional<DialogButton> AskContourParameters(Session& session, std::string_view page) {
  DialogValues values = ParametersDialogValues(session);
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
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = *DialogValue(values, kControls[i]);
    const auto checked = ValidateContourEntries(texts);
    if (const int* message = std::get_if<int>(&checked)) {
      session.port.Message(TerrainMessage(*message));
      continue;
    }
    if (const std::optional<std::string> message = StoreTinDisplayValues(values, session)) {
      session.port.Message(*message);
      continue;
    }
    ApplyContourEntries(std::get<ContourEntries>(checked), session.contours);
    return button;
  }
}

double ContourLevelCount(const Session& session) {
  const ContourSettings& settings = session.contours;
  if (settings.EndLevel < settings.StartLevel) return 0;
  return std::floor((settings.EndLevel - settings.StartLevel) / settings.ContourInterval) + 1;
}

std::string TooManyLevelsText(double levels) {
  return "Bu başlangıç, bitiş ve aralıkla " + FormatFixed(levels, 0) +
         " eğri seviyesi çizilecek (" + FormatFixed(kLevelsWithoutQuestion, 0) +
         " seviyeden fazla); bu çok uzun sürebilir. Yükseklikleri ve aralığı kontrol ediniz.";
}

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
  ContourTracer tracer(session.tin, session.project);
  const std::string suffix = (" / " + FormatFixed(settings.EndLevel, 2)).substr(0, kSuffixLength);
  ContourRunSummary summary;
  const double levelCount = ContourLevelCount(session);
  // The gauge moves with each further percent, so that a run of many
  // thousand levels does not spend its time repainting it.
  int shownPercent = -1;
  settings.CurrentLevel = settings.StartLevel;
  while (settings.CurrentLevel <= settings.EndLevel && !summary.cancelled) {
    const std::string prompt = "Z --> " + FormatFixed(settings.CurrentLevel, 2) + suffix;
    session.port.ShowPrompt(prompt);
    if (const int percent = static_cast<int>(std::min(100.0, 100.0 * summary.levels / levelCount));
        percent != shownPercent) {
      session.port.ShowProgress(prompt, percent);
      shownPercent = percent;
    }
    if (const std::optional<int> overflow = tracer.TraceLevel(settings.CurrentLevel, sink)) {
      session.port.Message("nunsize=" + std::to_string(*overflow));
    }
    ++summary.levels;
    const double next = settings.CurrentLevel + settings.ContourInterval;
    // An interval too small to move the level would trace that level for ever.
    if (next == settings.CurrentLevel) break;
    settings.CurrentLevel = next;
    summary.cancelled = session.port.CancelRequested();
  }
  session.port.HideProgress();
  writer.Commit();
  if (summary.cancelled) session.port.Message(TerrainMessage(kRunInterrupted));
  summary.contours = sink.Records();
  settings.StoredMethod = method;
  settings.ContoursAvailable = true;
  // New contours are shown even when the user had switched contours off.
  session.project.Parameters.SetFlag(ProjectParameters::kDrawContours, true);
  return summary;
}

void RunContours(Session& session, int method) {
  if (session.contours.ControlLinesOn) {
    session.port.Message(TerrainMessage(kControlLinesOn));
    EndCommand(session);
    return;
  }
  RefreshElevationRange(session.contours, session.tin);
  const std::optional<DialogButton> button = AskContourParameters(session, kContourPage);
  const double levels = button ? ContourLevelCount(session) : 0;
  if (button && levels > kLevelsWithoutQuestion &&
      !session.port.ConfirmDialog(TooManyLevelsText(levels) + " Devam edilsin mi ?")) {
    EndCommand(session);
    return;
  }
  if (button) {
    GenerateContours(session, method);
    if (*button == DialogButton::Draw) WriteEdCommand(session, "REDRAW");
  }
  EndCommand(session);
}

void ContourParametersCommand(Session& session) {
  AskContourParameters(session, kContourPage);
  EndCommand(session);
}

void RegisterContourCommands(CommandTable& table) {
  for (const auto& run : kRuns) {
    table.Register(run.command, run.caption, run.picture,
                   [method = run.method](Session& s) { RunContours(s, method); });
  }
  table.Register(kParametersCommand, "P&arametreler", 46, ContourParametersCommand);
}

}  // namespace varn
