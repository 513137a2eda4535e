#pragma once

#include <cstdint>
#include <memory>

#include "ui/IndexSet.h"
#include "ui/TableView.h"

// The member list of a group chat pane.
//
// Not built yet: the chat window does not supply it to its panes. Rows come
// and go one at a time through the two calls below, which a recording table
// can watch.
class VMPTUserTableView : public ui::TableView {
public:
    virtual void insertRowsAtIndexes(const ui::IndexSet& rows, uint32_t animation)
    {
        ui::TableView::insertRowsAtIndexes(rows, animation);
    }
    virtual void removeRowsAtIndexes(const ui::IndexSet& rows, uint32_t animation)
    {
        ui::TableView::removeRowsAtIndexes(rows, animation);
    }

protected:
    explicit VMPTUserTableView(const ui::Rect& frame)
        : ui::TableView(frame)
    {
    }
};
