/*
 * Logs what the Guard template catches, sparing Guard.h the logging header.
 */
#include "engine/core/Guard.h"

#include "engine/core/Log.h"

namespace engine {

void detail::ReportFailure(const std::exception& failure) { log::Error("Exception: {}", failure.what()); }

}  // namespace engine
