// The Meeting menu: its place in the menu bar, what each kind of user sees
// in it, and what a few of its items do.
#include <gtest/gtest.h>

#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "meetingwindow/VMMeetingMenuMgr.h"
#include "meetingwindow/tests/MeetingWindowTestSupport.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sim/SimAudio.h"
#include "sim/SimRecord.h"
#include "ui/Application.h"
#include "ui/Menu.h"

namespace confui::test {
namespace {

using Item = VMMeetingMenuMgr::Item;

// The fixture holds the menu bar and the manager under test. An item's title and hidden state are
// refreshed when the item is validated, so tests call enabled before they read either of them.
class VMMeetingMenuMgrTest : public MeetingWindowTest {
protected:
    // The application's menu bar, and the meeting ready on it with the
    // user's audio joined by computer.
    void SetUp() override
    {
        MeetingWindowTest::SetUp();
        // A failed assertion in the base SetUp returns only from that function, so it has to be
        // checked here before the code goes on to use the module.
        if (HasFatalFailure())
            return;
        bar = ui::Menu::create();
        bar->addItemWithTitle("Vela");
        bar->addItemWithTitle("Window");
        // The bar must be installed before makeReady, because the Meeting menu is inserted when
        // the meeting becomes ready.
        ui::Application::sharedApplication()->setMainMenu(bar);
        confApp().audio().setAudioType(0);
        makeReady();
        menu = managers::meetingMenuMgr();
        ASSERT_NE(menu, nullptr);
    }
    void TearDown() override
    {
        // The test's reference goes first, so it does not keep the manager alive through the
        // module's teardown. The main menu is removed last, while the bar remains in place for the
        // module's own cleanup.
        menu = nullptr;
        MeetingWindowTest::TearDown();
        ui::Application::sharedApplication()->setMainMenu(nullptr);
    }

    // The item's enabled answer, as the menu asks it before showing.
    bool enabled(Item item) { return menu->meetingMenu()->validateItem(*menu->menuItem(item)); }
    // Reads the state left by the last validation and does not validate again.
    bool hidden(Item item) const { return menu->menuItem(item)->isHidden(); }
    const std::string& title(Item item) const { return menu->menuItem(item)->title(); }

