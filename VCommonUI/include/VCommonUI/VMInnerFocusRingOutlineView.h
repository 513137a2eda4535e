#pragma once

#include <memory>

#include "ui/OutlineView.h"

// The framework's outline view for lists that fill their scroll view: like
// VMInnerFocusRingTableView, it draws no outer focus ring (its focus shows
// inside, through its selection).
class VMInnerFocusRingOutlineView : public ui::OutlineView {
public:
    static std::shared_ptr<VMInnerFocusRingOutlineView> create(const ui::Rect& frame = {});

protected:
    explicit VMInnerFocusRingOutlineView(const ui::Rect& frame);
};
