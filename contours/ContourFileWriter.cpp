#include "contours/ContourFileWriter.h"

#include <stdexcept>

namespace varn {

ContourFileWriter::ContourFileWriter(const std::filesystem::path& path,
                                     const ContourFileParameters& parameters)
    : path_(path), out_(path, std::ios::binary | std::ios::trunc) {
  if (!out_) throw std::runtime_error(path_.string() + " yazılamadı");
  const ContourItem items[] = {
      {ContourItem::ParamsInterval, parameters.interval,
       static_cast<double>(parameters.labelEvery)},
      {ContourItem::ParamsMethod, static_cast<double>(parameters.method), parameters.labelTextSize},
  };
  WriteRecord(items);
}

void ContourFileWriter::WriteRecord(std::span<const ContourItem> items) {
  const auto count = static_cast<std::int32_t>(items.size());
  buffer_.clear();
  AppendRecord(ContourRecordHeader{1, count, count * static_cast<std::int32_t>(ContourItem::kSize)},
               buffer_);
  for (const ContourItem& item : items) AppendRecord(item, buffer_);
  out_.write(reinterpret_cast<const char*>(buffer_.data()),
             static_cast<std::streamsize>(buffer_.size()));
  out_.flush();
  if (!out_) throw std::runtime_error(path_.string() + " yazılamadı");
}

}  // namespace varn
