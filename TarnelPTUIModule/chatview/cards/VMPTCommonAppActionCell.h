#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/AttributedString.h"
#include "ui/TextAttachmentCell.h"

// One button of an app card's action row: a title on a rounded background
// that darkens while the pointer is over it. The More button also shows an
// arrow and opens the card's overflow menu instead of sending a command.
class VMPTCommonAppActionCell : public ui::TextAttachmentCell {
public:
    using Text = std::optional<std::string>;

    static std::shared_ptr<VMPTCommonAppActionCell> create();

    const ui::AttributedString& name() const { return m_name; }
    void setName(ui::AttributedString name) { m_name = std::move(name); }
    // The command the button sends, and its item's identifier in the template.
    const Text& event() const { return m_event; }
    void setEvent(Text event) { m_event = std::move(event); }
    const Text& eventID() const { return m_eventID; }
    void setEventID(Text eventID) { m_eventID = std::move(eventID); }
    bool isMoreButton() const { return m_isMoreButton; }
    void setIsMoreButton(bool flag) { m_isMoreButton = flag; }
    bool isHover() const { return m_isHover; }
    void setIsHover(bool flag) { m_isHover = flag; }

    // The title's size with 12 points on each side (the More button: and the
    // arrow with 22 more) and 5 above and below.
    ui::Size cellSize() const override;
    void drawWithFrame(const ui::Rect& cellFrame, ui::View* controlView) override;

private:
    VMPTCommonAppActionCell() : ui::TextAttachmentCell(nullptr) { }
    ui::Size nameSize() const;

    ui::AttributedString m_name;
    Text m_event;
    Text m_eventID;
    bool m_isMoreButton { false };
    bool m_isHover { false };
};
