// The meeting window's title for each kind of meeting and user.
#include <gtest/gtest.h>

#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorUser.h"
#include "confui/test/MainUIMgrStandIn.h"
#include "meetingwindow/tests/MeetingWindowTestSupport.h"
#include "sim/SimAudio.h"

namespace confui::test {
namespace {

// The audio type decides whether the title names the participant: by computer the ID is left out,
// by telephone it appears unless another rule removes it.
constexpr int32_t kAudioByComputer = 0;
constexpr int32_t kAudioByTelephone = 1;

// The tests start from a meeting with a known number, a known participant ID and telephone audio,
// the combination that gives the title its ID part. A test that wants the shorter title switches
// to computer audio itself.
class VMMainUIMgrTitleTest : public MeetingWindowTest {
protected:
    void SetUp() override
    {
        MeetingWindowTest::SetUp();
        // A fatal assertion in the base SetUp() returns from that function alone, so without this
        // check the lines below would go on with a meeting that was not set up.
        if (HasFatalFailure())
            return;
        // The number is given without separators, and the title is expected to group it as
        // 123-456-789.
        confApp().confContext().answers().set(&IQorConfContext::GetMeetingNumber, Qor::CStringT<char>("123456789"));
        confApp().user(kMe)->answers().set(&IQorUser::GetAttendeeId, 27u);
        confApp().audio().setAudioType(kAudioByTelephone);
    }
    static std::string title() { return window()->title(); }
};

TEST_F(VMMainUIMgrTitleTest, TitleNamesTheMeetingTheUserAndItsState)
{
    // The defaults let a row name just what differs from an unlocked telephone meeting with its
    // toolbar showing. The designated initializers must follow the order in which the fields are
    // declared.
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
    // The participant ID goes away for computer audio, with idsOff and for a view-only user, even
    // though the last two kinds of row keep telephone audio. A duration of 0 adds no minutes. A
    // hidden toolbar cuts the title down to the name, and the lock suffix goes with it. The runs
    // of spaces are part of the expected text and differ between rows, so they must not be tidied.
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
    // The room is joined once before the loop, and setInside() then says for each row whether the
    // user is in it. That is how the "Room 1" prefix can appear in two rows and be absent from the
    // rest.
    joinBreakoutRoom();
    makeReady();
    confApp().answers().set(&IQorConfMgrAPI::GetPanelistUserCount, 3);
    confApp().answers().set(&IQorConfMgrAPI::GetViewOnlyUserCount, 120);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every setting is written again for each row, defaults included, so a row does not
        // inherit the lock or the hidden toolbar of the one before.
        confApp().audio().setAudioType(c.byComputer ? kAudioByComputer : kAudioByTelephone);
        confApp().confContext().answers().set(&IQorConfContext::IsNotSupportTelephony, c.idsOff);
        confApp().confStatus().answers().set(&IQorConfStatus::GetMeetingDuration, c.minutes);
        confApp().confStatus().answers().set(&IQorConfStatus::IsMeetingLocked, c.locked);
        confApp().confStatus().answers().set(&IQorConfStatus::NeedShowAttendeeNumber, c.showCounts);
        confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, c.viewOnly);
        breakout().setInside(c.inBreakoutRoom);
        toolbarHidden(c.toolbarHidden);

        main().updateWindowTitle();

        EXPECT_EQ(title(), c.expected);
    }
}

TEST_F(VMMainUIMgrTitleTest, TheMeetingBecomingReadySetsTheTitle)
{
    confApp().audio().setAudioType(kAudioByComputer);
    // The test does not call updateWindowTitle() itself, so the title can only come from the
    // meeting becoming ready. Computer audio was chosen first, which is why no participant ID
    // appears.
    makeReady();
    EXPECT_EQ(title(), "Vela Meeting ID: 123-456-789");
}

// An edition's meeting window manager shapes the title through its hooks.
TEST_F(VMMainUIMgrTitleTest, AnEditionHookShapesTheTitle)
{
    auto branded = MainUIMgrStandIn::create();
    // The first hook replaces the name at the start and the second receives the composed title.
    // "Vela Meeting ID: 123-456-789" thus becomes "Brand Meeting ID: 123-456-789" and then gets
    // its brackets.
    branded->answer(&VMMainUIMgr::updateAppNamePSO, std::string("Brand"));
    branded->answerWith(&VMMainUIMgr::updateWindowTitlePSO, [](const std::string& title) { return "[" + title + "]"; });
    auto factory = UIMgrFactoryStandIn::create();
    // The pointer is converted to the base type explicitly, to match what the factory method
    // returns.
    factory->swap(&VPConfUIMgrFactory::createMainUIMgr, std::shared_ptr<VMMainUIMgr>(branded));
    UIMgrStandIn::takeOver(factory);
    confApp().audio().setAudioType(kAudioByComputer);
    makeReady();
    // Without this check a failed takeover would show up merely as a wrong title.
    ASSERT_EQ(managers::mainUIMgr(), branded);

    EXPECT_EQ(title(), "[Brand Meeting ID: 123-456-789]");
}

} // namespace
} // namespace confui::test
