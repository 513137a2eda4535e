// The shared chat alert sheet: the buttons and texts of each kind, its size,
// what Return and Escape tell the delegate, and a new kind over a visible alert.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chatlists/VMChatAlertWindowController.h"
#include "ptui/test/PreMeetingTest.h"
#include "ui/Event.h"
#include "ui/LayoutManager.h"
#include "ui/TextStorage.h"
#include "ui/TextView.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

// Shows the one shared alert as a sheet on a parent window and checks what it displays and whom it
// tells. The delegate notes the kind of each alert confirmed, so a test can see both that a
// confirmation came and how often. The alert outlives a single test, so its state would carry
// over: the fixture closes it in TearDown, and tests that show several kinds close it between
// them. A caller sets the kind first, then its texts, then the delegate, and only then begins the
// sheet.
class RecordingAlertDelegate final : public VMChatAlertWindowControllerDelegate {
public:
    void onAlertConfirmed(const base::Object* sender) override
    {
        // The sender arrives as a plain object; one that is not the alert is noted as -1, which no
        // test expects.
        const auto* alert = dynamic_cast<const VMChatAlertWindowController*>(sender);
        confirmed.push_back(alert ? alert->alertType() : -1);
    }
    std::vector<int64_t> confirmed;
};

class VMChatAlertWindowControllerTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        parent = makeWindow(ui::Rect(100, 100, 600, 400));
        parent->makeKeyAndOrderFront();
        // The pointer is borrowed: the fixture neither creates nor deletes the alert.
        alert = VMChatAlertWindowController::sharedAlert();
        ASSERT_NE(alert, nullptr) << "the running client makes the shared alert";
    }
    void TearDown() override
    {
        // The sheet is closed before the window it is attached to.
        VMChatAlertWindowController::closeAlertWindow();
        parent->close();
        PreMeetingTest::TearDown();
    }

    // As a caller shows it: the kind, then its own texts, then itself as delegate.
    void show(int64_t kind, const std::string& title = {})
    {
        // The kind has to come first, because setting it on a visible alert closes that alert and
        // drops its title, content and delegate. An empty title leaves the kind's own text in
        // place.
        alert->setAlertType(kind);
        if (!title.empty()) {
            alert->setTitle(title);
            alert->updateUI();
        }
        alert->setDelegate(&delegate);
        parent->beginSheet(alert->window());
    }
    ui::Rect frameOf(const ui::ViewRef& view) { return view->frame(); }
    void press(uint16_t keyCode, const char* characters) { sendKey(alert->window(), keyCode, characters); }

    ui::WindowRef parent;
    VMChatAlertWindowController* alert { nullptr };
    RecordingAlertDelegate delegate;
};

