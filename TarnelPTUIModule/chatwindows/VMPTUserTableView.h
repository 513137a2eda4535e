#pragma once

#include "ui/TableView.h"

// The member list of a group chat pane.
//
// Not built yet: the chat window does not supply it to its panes.
class VMPTUserTableView : public ui::TableView {
protected:
    explicit VMPTUserTableView(const ui::Rect& frame)
        : ui::TableView(frame)
    {
    }
};
