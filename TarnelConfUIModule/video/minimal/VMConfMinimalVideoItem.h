#pragma once

#include <memory>

#include "video/minimal/VMConfSmallVideoItem.h"

// The minimal panel's video item: a small video item that draws nothing of
// its own and ignores clicks, so that a click on the panel only moves it.
class VMConfMinimalVideoItem : public VMConfSmallVideoItem {
public:
    static std::shared_ptr<VMConfMinimalVideoItem> create(const ui::Rect& frame);

    void drawRect(const ui::Rect& /*dirtyRect*/) override { }
    void mouseUp(const ui::Event& /*event*/) override { }

protected:
    using VMConfSmallVideoItem::VMConfSmallVideoItem;
};
