/*
 * Looks up managers through the meeting's UI, reads values out of notifications and passes tips
 * on, for code that reacts to those notifications. Each manager accessor asks afresh and answers
 * null when a link of its chain is missing, so callers test the result each time.
 */
#include "core/HubTargets.h"

#include "VCommonUI/VPBundleHelper.h"
#include "meetingwindow/VMQuickStartMgr.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "toolbar/VPConfToolbarController.h"

namespace hub_targets {

std::shared_ptr<VPHCWindowController> plist() { return fromMainUI([](VMMainUIMgr& m) { return m.plistMgr(); }); }
std::shared_ptr<VPConfToolbarController> toolbar() { return fromMainUI([](VMMainUIMgr& m) { return m.toolbarController(); }); }
std::shared_ptr<VMSidePanelMgr> sidePanel() { return fromMainUI([](VMMainUIMgr& m) { return m.sidePanelMgr(); }); }
std::shared_ptr<VMQuickStartMgr> quickStart() { return fromMainUI([](VMMainUIMgr& m) { return m.quickStartMgr(); }); }

std::shared_ptr<VMFitMgr> fitMgr()
{
    auto share = fromUIMgr([](VPConfUIMgr& m) { return m.shareMgr(); });
    return share ? share->getFitMgr() : nullptr;
}

std::shared_ptr<VMRemoteControlMgr> remoteControl()
{
    auto share = fromUIMgr([](VPConfUIMgr& m) { return m.shareMgr(); });
    return share ? share->getRemoteControlMgr() : nullptr;
}

namespace {
int32_t integerUnder(const base::Notification& notification, const char* key)
{
    const auto& info = notification.userInfo();
    const base::Value* found = info ? info->find(key) : nullptr;
    // A missing userInfo, a missing key and a value that is not a number all read as 0, the same
    // as a real 0.
    return found && found->isNumber() ? found->intValue() : 0;
}
} // namespace

int32_t param(const base::Notification& notification)
{
    const base::Value value = VPConfEventHandler::parseNotify(notification);
    // A 0 here can also mean that nothing was sent; hasParam() tells the two apart.
    return value.isNumber() ? value.intValue() : 0;
}

int32_t rosterId(const base::Notification& notification) { return integerUnder(notification, "Param_Roster_Change_ID"); }

bool hasParam(const base::Notification& notification) { return !VPConfEventHandler::parseNotify(notification).isNull(); }

void tip(const std::string& text)
{
    if (confHelper())
        confHelper()->requestPoppingUpConfTipName(std::nullopt, text, 0, std::nullopt);
}

void forcedTip(const std::string& text)
{
    if (confHelper())
        confHelper()->poppingUpConfTipName(std::nullopt, text, 0, std::nullopt);
}

std::optional<std::string> localized(std::string_view key)
{
    std::string text = VPBundleHelper::localizedString(key);
    // An empty text becomes nothing, so a caller can test the result instead of showing a blank
    // tip.
    return text.empty() ? std::nullopt : std::optional<std::string>(std::move(text));
}

} // namespace hub_targets
