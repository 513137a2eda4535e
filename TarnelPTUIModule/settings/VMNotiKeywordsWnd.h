#pragma once

#include "ui/Window.h"

// The sheet in which the user edits the keywords that always notify.
//
// Not built yet: declared with what the notifications tab asks of it; the tab
// makes none until it is built.
class VMNotiKeywordsWnd : public ui::Window {
public:
    virtual void updateUI() { }
    virtual void cleanUp() { }

protected:
    using ui::Window::Window;
};
