#pragma once

#include <memory>

#include "base/Object.h"

class VMFitStatusWindow;

// A sharing status bar (FIT bar).
//
// Not built yet: its window, which the meeting window's geometry asks for,
// and its follow-ups of the meeting window are declared, answering null and
// doing nothing; nothing creates it.
class VMFitBar : public base::Object {
public:
    virtual std::shared_ptr<VMFitStatusWindow> fitWindow() const { return nullptr; }
    // Follows the meeting window it belongs to.
    virtual void updatePositionByParentWnd() { }
    virtual void updateStatusWndLevel() { }
    virtual void showStatusWnd() { }

    // The toolbar hid (meeting window manager).
    virtual void hideStatusWnd() { }

    // The computer-sound bars (computer-sound share manager) and the mouse
    // over a viewed share (sharing hub).
    virtual void attachStatusWnd() { }
    virtual void detachStatusWnd() { }
    virtual bool isStatusWndVisible() const { return false; }

protected:
    VMFitBar() = default;
};
