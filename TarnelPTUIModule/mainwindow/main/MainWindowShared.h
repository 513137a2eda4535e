#pragma once

#include <string>
#include <string_view>

#include "VCommonUI/VPBundleHelper.h"
#include "core/VPPTAppHelperAdapter.h"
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

} // namespace mainwindow
