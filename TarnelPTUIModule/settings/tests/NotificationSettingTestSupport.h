#pragma once

#include <memory>
#include <string>

#include "base/Calendar.h"
#include "base/Date.h"
#include "business/IVelaChatSession.h"
#include "core/PTManagers.h"
#include "messaging/VMChatMgr.h"
#include "ptui/test/PreMeetingTest.h"
#include "settings/VMNotificationSettingHelper.h"
#include "sim/SimPTApp.h"

namespace ptui::test {

// The module up with the chat manager's own helper, registered with the
// simulated notification setting manager as after sign-in.
class NotificationSettingTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        helper()->registerUICallBack();
    }

    static std::shared_ptr<VMNotificationSettingHelper> helper() { return ptmanagers::chatMgr()->notifySettingHelper(); }
    sim::SimNotificationSettingMgr& manager() { return ptApp().notificationSettingMgr(); }
    sim::SimMessenger& messenger() { return ptApp().messenger(); }

    // A group chat the messenger knows, with a session.
    void groupChat(const std::string& id, const char* name)
    {
        auto& group = messenger().addGroup(QorString(id), QorString(name));
        auto& session = messenger().addSession(QorString(id));
        session.setAnswer(&IVelaChatSession::IsGroup, true);
        session.setAnswer(&IVelaChatSession::GetSessionGroup, static_cast<IVelaGroup*>(&group));
    }
    void privateChat(const std::string& jid) { messenger().addSession(QorString(jid)); }

    // The hour of the day now on the test's clock (local time).
    static int hourNow() { return base::Calendar::currentCalendar().component(base::CalendarUnit::Hour, base::Date::now()); }

    using QorString = Qor::CStringT<char>;
};

} // namespace ptui::test
