/*
 * Fills the processor and memory summary from one set of figures. fill works through the processor
 * block, then the memory block; each gets a heading and two usage lines whose text, bar length and
 * colours come from the same figure. processorLoad and memoryLoad grade that figure, and
 * textColour and barColour turn the grade into colours. fill dereferences the outlets directly, so
 * diagnostic_view_layout::load must have made the controls first.
 */
#include "settings/statistics/DiagnosticSummary.h"

#include <cstdio>
#include <string>

#include "VCommonUI/VMStringAttributes.h"
#include "VCommonUI/VPBundleHelper.h"
#include "settings/statistics/VMDiagnosticBar.h"
#include "ui/Font.h"
#include "ui/TextField.h"

namespace diagnostic_summary {
namespace {

ui::TextAttributes summaryAttributes(const ui::ColorRef& colour)
{
    return stringAttributesWithColor(colour, ui::Font::systemFontOfSize(12), ui::TextAlignment::Center);
}

ui::ColorRef textColour(Load load)
{
    switch (load) {
    case Load::Overloaded: return ui::Color::redColor();
    case Load::Busy: return ui::Color::orangeColor();
    case Load::Normal: break;
    }
    return ui::Color::blackColor();
}

ui::ColorRef barColour(Load load)
{
    return load == Load::Normal ? ui::Color::greenColor() : textColour(load);
}

// The figures must match the conversions in the pattern, as for printf; the result is cut at 63
// characters.
std::string formatted(const char* pattern, auto... figures)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, figures...);
    return text;
}

// A heading: the label in black, the figures after it in gray.
void setHeading(ui::TextField& field, const char* label, const std::string& figures)
{
    ui::AttributedString heading(VPBundleHelper::localizedString(label), summaryAttributes(ui::Color::blackColor()));
    heading.append(figures, summaryAttributes(ui::Color::grayColor()));
    field.setAttributedStringValue(heading);
}

// The share is a fraction of the full bar, not a percentage. The redraw is requested last, once
// the new length and colour are set.
void setUsage(ui::TextField& value, VMDiagnosticBar& bar, const std::string& text, float share, Load load)
{
    value.setAttributedStringValue(ui::AttributedString(text, summaryAttributes(textColour(load))));
    bar.setUsage(share);
    bar.setForegroundColor(barColour(load));
    bar.setNeedsDisplay(true);
}

void setLabel(ui::TextField& label, const char* key, bool sizeToFit)
{
    label.setStringValue(VPBundleHelper::localizedString(key));
    if (sizeToFit)
        label.sizeToFit();
}

float memoryShare(int32_t usedMB, int32_t installedMB)
{
    // Without a known installed size the share is 0, which avoids a division by zero and makes the
    // load normal.
    return installedMB > 0 ? static_cast<float>(usedMB) / static_cast<float>(installedMB) : 0;
}

} // namespace

Load processorLoad(float percent)
{
    if (percent > 90)
        return Load::Overloaded;
    return percent > 80 ? Load::Busy : Load::Normal;
}

Load memoryLoad(int32_t usedMB, int32_t installedMB)
{
    // 12288 MB of 16384 MB is a share of 0.75, so 75 percent and Busy.
    const float percent = memoryShare(usedMB, installedMB) * 100;
    if (percent > 85)
        return Load::Overloaded;
    return percent > 70 ? Load::Busy : Load::Normal;
}

std::string memoryText(int32_t usedMB)
{
    // 1024 still prints as 1024 MB, while 1536 becomes 1.5 GB.
    return usedMB < 1025 ? formatted("%d MB", usedMB) : formatted("%.1f GB", usedMB / 1024.0);
}

void fill(const DiagnosticViewOutlets& o, const VMDiagnosticOverallInfo& info)
{
    setHeading(*o.cpuInfoTextField, "CPU",
               formatted(" %.1f GHz %d-core", static_cast<double>(info.cpuFrequency), info.cpuCoreNumber));
    setLabel(*o.velaCPULabel, "Vela", true);
    // The usage arrives in percent: 45 prints as 45.0% and gives the bar 0.45, while processorLoad
    // takes it undivided.
    setUsage(*o.velaCPUUsageTextField, *o.velaCPUUsageBar, formatted("%.1f%%", static_cast<double>(info.cpuVelaUsage)),
             info.cpuVelaUsage / 100, processorLoad(info.cpuVelaUsage));
    setLabel(*o.overallCPULabel, "Overall", false);
    setUsage(*o.overallCPUUsageTextField, *o.overallCPUUsageBar,
             formatted("%.1f%%", static_cast<double>(info.cpuOverallUsage)), info.cpuOverallUsage / 100,
             processorLoad(info.cpuOverallUsage));

    // Whole-number division drops the remainder: 16384 MB shows as 16 GB, 16000 MB as 15 GB.
    setHeading(*o.memoryInfoTextField, "Memory", formatted(" %d GB", info.memorySize / 1024));
    setLabel(*o.velaMemoryLabel, "Vela", true);
    setUsage(*o.velaMemoryUsageTextField, *o.velaMemoryUsageBar, memoryText(info.memoryVelaUsage),
             memoryShare(info.memoryVelaUsage, info.memorySize), memoryLoad(info.memoryVelaUsage, info.memorySize));
    setLabel(*o.overallMemoryLabel, "Overall", false);
    setUsage(*o.overallMemoryUsageTextField, *o.overallMemoryUsageBar, memoryText(info.memoryOverallUsage),
             memoryShare(info.memoryOverallUsage, info.memorySize),
             memoryLoad(info.memoryOverallUsage, info.memorySize));
}

} // namespace diagnostic_summary
