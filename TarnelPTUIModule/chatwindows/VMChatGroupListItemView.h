#pragma once

#include "ui/View.h"

// A row of a group chat's member table (identifier "Group_User").
//
// Not built yet: only what the chat pane asks of a row, doing nothing.
class VMChatGroupListItemView : public ui::View {
public:
    // Shows the row's member again, after the member changed.
    virtual void updateUI() { }

protected:
    using ui::View::View;
};
