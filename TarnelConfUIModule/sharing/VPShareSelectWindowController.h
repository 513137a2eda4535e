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

protected:
    VPShareSelectWindowController() = default;
};
