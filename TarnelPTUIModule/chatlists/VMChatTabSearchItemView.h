#pragma once

#include <memory>

#include "ui/View.h"

class VMChatTabSearchItemInfo;

// A marker row of the chat window's search results: the "Contacts" and
// "Groups" titles (types 0 and 1), a spinner while searching (2), "View
// More..." (3) and "No results" (4).
//
// Not built yet: nothing makes one, and the chat window's session list shows
// no view for its search rows until it is.
class VMChatTabSearchItemView : public ui::View {
public:
    virtual void setInfo(const std::shared_ptr<VMChatTabSearchItemInfo>& /*info*/) { }
    virtual void updateUI() { }

protected:
    explicit VMChatTabSearchItemView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }
};
