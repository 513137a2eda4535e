#pragma once

#include "SettingWindowTestSupport.h"
#include "business/ITNPTAppAPI.h"
#include "business/IVelaMessenger.h"
#include "messaging/VMChatMgr.h"
#include "settings/VMNotificationSettingHelper.h"
#include "settings/notifications/VMNotificationSettingView.h"
#include "settings/notifications/VMNotificationsView.h"
#include "sim/SimPTApp.h"

namespace ptui::test {

// The Settings window open at its notifications tab for an account with
// chat, the chat manager's notification settings registered with the
// simulated manager as after sign-in.
class ExceptionSheetTest : public SettingWindowTest {
protected:
    void SetUp() override
    {
        SettingWindowTest::SetUp();
        ptApp().setAnswer(&ITNPTAppPrimaryAPI::HasVelaIM, true);
        ptApp().messenger().setAnswer(&IVelaMessenger::GetChatOption, 1);
        helper()->registerUICallBack();
    }

    static std::shared_ptr<VMNotificationSettingHelper> helper() { return ptmanagers::chatMgr()->notifySettingHelper(); }
    sim::SimNotificationSettingMgr& manager() { return ptApp().notificationSettingMgr(); }
    // The notification box of the tab on screen, as after sign-in.
    VMNotificationSettingView& box()
    {
        open(8);
        settings().updateNotificationTab();
        return *settings().notificationsTab()->noticeSettingView();
    }
};

} // namespace ptui::test
