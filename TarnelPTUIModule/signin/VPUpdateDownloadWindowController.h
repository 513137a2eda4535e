#pragma once

#include "base/Object.h"
#include "ui/Forward.h"

// The installer download window.
//
// Not built yet: only what the main window asks of it, doing nothing.
class VPUpdateDownloadWindowController : public base::Object {
public:
    virtual void startDownload() { }
    virtual ui::WindowRef window() { return nullptr; }
    virtual void cleanUp() { }

protected:
    VPUpdateDownloadWindowController() = default;
};
