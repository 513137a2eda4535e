#pragma once

#include "ui/ViewController.h"

// The loading placeholder of a jump to a message: loading, "Loading error"
// with a Retry link, "No content".
//
// Not built yet: the chat panes do not make it.
class VMChatLoadingInfoViewCtrl : public ui::ViewController {
public:
    virtual void setType(int64_t /*type*/) { }

protected:
    VMChatLoadingInfoViewCtrl() = default;
};
