#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/ArithmeticError.h"
#include "base/Numbers.h"
#include "base/Real48.h"
#include "cli/JobWords.h"
#include "cli/Jobs.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "messages/Catalogues.h"
#include "terrain/TriangleGeometry.h"

namespace varn::cli {
namespace {

constexpr int kMaxDecimals = 17;

// The elevation is a 6-byte real: the fewest decimals that read back as the
// same 6-byte real show it as the family's programs would, without the
// binary tail a double's shortest form would add ("101.24", not
// "101.24000000000524").
std::string Real48Text(double value) {
  for (int decimals = 0; decimals <= kMaxDecimals; ++decimals) {
    const std::string text = FormatFixed(value, decimals);
    const std::optional<double> back = ParseReal(text);
    if (back && RoundToReal48(*back) == value) return text;
  }
  return FormatShortest(value);
}

}  // namespace

// Prints the number of the triangle under (Y, X), negative when it is
// cancelled, and the surface elevation there; outside the TIN, 0 and a
// sentence saying so.
int QueryJob(Args args) {
  const std::optional<JobWords> words = JobWords::Parse(args, {}, 3, 3);
  if (!words) {
    std::cerr << "kullanım: varn-cli query PROJE Y X\n";
    return kUsage;
  }
  const std::optional<double> y = ParseReal(words->File(1));
  const std::optional<double> x = ParseReal(words->File(2));
  if (!y || !x) {
    std::cerr << words->File(y ? 2 : 1) << CadMessage(Cad::kBadValue) << '\n';
    return kUsage;
  }
  ScriptPort port({}, std::cerr);
  Session session(port);
  if (!OpenProjectForJob(session, words->File(0))) return kFailed;
  try {
    const std::optional<TriangleRecord> triangle =
        LocateTriangle(session.tin, session.project, *x, *y);
    if (!triangle) {
      std::cout << "0 Nokta üçgen ağının dışında !\n";
      return kDone;
    }
    const double z = ElevationInTriangle(session.project, *triangle, *x, *y);
    std::cout << triangle->number << ' ' << Real48Text(z) << '\n';
  } catch (const ArithmeticError&) {
    std::cerr << "Kot hesaplanamadı: değer aralık dışında !\n";
    return kFailed;
  }
  return kDone;
}

}  // namespace varn::cli
