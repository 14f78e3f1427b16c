#include "contours/ContourFileWriter.h"

#include <stdexcept>
#include <system_error>

#include "base/FileIo.h"

namespace varn {
namespace {

std::runtime_error WriteError(const std::filesystem::path& path) {
  return std::runtime_error(path.string() + " yazılamadı");
}

}  // namespace

ContourFileWriter::ContourFileWriter(const std::filesystem::path& path,
                                     const ContourFileParameters& parameters)
    : path_(path), out_(TemporaryFileOf(path), std::ios::binary | std::ios::trunc) {
  if (!out_) throw WriteError(path_);
  const ContourItem items[] = {
      {ContourItem::ParamsInterval, parameters.interval,
       static_cast<double>(parameters.labelEvery)},
      {ContourItem::ParamsMethod, static_cast<double>(parameters.method), parameters.labelTextSize},
  };
  WriteRecord(items);
}

ContourFileWriter::~ContourFileWriter() {
  if (committed_) return;
  out_.close();
  std::error_code ignored;
  std::filesystem::remove(TemporaryFileOf(path_), ignored);
}

void ContourFileWriter::WriteRecord(std::span<const ContourItem> items) {
  const auto count = static_cast<std::int32_t>(items.size());
  buffer_.clear();
  AppendRecord(ContourRecordHeader{1, count, count * static_cast<std::int32_t>(ContourItem::kSize)},
               buffer_);
  for (const ContourItem& item : items) AppendRecord(item, buffer_);
  out_.write(reinterpret_cast<const char*>(buffer_.data()),
             static_cast<std::streamsize>(buffer_.size()));
  if (!out_) throw WriteError(path_);
}

void ContourFileWriter::Commit() {
  out_.close();
  if (!out_ || !ReplaceWithTemporary(path_)) throw WriteError(path_);
  committed_ = true;
}

}  // namespace varn
