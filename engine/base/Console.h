#pragma once
#include <functional>
#include <string>

namespace eng {

// Engine console lines (printf style) and platform log lines (priority + tag). Both go to
// standard error; tests install a sink to capture them.
enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

using ConsoleSink = std::function<void(const std::string& line)>;
void setConsoleSink(ConsoleSink sink);  // empty sink restores standard error

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void platformLog(LogPriority priority, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));

std::string stringFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace eng
