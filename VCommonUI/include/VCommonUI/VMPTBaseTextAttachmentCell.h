#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/AttributedString.h"
#include "ui/Geometry.h"
#include "ui/TextAttachmentCell.h"

// The base of the cells that stand for one message (or a header, a date, a
// notice) in a message list: a cell reports its size, knows the message it
// shows and the kind of hover buttons it offers, takes the hover through
// shouldDoSomeAtPoint / mouseExisted and shows itself selected.
class VMPTBaseTextAttachmentCell : public ui::TextAttachmentCell {
public:
    using Text = std::optional<std::string>;

    ui::Size cellSize() const override { return m_size; }
    void setCellSize(ui::Size size) { m_size = size; }

    const Text& messageID() const { return m_messageID; }
    void setMessageID(Text id) { m_messageID = std::move(id); }
    // The hover buttons the cell offers (codes of the calling list).
    int buttonType() const { return m_buttonType; }
    void setButtonType(int type) { m_buttonType = type; }
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool flag) { m_isSelected = flag; }
    bool isHovered() const { return m_isHovered; }
    // The cell draws its animation (a download's spinner, a voice message's steps).
    bool isAnimating() const { return m_isAnimating; }
    void setIsAnimating(bool flag) { m_isAnimating = flag; }

    // The pointer is at a point of the cell (in its own coordinates): the
    // cell takes the hover; hasUIChange says whether it must be redrawn.
    virtual bool shouldDoSomeAtPoint(ui::Point point, bool* hasUIChange);
    // The pointer left the cell.
    virtual void mouseExisted();

    // An attachment that this cell shows.
    ui::TextAttachment attachment();
    // The attachment character carrying this cell.
    ui::AttributedString attachmentString();

protected:
    explicit VMPTBaseTextAttachmentCell(ui::Size size, ui::ImageRef image = {})
        : ui::TextAttachmentCell(std::move(image)), m_size(size)
    {
    }

private:
    ui::Size m_size;
    Text m_messageID;
    int m_buttonType { 0 };
    bool m_isSelected { false };
    bool m_isHovered { false };
    bool m_isAnimating { false };
};

using VMPTBaseTextAttachmentCellRef = std::shared_ptr<VMPTBaseTextAttachmentCell>;
