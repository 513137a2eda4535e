#pragma once

#include <memory>

#include "ui/TableView.h"

// The framework's table view for lists that fill their scroll view: there is
// no room around such a table for the platform's outer focus ring, so it has
// none (its focus shows inside, through its selection).
class VMInnerFocusRingTableView : public ui::TableView {
public:
    static std::shared_ptr<VMInnerFocusRingTableView> create(const ui::Rect& frame = {});

protected:
    explicit VMInnerFocusRingTableView(const ui::Rect& frame);
};
