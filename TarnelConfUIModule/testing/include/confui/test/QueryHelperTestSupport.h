#pragma once

#include <cstdint>
#include <initializer_list>

#include <gtest/gtest.h>

#include "TNConfUI/CTNConfUI.h"
#include "confui/test/MeetingTest.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "qorlib/QorSettings.h"
#include "sim/SimConfApp.h"

namespace confui::test {

// The query helpers as every meeting window finds them and the scripted
// participants: the set-up the query-helper fixtures share. A fixture holds
// one besides MeetingTest, which binds it to the meeting once the module is up.
class QueryHelpers : public MeetingScene {
public:
    using QorString = Qor::CStringT<char>;

    void bindMeeting(sim::SimConfApp& app) { m_app = &app; }

    static VPConfHelper& helper()
    {
        auto* shared = VPConfHelper::sharedConfHelper();
        EXPECT_NE(shared, nullptr);
        return *shared;
    }
    static VMUserHelper& users()
    {
        auto* shared = VMUserHelper::sharedHelper();
        EXPECT_NE(shared, nullptr);
        return *shared;
    }
    static Qor::IQorAppContext& context() { return *Qor::GetAppContext(); }
    static const QorString& pt()
    {
        static const QorString section("PT");
        return section;
    }
    // The module stays up, but its sink holds no conference interface.
    static void unbind() { g_pConfUI->SetConfMgrAPI(nullptr); }

    // A participant of the scripted meeting, in join order.
    sim::SimUser& participant(uint32_t userId, std::initializer_list<void (*)(sim::SimUser::Info&)> traits = {})
    {
        sim::SimUser& user = m_app->addUser(userId);
        for (auto trait : traits)
            trait(user.info());
        return user;
    }

protected:
    // The meeting bound (for helpers that set up more than the query helpers).
    sim::SimConfApp& meeting() { return *m_app; }
    void setUpScene(sim::SimConfApp& app) override { bindMeeting(app); }

private:
    sim::SimConfApp* m_app { nullptr };
};

// The in-meeting module up over the simulated conference layer, with the
// query helpers as every meeting window finds them and a fresh settings store.
class QueryHelperTest : public MeetingTest, public QueryHelpers {
protected:
};

// Traits of scripted participants.
inline void asHost(sim::SimUser::Info& info) { info.host = true; }
inline void asCoHost(sim::SimUser::Info& info) { info.coHost = true; }
inline void asWaiting(sim::SimUser::Info& info) { info.silentModeState = 1; }
inline void asViewOnly(sim::SimUser::Info& info) { info.viewOnlyAttendee = true; }
inline void asAllowedToTalk(sim::SimUser::Info& info) { info.tempTalkAllowed = true; }
inline void inBreakoutRoom(sim::SimUser::Info& info) { info.inBreakoutRoom = true; }
inline void withHandRaised(sim::SimUser::Info& info) { info.handRaised = true; }
inline void sendingVideo(sim::SimUser::Info& info) { info.videoStatus.isSending = 1; }

} // namespace confui::test
