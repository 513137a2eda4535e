#pragma once

#include <string>

#include "base/Object.h"

// The feedback window.
//
// Not built yet: only what the module root asks of it, doing nothing.
class FeedBackWindowController : public base::Object {
public:
    virtual bool isWindowVisible() { return false; }
    virtual void setFeedbackString(const std::string& /*text*/) { }
    virtual void resetCheckBoxes() { }
    virtual void center() { }
    virtual void showWindow() { }
    virtual void close() { }

protected:
    FeedBackWindowController() = default;
};
