#pragma once

#include "ui/WindowController.h"

// The sheet listing the blocked users, opened from the notifications tab.
//
// Not built yet: declared with what the notifications tab asks of it; the tab
// makes none until it is built.
class BlockUserWindowController : public ui::WindowController {
public:
    virtual void cleanUp() { }

protected:
    BlockUserWindowController() = default;
};
