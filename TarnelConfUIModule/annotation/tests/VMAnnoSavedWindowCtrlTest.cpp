// The notice that a whiteboard or a screen was saved, as the module's own
// annotation managers show it after a save: how long it stays, where it
// goes, what it says, and opening the save folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AnnotationMeeting.h"
#include "base/RunLoop.h"
#include "business/IQorAnnotationAPI.h"
#include "sim/SimRecord.h"
#include "sim/SimTemporaryFolder.h"
#include "ui/ImageView.h"
#include "ui/SyntheticEvents.h"
#include "ui/Workspace.h"
#include "VCommonUI/VMButton.h"

namespace confui::test {
namespace {

// Has the module's annotation managers save and then follows the notice each one shows, with
// simulated run-loop time driving its auto-close. Each test gets a temporary save folder and a
// workspace opener that records requests in m_opened. The presenter's path shows the tool window
// first and saves second, which gives the notice a window to hang from; the managers of received
// shares save without one. A manager keeps its notice in annoSavedWindowCtrl(), through which the
// tests reach the window, the timer and the text.
class VMAnnoSavedWindowCtrlTest : public AnnotationMeetingTest {
protected:
    void SetUp() override
    {
        AnnotationMeetingTest::SetUp();
        confApp().record().setLocalSaveFolder(m_folder.path().string());
        ui::Workspace::sharedWorkspace()->setOpener([this](const ui::OpenRequest& request) {
            m_opened.push_back(request);
            return true;
        });
    }
    void TearDown() override
    {
        // The opener captures this fixture and the workspace is shared, so it has to come off
        // before the fixture goes away; otherwise a later open would write to a destroyed
        // m_opened.
        ui::Workspace::sharedWorkspace()->setOpener(nullptr);
        AnnotationMeetingTest::TearDown();
    }
    // The presenter's tool window is up and the picture is saved.
    std::shared_ptr<VMAnnoSavedWindowCtrl> saveFromTheToolWindow()
    {
        auto palette = showOwnToolWindow();
        EXPECT_TRUE(palette);
        own()->saveAnnotation();
        return own()->annoSavedWindowCtrl();
    }

