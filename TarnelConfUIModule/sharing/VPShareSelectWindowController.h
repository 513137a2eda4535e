#pragma once

#include "base/Object.h"

// The share selection window.
//
// Not built yet: only starting the selected screen's share is declared,
// doing nothing; nothing creates it.
class VPShareSelectWindowController : public base::Object {
public:
    virtual void prepareScreenShare() { }
    // Asked by the toolbar controller on entering the waiting room: clears
    // the selection and closes the window.
    virtual void hideSelections() { }
    // What the sharing hub asks: the window opens on a tab, and offers
    // screens (1) or windows (2) for an accepted remote-support request.
    virtual void showSelections(int /*tab*/) { }
    virtual void prepareShowSelectionsWithType(int /*type*/) { }
    virtual bool isWindowVisible() const { return false; }
    virtual void cleanUp() { }

protected:
    VPShareSelectWindowController() = default;
};
