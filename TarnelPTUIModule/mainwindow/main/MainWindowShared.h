#pragma once

#include <string>
#include <string_view>

#include "VCommonUI/VPBundleHelper.h"
#include "core/PTManagers.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPLoader.h"
#include "core/VPPTAppInterfaceAdapter.h"

// What several parts of the main window's controller share.
namespace mainwindow {

// Meeting-call status: in a meeting.
constexpr int kCallStatusInMeeting = 2;
// The account menu's personal-note item.
constexpr long kMenuTagNote = 10;

inline std::string localized(std::string_view key) { return VPBundleHelper::localizedString(key); }

inline VPPTAppHelperAdapter* ptAppHelper() { return VPPTAppInterfaceAdapter::sharedPTAppHelperInstance(); }

// The signed-in account has messaging.
inline bool accountHasMessaging()
{
    VPPTAppHelperAdapter* app = ptAppHelper();
    return app && app->hasVelaIM();
}

// The meeting-call status the application reports; 0 without it.
inline int callStatus()
{
    VPPTAppHelperAdapter* app = ptAppHelper();
    return app ? static_cast<int>(app->getCallStatus()) : 0;
}

// The root's chat manager; null when there is none.
inline VMChatMgr* chatMgr()
{
    return ptmanagers::chatMgr().get();
}

} // namespace mainwindow
