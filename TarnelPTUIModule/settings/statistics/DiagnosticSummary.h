#pragma once

#include "settings/statistics/DiagnosticViewOutlets.h"
#include "settings/statistics/VMDiagnosticInfo.h"
#include "ui/Color.h"

// The processor and memory summary of the statistics pane's overall page:
// headings, the application's and the whole system's usage as text and bar,
// orange and red where the machine is busy.
namespace diagnostic_summary {

// Processor use in percent: red above 90, orange above 80, else none (black
// text, green bar).
enum class Load { Normal, Busy, Overloaded };
Load processorLoad(float percent);
// Memory use as a share of the installed memory: red above 85 %, orange above 70 %.
Load memoryLoad(int32_t usedMB, int32_t installedMB);
// "%d MB" up to 1024 MB, else "%.1f GB".
std::string memoryText(int32_t usedMB);

void fill(const DiagnosticViewOutlets& outlets, const VMDiagnosticOverallInfo& info);

} // namespace diagnostic_summary
