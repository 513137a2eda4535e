#pragma once

#include "base/Object.h"

// The window in which the caption typist types the meeting's captions.
//
// Not built yet: only what the toolbar's caption button asks is declared,
// answering NO; the caption manager holds none.
class VMClosedCaptionWindowController : public base::Object {
public:
    // The local user may type captions.
    virtual bool canEditCC() const { return false; }

protected:
    VMClosedCaptionWindowController() = default;
};
