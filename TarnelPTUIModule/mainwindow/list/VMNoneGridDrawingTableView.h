#pragma once

#include <memory>

#include "VCommonUI/VMInnerFocusRingTableView.h"

// The meeting list's table: its rows draw their own separators, so it draws
// no grid lines.
class VMNoneGridDrawingTableView : public VMInnerFocusRingTableView {
public:
    static std::shared_ptr<VMNoneGridDrawingTableView> create(const ui::Rect& frame = {});

    // Draws nothing.
    void drawGridInClipRect(const ui::Rect&) override { }

protected:
    explicit VMNoneGridDrawingTableView(const ui::Rect& frame) : VMInnerFocusRingTableView(frame) { }
};
