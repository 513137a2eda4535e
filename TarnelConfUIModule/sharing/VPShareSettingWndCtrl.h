#pragma once

#include "base/Object.h"

// The advanced sharing options window: how many may share at once and who
// may start sharing while someone shares.
//
// Not built yet: what the sharing hub asks is declared and does nothing;
// the hub makes none until the window is built.
class VPShareSettingWndCtrl : public base::Object {
public:
    virtual void showShareSettingWnd() { }
    virtual void closeShareSettingWnd() { }
    virtual void updateUI() { }
    virtual bool isWindowVisible() const { return false; }
    virtual void cleanUp() { }

protected:
    VPShareSettingWndCtrl() = default;
};
