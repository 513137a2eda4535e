// The contacts-and-chats panel over the working day's messenger, as the
// running client reaches it: the user signs in, the main window hands the
// messenger its sink, and the messenger reports itself connected with the
// day's contact and chat.
#include <gtest/gtest.h>

#include <string>

#include "business/IVelaChatSession.h"
#include "business/IVelaMessage.h"
#include "chatlists/VMChatChatsItemView.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "mainwindow/VPMainWindowController.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "ptui/test/PreMeetingTest.h"
#include "signin/VPLoginWindowController.h"
#include "sim/SimMessenger.h"
#include "sim/SimPTApp.h"
#include "sim/SimWorkingDay.h"
#include "ui/Button.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace imcontent::test {
namespace {

// Replaces no makers and no managers, unlike the tests with recording neighbours: the sign-in
// itself creates the main window and its panel. The simulated day is seeded first, signIn() then
// drives the login, and the manual clock delivers each report.
class IMContentWorkingDayTest : public ptui::test::PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        // The day is laid out around the manual clock's present time, in seconds, and has to be in
        // place before signIn() asks for the account.
        sim::SimWorkingDay::seed(layer(), static_cast<int64_t>(base::Date::now().timeIntervalSince1970()));
    }
    void TearDown() override
    {
        // The shared loader is dropped before the base class takes down the environment it was
        // used in.
        VPLoader::setSharedInstance(nullptr);
        PreMeetingTest::TearDown();
    }
    // The user signs in with the day's account; the main window opens.
    void signIn()
    {
        // The result of the login arrives after the report delay, so the main window exists only
        // once the clock has moved that far. The messenger's connection takes a second delay,
        // which is left to the test.
        ptmanagers::loginController()->showLoginWindow();
        VPPTAppInterfaceAdapter::sharedPTAppHelperInstance()->LoginVelaWithEmail(sim::SimWorkingDay::kEmail,
                                                                              sim::SimWorkingDay::kPassword, true);
        advance(sim::SimPTApp::kReportDelay);
    }
    // Looked up on each call, because the main window does not exist before the sign-in; panel()
    // passes that null on.
    std::shared_ptr<VPMainWindowController> main() { return ptmanagers::mainWindowController(); }
    VMPTIMContentViewController* panel() { return main() ? main()->IMContentViewController() : nullptr; }
    std::shared_ptr<VMChatChatsItemView> chatRow(long row)
    {
        // Gives null both when there is no panel and when the cell is of another type, so a test
        // can assert on the row.
        auto* content = panel();
        return content ? std::dynamic_pointer_cast<VMChatChatsItemView>(content->chatsView()->viewAtColumn(0, row, true))
                       : nullptr;
    }
};

TEST_F(IMContentWorkingDayTest, TheMessengerConnectsAMomentAfterTheMainWindowAndTheChatsPageListsTheDaysChat)
{
    signIn();
    ASSERT_TRUE(main());
    ASSERT_NE(panel(), nullptr) << "the account has the messenger: the main window makes the panel";
    EXPECT_FALSE(ptApp().messenger().IsConnectionGood()) << "not before the messenger reported it";
    advance(sim::SimPTApp::kReportDelay);
    EXPECT_TRUE(ptApp().messenger().IsConnectionGood());
    advance(1);

    // Goes through the navigator's button as a user would, instead of calling the main window's
    // navigation method.
    const auto chats = findView<ui::Button>(main()->window(), "chatsNavigatorItem");
    ASSERT_TRUE(chats) << "the navigator offers the chats page";
    clickView(chats);
    ASSERT_EQ(panel()->chatsView()->numberOfRows(), 1);
    const auto row = chatRow(0);
    ASSERT_TRUE(row);
    const auto name = row->textField();
    ASSERT_TRUE(name);
    EXPECT_EQ(name->stringValue(), sim::SimWorkingDay::kColleagueName);
    // A field at least as large as its fitting size shows its text whole; a smaller one would cut
    // it.
    EXPECT_GE(name->frame().size.width, name->fittingSize().width) << "the name is not cut";
    EXPECT_GE(name->frame().size.height, name->fittingSize().height) << "nor its descenders";
    IVelaChatSession* session = ptApp().messenger().GetSessionByID(Qor::CStringT<char>(sim::SimWorkingDay::kColleagueJID));
    ASSERT_TRUE(session);
    IVelaMessage* last = session->GetLastMessage();
    ASSERT_TRUE(last);
    // The row is compared with the session's own last message, so the test holds whatever text the
    // day contains.
    EXPECT_EQ(row->lastMessage()->stringValue(), last->GetBody().str());
    EXPECT_FALSE(row->date()->isHidden());
    // 01/01/70 is how a time stamp of zero would read, the sign that no message time had reached
    // the row.
    EXPECT_NE(row->date()->stringValue(), "01/01/70") << "the last message's own time";
    EXPECT_LE(row->date()->frame().maxX(), row->frame().size.width);
    EXPECT_LE(name->frame().maxX(), row->date()->frame().origin.x) << "the name ends before the date";
    // Converting to a null view gives window coordinates, in which the list's right edge can be
    // compared with the content view's.
    const auto list = panel()->chatsView();
    // The page keeps a few points' margin (it once ended 60 points short).
    EXPECT_GE(list->convertRectToView(list->bounds(), nullptr).maxX(), main()->window()->contentView()->bounds().maxX() - 4)
        << "the list spans the main window's page";
    EXPECT_DOUBLE_EQ(row->frame().size.width, list->bounds().size.width);
}

} // namespace
} // namespace imcontent::test
