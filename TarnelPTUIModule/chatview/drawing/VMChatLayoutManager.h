#pragma once

#include <memory>
#include <vector>

#include "ui/LayoutManager.h"

// The layout manager of the conversation list. It keeps the selection
// highlight inside the text column of the message it belongs to, and lets a
// selected picture, file or other block show its own selected look instead of
// being painted over.
class VMChatLayoutManager : public ui::LayoutManager {
public:
    static std::shared_ptr<VMChatLayoutManager> create();

    void fillBackgroundRectArray(const std::vector<ui::Rect>& rects, base::Range characterRange,
                                 const ui::ColorRef& color) override;

protected:
    VMChatLayoutManager() = default;

private:
    // The rects cut to the left and right edges of the message's text column.
    std::vector<ui::Rect> clippedToTextColumn(const std::vector<ui::Rect>& rects, uint64_t characterIndex);
};
