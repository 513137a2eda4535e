// The meeting window's title for each kind of meeting and user.
#include <gtest/gtest.h>

#include "confui/test/MainUIMgrStandIn.h"
#include "confui/test/MainWindowStandIns.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorUser.h"

namespace confui::test {
namespace {

class VMMainUIMgrTitleTest : public MeetingTest, public MainWindowScene {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        main().initUI();
        uiMgr->audio = makeRecorder<RecordingAudioMgr>(journal, "audio");
        confApp().confContext().answers().set(&IQorConfContext::GetMeetingNumber, Qor::CStringT<char>("123456789"));
        confApp().setMyUserId(1).answers().set(&IQorUser::GetAttendeeId, 27u);
    }
    std::string title() const { return uiMgr->main->mainWindow()->title(); }
};

TEST_F(VMMainUIMgrTitleTest, TitleNamesTheMeetingTheUserAndItsState)
{
    struct Case {
        const char* name;
        bool byComputer { false };
        bool idsOff { false };
        int32_t minutes { 0 };
        bool inBreakoutRoom { false };
        bool locked { false };
        bool toolbarHidden { false };
        bool viewOnly { false };
        bool showCounts { false };
        const char* expected;
    };
    const Case cases[] = {
        { .name = "telephone audio", .expected = "Vela Participant ID: 27    Meeting ID: 123-456-789" },
        { .name = "computer audio", .byComputer = true, .expected = "Vela Meeting ID: 123-456-789" },
        { .name = "45 minutes", .byComputer = true, .minutes = 45, .expected = "Vela   45-Minutes  Meeting ID: 123-456-789" },
        { .name = "45 minutes by phone", .minutes = 45, .expected = "Vela Participant ID: 27   45-Minutes  Meeting ID: 123-456-789" },
        { .name = "breakout room", .idsOff = true, .inBreakoutRoom = true, .expected = "Room 1   Vela Meeting ID: 123-456-789" },
        { .name = "breakout room at 5 minutes", .idsOff = true, .minutes = 5, .inBreakoutRoom = true,
          .expected = "Room 1   Vela  5-Minutes  Meeting ID: 123-456-789" },
        { .name = "locked", .locked = true, .expected = "Vela Participant ID: 27    Meeting ID: 123-456-789 (Meeting Locked)" },
        { .name = "hidden toolbar", .locked = true, .toolbarHidden = true, .expected = "Vela" },
        { .name = "attendee", .viewOnly = true, .expected = "Vela Meeting ID: 123-456-789" },
        { .name = "attendee with counts", .viewOnly = true, .showCounts = true,
          .expected = "Vela Meeting ID: 123-456-789     Panelist(3)  Attendee(120)" },
        { .name = "locked attendee", .locked = true, .viewOnly = true, .expected = "Vela Meeting ID: 123-456-789 (Meeting Locked)" },
    };
    confApp().answers().set(&IQorConfMgrAPI::GetPanelistUserCount, 3);
    confApp().answers().set(&IQorConfMgrAPI::GetViewOnlyUserCount, 120);
    for (const auto& c : cases) {
        uiMgr->audio->byComputer = c.byComputer;
        confApp().confContext().answers().set(&IQorConfContext::IsNotSupportTelephony, c.idsOff);
        confApp().confStatus().answers().set(&IQorConfStatus::GetMeetingDuration, c.minutes);
        confApp().confStatus().answers().set(&IQorConfStatus::IsMeetingLocked, c.locked);
        confApp().confStatus().answers().set(&IQorConfStatus::NeedShowAttendeeNumber, c.showCounts);
        uiMgr->breakout = c.inBreakoutRoom ? makeRecorder<InBreakoutRoom>(journal, "breakout") : nullptr;
        factory->toolbar->hidden = c.toolbarHidden;
        helper->viewOnly = c.viewOnly;

        main().updateWindowTitle();

        EXPECT_EQ(title(), c.expected) << c.name;
    }
}

TEST_F(VMMainUIMgrTitleTest, TheMeetingBecomingReadySetsTheTitle)
{
    uiMgr->audio->byComputer = true;
    main().onConfReady();
    EXPECT_EQ(title(), "Vela Meeting ID: 123-456-789");
}

TEST_F(VMMainUIMgrTitleTest, AnEditionHookShapesTheTitle)
{
    auto branded = MainUIMgrStandIn::create();
    branded->answer(&VMMainUIMgr::updateAppNamePSO, std::string("Brand"));
    branded->answerWith(&VMMainUIMgr::updateWindowTitlePSO, [](const std::string& title) { return "[" + title + "]"; });
    branded->swap(&VMMainUIMgr::toolbarController, nullptr);
    uiMgr->main->cleanup();
    uiMgr->main = branded;
    branded->initUI();
    uiMgr->audio->byComputer = true;

    branded->updateWindowTitle();

    EXPECT_EQ(branded->mainWindow()->title(), "[Brand Meeting ID: 123-456-789]");
}

} // namespace
} // namespace confui::test
