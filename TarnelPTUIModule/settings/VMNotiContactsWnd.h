#pragma once

#include "ui/Window.h"

// The shared sheet in which the user picks the contacts whose messages always
// notify.
//
// Not built yet: the shared instance is none until it is built.
class VMNotiContactsWnd : public ui::Window {
public:
    static VMNotiContactsWnd* sharedInstance() { return nullptr; }
    static void releaseSharedInstance() { }
    virtual void updateUI() { }
    virtual void closeAlert() { }

protected:
    using ui::Window::Window;
};
