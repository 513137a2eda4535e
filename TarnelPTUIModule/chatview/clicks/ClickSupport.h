#pragma once

#include <cstdint>
#include <memory>

#include "chatview/VMChatMessagesTextView.h"
#include "ui/Geometry.h"
#include "ui/TextAttachmentCell.h"

// What the chat pane's click table reads of one click on a cell.
namespace chat_clicks {

struct CellClick {
    VMChatMessagesTextView& list;
    std::shared_ptr<ui::TextAttachmentCell> cell;
    // The cell's frame in the list's coordinates.
    ui::Rect frame;
    uint64_t index { 0 };
    bool inHistory { false };
    // The mouse in the list's coordinates.
    ui::Point point;

    template <class Cell>
    std::shared_ptr<Cell> as() const
    {
        return std::dynamic_pointer_cast<Cell>(cell);
    }
    // The mouse relative to the cell's origin.
    ui::Point pointInCell() const { return { point.x - frame.origin.x, point.y - frame.origin.y }; }
    // Whether the mouse lies in a region the cell reports in its own coordinates.
    bool isInCellRegion(const ui::Rect& region) const
    {
        return ui::rectContainsPoint(region, pointInCell());
    }
};

} // namespace chat_clicks
