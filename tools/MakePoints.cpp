// varn-make-points: writes a points file of a synthetic hilly site, for
// trying out and timing the triangulation on large surveys.
//
//   varn-make-points OUT.txt COUNT [SEED]

#include <iostream>
#include <string_view>
#include <vector>

#include "base/Numbers.h"
#include "tools/SyntheticPoints.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const auto count = args.size() >= 2 ? varn::ParseInteger(args[1]) : std::nullopt;
  const auto seed = args.size() == 3 ? varn::ParseInteger(args[2]) : std::optional<int>(1);
  if (args.size() < 2 || args.size() > 3 || !count || *count < 1 || !seed) {
    std::cerr << "kullanım: varn-make-points ÇIKTI.txt SAYI [TOHUM]\n";
    return 2;
  }
  const auto points =
      varn::SyntheticPoints(static_cast<std::size_t>(*count), static_cast<std::uint32_t>(*seed));
  if (!varn::WritePointsFile(std::string(args[0]), points)) {
    std::cerr << args[0] << " yazılamadı.\n";
    return 1;
  }
  std::cout << *count << " nokta yazıldı: " << args[0] << '\n';
  return 0;
}
