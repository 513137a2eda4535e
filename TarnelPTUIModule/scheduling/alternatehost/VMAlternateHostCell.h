#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/AttributedString.h"
#include "ui/TextAttachmentCell.h"

namespace ui {
class TextView;
}

// One alternative host in the hosts field: a rounded chip with a "×" that
// removes it and the host's name (or address). Its style follows the
// selection painting of the field.
class VMAlternateHostCell : public ui::TextAttachmentCell {
public:
    enum Style : uint64_t { kStyleNormal = 0, kStyleWindowNotKey = 1, kStyleSelected = 2 };
    static constexpr size_t kLongestWholeLabel = 29;
    static constexpr size_t kCutLabelLength = 28;
    static constexpr double kChipHeight = 20;
    static constexpr double kChipPadding = 33;
    static constexpr double kBelowBaseline = 5;
    static constexpr double kRemoveMarkSize = 10;
    static constexpr double kRemoveMarkLeft = 8;

    static std::shared_ptr<VMAlternateHostCell> create(std::string name, std::string email, std::string jid);

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& jid() const { return m_jid; }
    void setJid(std::string jid) { m_jid = std::move(jid); }
    const std::string& email() const { return m_email; }
    void setEmail(std::string email) { m_email = std::move(email); }
    uint64_t style() const { return m_style; }
    void setStyle(uint64_t style) { m_style = style; }

    // The label: the name, else the address, cut to 28 characters and "..."
    // from 30 characters on; empty without either.
    ui::AttributedString attString() const;

    ui::Rect cellFrameForTextContainer(const ui::TextContainer* container, const ui::Rect& proposedLineFragment,
                                       ui::Point glyphPosition, uint64_t charIndex) override;
    ui::Size cellSize() const override;
    void drawWithFrame(const ui::Rect& cellFrame, ui::View* controlView) override;
    bool wantsToTrackMouse() const override { return true; }
    // A click on the "×" removes the chip; elsewhere it selects the chip.
    bool trackMouse(const ui::Event& event, const ui::Rect& cellFrame, ui::View* controlView, uint64_t charIndex) override;

    // The 10 x 10 square of the "×" in a chip's frame (a flipped view's coordinates).
    static ui::Rect removeMarkRect(const ui::Rect& cellFrame);

private:
    VMAlternateHostCell() : ui::TextAttachmentCell(nullptr) { }

    static void removeChip(ui::TextView& view, uint64_t charIndex);

    std::string m_name;
    std::string m_jid;
    std::string m_email;
    uint64_t m_style { kStyleNormal };
};
