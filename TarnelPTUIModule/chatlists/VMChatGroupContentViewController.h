#pragma once

#include "ui/ViewController.h"

// The contents page (files and images) of a chat session.
//
// Not built yet: the chat panes do not make it.
class VMChatGroupContentViewController : public ui::ViewController {
public:
    virtual bool isVisable() { return false; }
    virtual void setIsVisable(bool /*visible*/) { }
    virtual void cleanAllData() { }
    // Reloads the shown tab's files or images when its data was dropped.
    virtual void reloadCurrentTypeData() { }
    virtual void cleanUp() { }

protected:
    VMChatGroupContentViewController() = default;
};
