/*
 * Builds a new project from a CSV file with a header line. The words are read by hand into a
 * Request, ImportCsvPoints turns it into the output project while JobPort reports progress, and
 * the counts are printed as one JSON line on stdout.
 */
#include <iostream>
#include <optional>
#include <string>

#include "base/Numbers.h"
#include "cli/JobPort.h"
#include "cli/Jobs.h"
#include "interchange/CsvPoints.h"

namespace varn::cli {
namespace {

constexpr std::string_view kUsageText =
    "kullanım: varn-cli import-csv NOKTALAR.csv ÇIKTI.kpd5 [--number SÜTUN] [--y SÜTUN]\n"
    "                              [--x SÜTUN] [--z SÜTUN] [--max-edge L]\n";

struct Request {
  std::string csv;
  std::string out;
  CsvColumns columns;
  std::optional<double> maxEdge;
};

bool SetOption(std::string_view name, std::string_view value, Request& request) {
  if (name == "--number") {
    request.columns.number = std::string(value);
  } else if (name == "--y") {
    request.columns.y = value;
  } else if (name == "--x") {
    request.columns.x = value;
  } else if (name == "--z") {
    request.columns.z = value;
  } else if (name == "--max-edge") {
    request.maxEdge = ParseReal(value);
    // A length that does not parse, is zero or negative, or is NaN fails here, and the whole
    // request is then dropped.
    return request.maxEdge && *request.maxEdge > 0;
  } else {
    return false;
  }
  return true;
}

std::optional<Request> ParseRequest(Args args) {
  // Only two files followed by name–value pairs are accepted, so the count must be even and
  // options cannot come before the files; "a.csv out.kpd5 --z" (three words) fails here.
  if (args.size() < 2 || args.size() % 2 != 0) return std::nullopt;
  Request request;
  request.csv = args[0];
  request.out = args[1];
  for (std::size_t i = 2; i < args.size(); i += 2) {
    // A repeated option overwrites the earlier value, and any unknown name rejects the request.
    if (!SetOption(args[i], args[i + 1], request)) return std::nullopt;
  }
  return request;
}

}  // namespace

// A new project from the points of a CSV file with a header line.
int ImportCsvJob(Args args) {
  const std::optional<Request> request = ParseRequest(args);
  if (!request) {
    std::cerr << kUsageText;
    return kUsage;
  }
  JobPort port;
  const TriangulationResult result =
      ImportCsvPoints(request->csv, request->out, request->columns, request->maxEdge, port);
  if (!result.ok) {
    std::cerr << result.message << '\n';
    return kFailed;
  }
  std::cout << "{\"points\": " << result.points << ", \"triangles\": " << result.triangles
            << ", \"cancelledTriangles\": " << result.cancelled
            << ", \"droppedPoints\": " << result.droppedNumbers.size() << "}\n";
  return kDone;
}

}  // namespace varn::cli