    sim::SimTemporaryFolder m_folder { "annotation-notice" };
    std::vector<ui::OpenRequest> m_opened;
};

TEST_F(VMAnnoSavedWindowCtrlTest, EachSaveKeepsTheNoticeFiveSecondsMore)
{
    auto notice = saveFromTheToolWindow();
    ASSERT_TRUE(notice);
    auto window = notice->window();
    EXPECT_TRUE(window->isVisible());
    advance(3.0);
    own()->saveAnnotation();
    // The first save's five seconds would have ended at 5.0 s, so a visible notice at 7.9 s shows
    // that the second save restarted the timer. The 0.2 s that follow make 5.1 s since that save.
    advance(4.9);
    EXPECT_TRUE(window->isVisible()) << "7.9 s: 4.9 s after the second save";
    advance(0.2);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(notice->autoCloseTimer());
}

TEST_F(VMAnnoSavedWindowCtrlTest, TheTimerWaitsWhileAModalPanelHoldsTheRunLoop)
{
    auto notice = saveFromTheToolWindow();
    // Six seconds pass in the modal mode alone, more than the five the notice stays, yet its timer
    // does not fire there. Once overdue, it fires within the next 0.1 s of normal running.
    runLoop().advance(6.0, base::kModalPanelRunLoopMode);
    EXPECT_TRUE(notice->window()->isVisible());
    advance(0.1);
    EXPECT_FALSE(notice->window()->isVisible());
}

TEST_F(VMAnnoSavedWindowCtrlTest, ClosingTheToolWindowClosesTheNoticeAndItsTimer)
{
    auto notice = saveFromTheToolWindow();
    own()->closeAnnoToolWindow();
    EXPECT_FALSE(notice->window()->isVisible());
    EXPECT_FALSE(notice->autoCloseTimer());
    EXPECT_EQ(notice->window()->parentWindow(), nullptr);
}

TEST_F(VMAnnoSavedWindowCtrlTest, TheNoticeHangsRightAlignedUnderTheToolWindowAndMovesWithIt)
{
    auto notice = saveFromTheToolWindow();
    auto palette = own()->toolPanel();
    auto window = notice->window();
    EXPECT_EQ(window->parentWindow(), palette);
    const ui::Rect tool = palette->frame();
    const ui::Size size = window->frame().size;
    // The right edges line up and, as y grows upwards, the notice's top edge touches the tool
    // window's bottom edge.
    EXPECT_EQ(window->frame().origin, ui::Point(tool.origin.x + tool.size.width - size.width, tool.origin.y - size.height));

    const double width = notice->imageView()->frame().size.width + 5 + notice->savedInfo()->frame().size.width + 5
        + notice->showInFinderButton()->frame().size.width + 5;
    EXPECT_EQ(size.width, width);
    const auto& button = *notice->showInFinderButton();
    EXPECT_EQ(button.frame().size.width, button.getTitleStringWidth() + button.leftMargin() + button.rightMargin());
    EXPECT_EQ(button.frame().origin.x, notice->savedInfo()->frame().origin.x + notice->savedInfo()->frame().size.width + 5);
    EXPECT_EQ(button.title(), "Show in Finder");
    ASSERT_TRUE(notice->imageView()->image());
    EXPECT_EQ(notice->imageView()->image()->name(), "chat_saved");
}

// The second window's manager never showed a tool window.
TEST_F(VMAnnoSavedWindowCtrlTest, WithoutAToolWindowTheNoticeGoesBelowTheScreensOrigin)
{
    auto second = ofSecondWindow();
    ASSERT_FALSE(second->toolPanel());
    second->saveAnnotation();
    auto window = second->annoSavedWindowCtrl()->window();
    EXPECT_TRUE(window->isVisible());
    // The result equals the right-aligned formula applied to an empty rectangle at the origin: 0 +
    // 0 - width and 0 - height.
    EXPECT_EQ(window->frame().origin, ui::Point(-window->frame().size.width, -window->frame().size.height));
}

// A viewer's save of a received whiteboard is a whiteboard, whatever the
// user shares.
TEST_F(VMAnnoSavedWindowCtrlTest, TheMessageNamesWhatWasSaved)
{
    const struct Case {
        const char* what;
        bool viewing;
        bool whiteboard;
        const char* message;
    } cases[] = {
        { "a shared whiteboard", false, true, "Whiteboard saved." },
        { "a shared screen", false, false, "Screen saved." },
        { "a received whiteboard", true, true, "Whiteboard saved." },
        { "a received screen", true, false, "Screen saved." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto manager = c.viewing ? ofMainWindow() : own();
        // The received whiteboard is the row that tells the two sources apart: the own share
        // answers no while the viewing manager's interface answers yes, so the message has to
        // follow the manager that saved. For the presenter both lines set the same interface to
        // the same value.
        annotationOf(own()).answers().set(&IQorAnnotationAPI::IsSharingWhiteboard, !c.viewing && c.whiteboard);
        annotationOf(manager).answers().set(&IQorAnnotationAPI::IsSharingWhiteboard, c.whiteboard);
        manager->saveAnnotation();
        auto notice = manager->annoSavedWindowCtrl();
        EXPECT_EQ(notice->savedInfo()->stringValue(), c.message);
        EXPECT_EQ(notice->savedInfo()->frame().size.width, notice->savedInfo()->fittingSize().width) << "fitted to the message";
        notice->closeSavedWindow();
    }
}

// The folder reaches the opener as one path: nothing in it is run.
TEST_F(VMAnnoSavedWindowCtrlTest, ShowInFinderOpensTheSaveFolderAsOnePath)
{
    // The quote and the dollar sign are special to a shell; here they have to arrive unchanged in
    // the path.
    const std::filesystem::path folder = m_folder.path() / "a\"$b";
    std::filesystem::create_directory(folder);
    confApp().record().setLocalSaveFolder(folder.string());
    auto notice = saveFromTheToolWindow();
    ASSERT_TRUE(ui::SyntheticEvents::clickView(*notice->showInFinderButton()));
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened[0], (ui::OpenRequest { ui::OpenRequest::Kind::File, folder.string() + "/" }));
    EXPECT_TRUE(notice->window()->isVisible()) << "the notice stays";

    // Emptied after the notice was made, so this also shows that the folder is looked up when it
    // is to be opened, not kept from the save.
    confApp().record().setLocalSaveFolder("");
    notice->showInFinder();
    EXPECT_EQ(m_opened.size(), 1u) << "no folder, nothing opens";
}

} // namespace
} // namespace confui::test
