#pragma once

#include "ui/ViewController.h"

// The results page of a chat's message search.
//
// Not built yet: the chat panes do not make it.
class VMChatSearchResultViewCtrl : public ui::ViewController {
public:
    virtual void cleanData() { }
    virtual void cleanUp() { }

protected:
    VMChatSearchResultViewCtrl() = default;
};
