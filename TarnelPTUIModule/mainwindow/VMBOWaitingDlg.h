#pragma once

#include "base/Object.h"

// A waiting dialog shown while the user joins or leaves a breakout room
// (VMBOJoiningDlg and VMBOLeavingDlg are its two kinds).
//
// Not built yet: only what the module root asks of it, doing nothing.
class VMBOWaitingDlg : public base::Object {
public:
    virtual void center() { }
    virtual void makeKeyAndOrderFront() { }
    virtual void close() { }

protected:
    VMBOWaitingDlg() = default;
};

// Shown while joining a breakout room.
class VMBOJoiningDlg : public VMBOWaitingDlg {
protected:
    VMBOJoiningDlg() = default;
};

// Shown while leaving a breakout room.
class VMBOLeavingDlg : public VMBOWaitingDlg {
protected:
    VMBOLeavingDlg() = default;
};
