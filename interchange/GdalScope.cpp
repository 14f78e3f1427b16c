/*
 * Registers GDAL's drivers once per process. Each scope pushes a quiet handler, popped again by
 * the destructor, and clears the last error so Detail reports only what followed.
 */
#include "interchange/GdalScope.h"

#include <cpl_error.h>
#include <gdal.h>

#include <mutex>

namespace varn {

GdalScope::GdalScope() {
  static std::once_flag registered;
  std::call_once(registered, [] { GDALAllRegister(); });
  CPLPushErrorHandler(CPLQuietErrorHandler);
  CPLErrorReset();
}

GdalScope::~GdalScope() {
  CPLPopErrorHandler();
}

std::string GdalScope::Detail() {
  const std::string text = CPLGetLastErrorMsg();
  return text.empty() ? std::string() : " (" + text + ")";
}

}  // namespace varn
