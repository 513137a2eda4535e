#pragma once

#include <memory>

#include "ui/View.h"

// A plain view with its origin at the top left, as the breakout lists stack
// their rows downwards; it does not move the window when clicked.
class VMFlippedView : public ui::View {
public:
    static std::shared_ptr<VMFlippedView> create(const ui::Rect& frame = {})
    {
        return std::shared_ptr<VMFlippedView>(new VMFlippedView(frame));
    }

    bool isFlipped() const override { return true; }
    bool mouseDownCanMoveWindow() const override { return false; }

protected:
    explicit VMFlippedView(const ui::Rect& frame) : ui::View(frame) { }
};