    ui::MenuRef bar;
    std::shared_ptr<VMMeetingMenuMgr> menu;
};

TEST_F(VMMeetingMenuMgrTest, TheMenuGoesAfterTheApplicationMenuOnceAndLeavesAtCleanup)
{
    // Readiness was already reported in SetUp, so this is the second report. Two original items
    // plus one menu must still make three, not four.
    menu->onConfReady();
    ASSERT_EQ(bar->numberOfItems(), 3) << "the meeting getting ready put it in; once";
    // Index 1 lies between the Vela and Window items the fixture added. After cleanup the Window
    // item moves back to that index.
    EXPECT_EQ(bar->itemAtIndex(1)->submenu(), menu->meetingMenu());
    EXPECT_EQ(menu->meetingMenu()->title(), "Meeting");

    menu->cleanup();
    EXPECT_EQ(bar->numberOfItems(), 2);
    EXPECT_EQ(bar->itemAtIndex(1)->title(), "Window");
}

TEST_F(VMMeetingMenuMgrTest, AViewOnlyUserSeesMostItemsDisabledOrHidden)
{
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);
    // The title is read before validation, to show that disabling the item for a view-only user
    // does not rewrite it.
    const std::string audioTitle = title(Item::MuteAudio);
    EXPECT_FALSE(enabled(Item::MuteAudio));
    EXPECT_EQ(title(Item::MuteAudio), audioTitle) << "the title stays as it was";
    for (Item item : { Item::MuteVideo, Item::SwitchViewMode, Item::ManageParticipants })
        EXPECT_FALSE(enabled(item)) << item;
    for (Item item : { Item::Share, Item::LocalRecord, Item::CloudRecord, Item::Invite }) {
        // Called only to refresh the hidden state. The answer is ignored because these items are
        // judged by being hidden.
        enabled(item);
        EXPECT_TRUE(hidden(item)) << item;
    }
}

TEST_F(VMMeetingMenuMgrTest, InTheWaitingRoomOnlyFourItemsStayUsable)
{
    waitingRoom(true);
    // The loop runs over the whole enumeration up to ItemCount, so an item added later must also
    // be unusable in the waiting room unless it is listed as staying.
    for (int index = 0; index < Item::ItemCount; ++index) {
        const auto item = static_cast<Item>(index);
        // Validation has to run before the hidden check, and the left-to-right order of the
        // operator ensures that. An item that fails validation is unusable whether or not it is
        // hidden.
        const bool usable = enabled(item) && !hidden(item);
        // The listed items are only exempt from the check in the loop. Of the four, full screen
        // alone is then required to be enabled.
        const bool stays = item == Item::SwitchFullscreen || item == Item::MuteAll || item == Item::UnmuteAll
            || item == Item::StopRemoteControl;
        if (!stays) {
            EXPECT_FALSE(usable) << "item " << index;
        }
    }
    EXPECT_TRUE(enabled(Item::SwitchFullscreen));
}

TEST_F(VMMeetingMenuMgrTest, TheLocalRecordItemNamesTheComputerOnlyWhenTheCloudCouldRecord)
{
    EXPECT_TRUE(enabled(Item::LocalRecord));
    EXPECT_EQ(title(Item::LocalRecord), "Record");
    confApp().record().answers().set(&IQorRecordAPI::CanStartCloudRecord, true);
    // Changing the conference's answer does not touch the title by itself; the item takes the
    // longer name when it is validated again.
    enabled(Item::LocalRecord);
    EXPECT_EQ(title(Item::LocalRecord), "Record on this Computer");
    // The cloud answer stays true here, so the test shows that disabling local recording hides the
    // item even when the longer title would apply.
    confApp().confContext().answers().set(&IQorConfContext::IsLocalRecordDisabled, true);
    EXPECT_FALSE(enabled(Item::LocalRecord));
    EXPECT_TRUE(hidden(Item::LocalRecord));
}

TEST_F(VMMeetingMenuMgrTest, EnterFullScreenTakesTheWindowToFullScreenAndRecordsTheUsersChoice)
{
    window()->makeKeyAndOrderFront();
    enabled(Item::SwitchFullscreen);
    EXPECT_EQ(title(Item::SwitchFullscreen), "Enter Full Screen");
    // Entering goes through the item's own action, which also checks that the item is bound to the
    // manager. Leaving below calls the handler directly, and both reach the same toggle.
    menu->menuItem(Item::SwitchFullscreen)->sendAction();
    // The clock has to run before the window's state is read, both on entering and on leaving.
    advance(1.0);

    EXPECT_TRUE(main().isFullScreen());
    EXPECT_TRUE(userChoseFullScreen());

    enabled(Item::SwitchFullscreen);
    EXPECT_EQ(title(Item::SwitchFullscreen), "Exit Full Screen");
    menu->onSwitchFullscreen();
    advance(1.0);
    EXPECT_FALSE(main().isFullScreen());
    EXPECT_FALSE(userChoseFullScreen());
}

TEST_F(VMMeetingMenuMgrTest, PausingAShareLogsTheActionFirst)
{
    sendShare();
    EXPECT_TRUE(enabled(Item::PauseResumeShare));
    EXPECT_EQ(title(Item::PauseResumeShare), "Pause Share");
    // Drops the calls made while the share was starting, so the list below holds only what the
    // pause caused.
    calls().clear();

    menu->onPauseResumeShare();

    std::vector<std::string> asked;
    // Keeps just the two operations of interest in the order they were made, so other calls
    // between them do not break the test.
    for (const auto& call : calls().entries())
        if (call.operation == "LogClientAction" || call.operation == "PauseShare")
            asked.push_back(call.operation);
    EXPECT_EQ(asked, (std::vector<std::string> { "LogClientAction", "PauseShare" })) << "the sending controller pauses after the log";
    EXPECT_TRUE(managers::sharingSendingController()->isSharingPaused());
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::LogClientAction).arguments,
              std::tuple(Qor::CStringT<char>("FIT"), Qor::CStringT<char>("Pause Share"), Qor::CStringT<char>("")));
    enabled(Item::PauseResumeShare);
    EXPECT_EQ(title(Item::PauseResumeShare), "Resume Share");
}

TEST_F(VMMeetingMenuMgrTest, AnItemOfAnotherMenuIsEnabled)
{
    // The item was never put in the Meeting menu, so the manager has no rule for it and must not
    // disable it.
    auto other = ui::MenuItem::create("Other");
    EXPECT_TRUE(menu->validateMenuItem(*other));
}

} // namespace
} // namespace confui::test
