#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "settings/statistics/VMDiagnosticInfo.h"
#include "ui/AttributedString.h"

// The texts of the statistics tables: labels in gray, values in black,
// orange where a figure is poor and red where it is bad, all in the system
// font of 12 points; "-" where a figure is not available.
class DiagnosticCellStyle {
public:
    DiagnosticCellStyle();

    const ui::TextAttributes& gray() const { return m_gray; }
    const ui::TextAttributes& black() const { return m_black; }
    const ui::TextAttributes& orange() const { return m_orange; }
    const ui::TextAttributes& red() const { return m_red; }

    ui::AttributedString label(std::string_view key) const;
    ui::AttributedString value(const std::string& text) const { return ui::AttributedString(text, m_black); }
    ui::AttributedString dash() const { return value("-"); }
    // "%d ms", or "-" for the not-available mark.
    ui::AttributedString milliseconds(uint32_t ms) const;
    // Jitter: above 1500 ms red, above 500 orange.
    ui::AttributedString jitter(uint32_t ms) const;
    // Average then maximum loss, in tenths of a percent, each part coloured
    // on its own; "-" when the maximum is not available.
    ui::AttributedString packetLoss(uint32_t average, uint32_t maximum) const;

    // The "Item Name" / "Send" / "Receive" heading row.
    VMDiagnosticInfo headerRow() const;
    VMDiagnosticInfo row(std::string_view key, ui::AttributedString send, ui::AttributedString receive) const;

private:
    const ui::TextAttributes& levelled(double figure, double orangeAbove, double redAbove) const;

    ui::TextAttributes m_gray;
    ui::TextAttributes m_black;
    ui::TextAttributes m_orange;
    ui::TextAttributes m_red;
};
