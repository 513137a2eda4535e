#pragma once

#include <string>

#include "ui/WindowController.h"

// The window listing the groups with their own notification rule, opened from
// the notifications tab.
//
// Not built yet: declared with what the notifications tab asks of it; the tab
// makes none until it is built.
class VMGroupSettingWindow : public ui::WindowController {
public:
    virtual void updateUIWithGeneralSetting(const std::string& /*generalSetting*/) { }
    virtual void updateUIWith(const std::string& /*generalSetting*/) { }
    virtual void closeResetWindow() { }
    virtual void onVelaQuit() { }
    virtual void cleanUp() { }

protected:
    VMGroupSettingWindow() = default;
};