TEST_F(VMChatAlertWindowControllerTest, EachKindShowsItsTextsAndButtons)
{
    struct Case {
        int64_t kind;
        const char* title;
        const char* content;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        { 2, "You have been removed from this group.", "", { "OK" } },
        { 9, "The image size exceeds the limit (8MB).", "", { "OK" } },
        { 1, "Leave this group?", "This will also clear your chat history in this group.", { "Leave", "Cancel" } },
        { 5, "Group Meeting", "You are about to invite all members of this group to join. Are you sure?", { "Yes", "No" } },
        { 6, "Are you sure you want to delete file?", "The file will also be removed from shared groups and chats.",
          { "Delete", "Cancel" } },
        { 10, "Are you sure you want to block this contact?", "This will also clear your chat history with this user.",
          { "Block", "Cancel" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        show(c.kind);
        EXPECT_EQ(alert->title(), c.title);
        EXPECT_EQ(alert->content(), c.content);
        EXPECT_EQ(alert->buttonTitles(), c.buttons);
        const double width = alert->window()->frame().width();
        const ui::Rect confirm = alert->leaveButton()->frame();
        EXPECT_EQ(confirm.origin.y, 20);
        if (c.buttons.size() == 1) {
            EXPECT_TRUE(alert->cancelButton()->isHidden());
            // A single button is centred in the window, with cancel hidden instead of leaving a
            // gap.
            EXPECT_EQ(confirm.midX(), width / 2) << "one centred button";
        } else {
            const ui::Rect cancel = alert->cancelButton()->frame();
            EXPECT_EQ(cancel.maxX() + 5, confirm.origin.x) << "cancel on the left, 5 points apart";
            // The space left of cancel equals the space right of confirm, so the pair is centred
            // as a whole even when the two buttons differ in width.
            EXPECT_EQ(cancel.origin.x, width - confirm.maxX()) << "centred as a group";
        }
        VMChatAlertWindowController::closeAlertWindow();
    }
}

TEST_F(VMChatAlertWindowControllerTest, ATitleSetAfterTheKindIsShownWithTheKindsText)
{
    show(6, "X");
    // Title and content are each a paragraph closed by the separator U+2029, the last one
    // included.
    EXPECT_EQ(alert->textView()->string(), "X\u2029The file will also be removed from shared groups and chats.\u2029");
}

TEST_F(VMChatAlertWindowControllerTest, TheWindowKeepsItsWidthAndIsAsTallAsItsTextNeeds)
{
    // A one-letter title and one of 801 characters, which has to wrap, so the height is tested on
    // a short and a long text.
    for (const std::string& title : { std::string("X"), std::string(400, 'w') + " " + std::string(400, 'w') }) {
        show(6, title);
        auto text = alert->textView();
        const double textHeight = text->layoutManager()->usedRectForTextContainer(text->textContainer().get()).height();
        EXPECT_EQ(alert->window()->frame().width(), 410);
        // The 65 points are the 45 before the text and 20 after it. Across, 30 + 350 + 30 gives
        // the fixed 410, so only the height follows the text.
        EXPECT_EQ(alert->window()->frame().height(), 65 + textHeight);
        EXPECT_EQ(text->frame(), ui::Rect(30, 45, 350, textHeight));
        VMChatAlertWindowController::closeAlertWindow();
    }
}

TEST_F(VMChatAlertWindowControllerTest, ReturnConfirmsOnceAndEscapeTellsNobody)
{
    show(7);
    press(ui::KeyCode::Return, "\r");
    EXPECT_EQ(delegate.confirmed, (std::vector<int64_t> { 7 }));
    // Confirming also lets go of the delegate, so a caller has to set it again for the next alert.
    EXPECT_EQ(alert->delegate(), nullptr);
    EXPECT_FALSE(alert->window()->isVisible());
    EXPECT_EQ(parent->attachedSheet(), nullptr);

    show(10);
    press(ui::KeyCode::Escape, "\x1b");
    // The one entry is still that of kind 7; show had set the delegate again, so it could have
    // been told.
    EXPECT_EQ(delegate.confirmed.size(), 1u) << "cancelling is not reported";
    EXPECT_EQ(alert->delegate(), nullptr);
    EXPECT_FALSE(alert->window()->isVisible());
}

TEST_F(VMChatAlertWindowControllerTest, ANewKindOverAVisibleAlertClosesItAndDropsItsDelegateAndTexts)
{
    show(6, "Mine");
    alert->setContent("My text");
    // The sheet is still up at this point. Setting the kind closes it without a word to the
    // delegate and does not show the new alert by itself.
    alert->setAlertType(0);
    EXPECT_EQ(alert->delegate(), nullptr);
    EXPECT_FALSE(alert->window()->isVisible());
    EXPECT_EQ(parent->attachedSheet(), nullptr);
    EXPECT_EQ(alert->title(), "Clear chat history on this computer?") << "the old title went with the closed alert";
    // Kind 0 has no content of its own, so an empty text shows that "My text" was dropped.
    EXPECT_EQ(alert->content(), "");
}

} // namespace
} // namespace ptui::test
