/*
 * Turns raw statistic figures into styled table cells and rows. The constructor builds four text
 * attributes once and the cell methods pick among them: levelled grades jitter and loss by two
 * limits, plain values stay black. row and headerRow then join localized labels and finished cells
 * into one table row.
 */
#include "settings/statistics/DiagnosticCellStyle.h"

#include <cstdio>

#include "VCommonUI/VPBundleHelper.h"
#include "business/StatisticRecords.h"
#include "ui/Color.h"
#include "ui/Font.h"

namespace {

ui::TextAttributes attributes(ui::ColorRef colour)
{
    ui::TextAttributes result;
    result.font = ui::Font::systemFontOfSize(12);
    result.foregroundColor = std::move(colour);
    return result;
}

std::string format(const char* pattern, double figure)
{
    char text[32];
    // snprintf cuts the text at 31 characters rather than overrunning the buffer.
    std::snprintf(text, sizeof text, pattern, figure);
    return text;
}

} // namespace

DiagnosticCellStyle::DiagnosticCellStyle()
    : m_gray(attributes(ui::Color::grayColor()))
    , m_black(attributes(ui::Color::blackColor()))
    , m_orange(attributes(ui::Color::orangeColor()))
    , m_red(attributes(ui::Color::redColor()))
{
}

ui::AttributedString DiagnosticCellStyle::label(std::string_view key) const
{
    return ui::AttributedString(VPBundleHelper::localizedString(key), m_gray);
}

const ui::TextAttributes& DiagnosticCellStyle::levelled(double figure, double orangeAbove, double redAbove) const
{
    // Red is tested first because a figure above the red limit is above the orange one too. Both
    // limits are exclusive: jitter of 500 stays black, 501 is orange, 1501 red.
    if (figure > redAbove)
        return m_red;
    return figure > orangeAbove ? m_orange : m_black;
}

ui::AttributedString DiagnosticCellStyle::milliseconds(uint32_t ms) const
{
    return ms == kStatisticNotAvailable ? dash() : value(std::to_string(static_cast<int32_t>(ms)) + " ms");
}

ui::AttributedString DiagnosticCellStyle::jitter(uint32_t ms) const
{
    if (ms == kStatisticNotAvailable)
        return dash();
    return ui::AttributedString(std::to_string(ms) + " ms", levelled(ms, 500, 1500));
}

ui::AttributedString DiagnosticCellStyle::packetLoss(uint32_t average, uint32_t maximum) const
{
    if (maximum == kStatisticNotAvailable)
        return dash();
    // Figures and limits are both in tenths: an average of 155 shows as 15.5% in orange (above
    // 150), a maximum of 520 as (52.0%) in red (above 500).
    ui::AttributedString cell(format("%.1f%%", average / 10.0), levelled(average, 150, 400));
    cell.append(format(" (%.1f%%)", maximum / 10.0), levelled(maximum, 200, 500));
    return cell;
}

VMDiagnosticInfo DiagnosticCellStyle::headerRow() const
{
    return VMDiagnosticInfo { label("Item Name"), label("Send"), label("Receive"), true };
}

VMDiagnosticInfo DiagnosticCellStyle::row(std::string_view key, ui::AttributedString send,
                                          ui::AttributedString receive) const
{
    return VMDiagnosticInfo { label(key), std::move(send), std::move(receive), false };
}
