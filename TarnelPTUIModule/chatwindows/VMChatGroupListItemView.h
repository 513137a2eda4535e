#pragma once

#include "ui/ImageView.h"
#include "ui/View.h"

// A row of a group chat's member table (identifier "Group_User").
//
// Not built yet: only what the chat pane asks of a row, doing nothing.
class VMChatGroupListItemView : public ui::View {
public:
    // Shows the row's member again, after the member changed.
    virtual void updateUI() { }
    // Its picture of the member; nil until the row is built.
    virtual ui::ImageViewRef statusView() { return nullptr; }

protected:
    using ui::View::View;
};
