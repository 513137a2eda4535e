#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/Forward.h"

// The toolbar's tip windows.
//
// Not built yet: closing the manual-close tips and showing a tip are
// declared, doing nothing; nothing creates it.
class VPConfToolbarTipsMgr : public base::Object {
public:
    virtual void closeAllManualCloseTip() { }
    // A tip in a font on a screen (null: the meeting window's).
    virtual void showWithTip(const std::string& /*text*/, const std::shared_ptr<ui::Font>& /*font*/, const std::shared_ptr<ui::Screen>& /*screen*/) { }

protected:
    VPConfToolbarTipsMgr() = default;
};
