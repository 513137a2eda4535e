// Mentions in a group chat's pane: the popup's entries for the key typed
// after "@" (everybody first, then the members but me and robots in the
// messenger's order), its place over the chat window, the chosen member
// going into the box the popup serves 0.1 s later, and keys typed while the
// input box is not focused.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChatPaneTestSupport.h"
#include "VCommonUI/VMPTTokenCells.h"
#include "VCommonUI/VPBundleHelper.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaGroup.h"
#include "chatlists/VMChatEditMessageViewController.h"
#include "chatwindows/VMChatGroupListWindowController.h"
#include "sim/SimBuddy.h"
#include "sim/SimGroup.h"
#include "ui/Event.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

using Names = std::vector<std::string>;

// Shares one open group chat among the tests: SetUp() fills g1 with five members, puts its pane in
// the host's chat window and focuses the input box. A test then types through type(), which makes
// the pane fill the shared popup, and reads the result back through listed().
class ChatPaneMentionTest : public ChatPaneTest {
protected:
    void SetUp() override
    {
        ChatPaneTest::SetUp();
        // The members in the group's own order; Eve talked with me last. The
        // pane lists them from the group as it opens.
        std::vector<IVelaBuddy*> members;
        // Both "Allbot" and "Alan Me" would match the key "al", so their absence from the popup
        // shows that the robot and the user are left out for what they are, not for how they are
        // named.
        for (const auto& [jid, name] : { std::pair("bob@x", "bob"), std::pair("robot@x", "Allbot"),
                                         std::pair("me@x", "Alan Me"), std::pair("ann@x", "Ann"),
                                         std::pair("eve@x", "Eve Allen") }) {
            auto& buddy = messenger().addBuddy(jid);
            buddy.setAnswer(&IVelaBuddy::GetScreenName, QorString(name));
            // The JID is a const char* here, so it is wrapped in a std::string to compare the
            // text; == on two pointers would compare addresses.
            buddy.setAnswer(&IVelaBuddy::IsRobot, std::string(jid) == "robot@x");
            members.push_back(&buddy);
        }
        auto& team = group("g1");
        team.setMembers(members);
        team.setAnswer(&IVelaGroup::AmIInGroup, true);
        messenger().addSession("eve@x").addMessage("last");
        pane = makePane("g1");
        // All five count, me and the robot included: the pane keeps the whole roster, and entries
        // are dropped later, when the popup is filled.
        ASSERT_EQ(pane->allMembers().size(), members.size());
        host->addSessionWithViewController(pane);
        host->window()->contentView()->addSubview(pane->view());
        host->window()->makeKeyAndOrderFront();
        host->window()->makeFirstResponder(boxRef());
    }
    void TearDown() override
    {
        pane.reset();
        ChatPaneTest::TearDown();
    }

    VMChatInputTextView& box() { return inputBox(); }
    // Takes the last input box in the host's list, so a test that opens a second pane may get that
    // pane's box instead.
    std::shared_ptr<VMChatInputTextView> boxRef() { return host->inputBoxes.back(); }
    VMChatGroupListWindowController& popup() { return *VMChatGroupListWindowController::defaultWindowController(); }
    // Inserts one character at a time, as a user would, so the popup follows each key. The text is
    // cut by bytes, so it must be ASCII.
    void type(const std::string& text)
    {
        for (char c : text)
            box().insertText(std::string(1, c));
    }
    // The names the popup lists; none while it is closed.
    Names listed()
    {
        // A closed popup and an open one without entries both give an empty list; a test that must
        // tell them apart asks isVisible() as well.
        Names names;
        if (popup().isVisible())
            for (const auto& entry : popup().data())
                names.push_back((*entry.dictionary())["name"].stringValue());
        return names;
    }
    static base::Dictionary ann() { return { { "name", "Ann" }, { "jid", "ann@x" } }; }
    template <class Cell>
    static std::shared_ptr<Cell> cellAt(const ui::TextView& view, uint64_t index)
    {
        // An attachment takes one character of the text storage. The result is null both for plain
        // text and for a cell of another type, so checking the pointer covers both.
        auto attachment = view.textStorage()->attributesAtIndex(index).attachment;
        return attachment ? std::dynamic_pointer_cast<Cell>(attachment->cell) : nullptr;
    }

    std::shared_ptr<VMChatViewController> pane;
};

TEST_F(ChatPaneMentionTest, AnAtListsEverybodyThenTheMembersButMeAndRobotsRecentFirst)
{
    type("hi @");
    // The group holds bob before Ann, yet Ann is listed first: the order is not the group's. Eve
    // leads the members because SetUp() gave her a session with a message.
    EXPECT_EQ(listed(), (Names { "all", "Eve Allen", "Ann", "bob" }));
    const auto& everybody = *popup().data().front().dictionary();
    EXPECT_EQ(everybody["jid"].stringValue(), "##@EVERYONE##");
    EXPECT_EQ(popup().getSelectedUserInfo(), everybody) << "the first row is selected";
    EXPECT_EQ(popup().window()->parentWindow(), host->window()) << "over the chat window";
    // The popup holds its delegate as the interface, so the host is converted to that base before
    // the pointers are compared.
    EXPECT_EQ(popup().delegate().get(), static_cast<VMChatGroupListWindowControllerDelegate*>(host.get()));
    EXPECT_FALSE(popup().isInEditView());
    // The return value tells whether the key left anything to list; "zz" in the next test gives
    // false.
    EXPECT_TRUE(pane->initGroupListWithString("", boxRef()));
}

TEST_F(ChatPaneMentionTest, TheKeyAfterTheAtFiltersTheListAndNobodyClosesIt)
{
    // Matching ignores case and reaches past the first word of a name: "alle" finds Eve Allen. The
    // entry "all" is also expected for "ev", though it does not contain those letters, but not for
    // "alle" or "an".
    struct Case {
        const char* key;
        Names names; // none: the popup is closed
    } cases[] = {
        { "al", { "all", "Eve Allen" } },
        { "ev", { "all", "Eve Allen" } },
        { "ALL", { "all", "Eve Allen" } },
        { "alle", { "Eve Allen" } },
        { "an", { "Ann" } },
        { "zz", {} },
    };
    for (const auto& c : cases) {
        // Without clearing, the keys would pile up as "@al@ev" and no longer be a single mention.
        box().setString("");
        type(std::string("@") + c.key);
        EXPECT_EQ(listed(), c.names) << c.key;
    }
    EXPECT_FALSE(pane->initGroupListWithString("zz", boxRef()));
    // The box now reads "@zz @", so the popup is open again with an empty key; otherwise it would
    // be closed before the nil key is tried.
    type(" @");
    EXPECT_FALSE(pane->initGroupListWithString(std::nullopt, boxRef())) << "a nil key closes it";
    EXPECT_FALSE(popup().isVisible());
}

TEST_F(ChatPaneMentionTest, TypingOnAtTheSameAtRefreshesWithoutMovingThePopup)
{
    type("hi @a");
    const ui::Point placed = popup().window()->frame().origin;
    type("n");
    EXPECT_EQ(listed(), (Names { "Ann" }));
    EXPECT_EQ(popup().window()->frame().origin, placed);
    // The first "@" is at index 3 of "hi @an"; this one is at index 11, so the popup has a new
    // place to go to.
    type(" and @");
    EXPECT_NE(popup().window()->frame().origin, placed) << "a new \"@\" moves it";
}

TEST_F(ChatPaneMentionTest, AClickedMemberGoesIntoTheInputBoxOfThePoppedOutPane)
{
    auto single = VMChatSingleChatWindow::create(pane);
    single->window()->makeKeyAndOrderFront();
    type("hi @an");
    EXPECT_EQ(popup().window()->parentWindow(), single->window());

    // Row 0 is Ann, since the key "an" leaves out "all".
    popup().cellCliecked(0);
    EXPECT_FALSE(popup().isVisible()) << "closed at once";
    EXPECT_EQ(box().string(), "hi @an");
    advance(0.1);
    // "hi " fills indexes 0 to 2, and the typed "@an" has become one attachment at index 3.
    auto mention = cellAt<VMPTAtUserCell>(box(), 3);
    ASSERT_TRUE(mention);
    EXPECT_EQ(mention->name(), "@Ann");
    EXPECT_EQ(mention->jid(), "ann@x");
}

TEST_F(ChatPaneMentionTest, AMemberChosenForTheEditPanelGoesIntoTheEditPanel)
{
    auto panel = VMChatEditMessageViewController::create();
    pane->textView()->setEditView(panel);
    pane->textView()->addSubview(panel->view());
    auto editBox = panel->textView();
    editBox->setString("ok @a");
    // The text was set and not typed, so the key is marked by hand: in "ok @a" the "@" is at index
    // 3 and the key "a" is the one character at 4.
    editBox->setKeyRange({ 4, 1 });
    // Typing here leaves a pending mention in the input box too, so the test can tell which of the
    // two boxes receives the member.
    type("and @a");

    EXPECT_TRUE(pane->initGroupListWithString("a", editBox));
    EXPECT_TRUE(popup().isInEditView());
    pane->selectUserInGroupList(ann());
    advance(0.1);
    ASSERT_TRUE(cellAt<VMPTAtUserCell>(*editBox, 3));
    EXPECT_EQ(cellAt<VMPTAtUserCell>(*editBox, 3)->jid(), "ann@x");
    EXPECT_EQ(box().string(), "and @a") << "the input box is left alone";
}

TEST_F(ChatPaneMentionTest, EverybodyIsNamedAllInTheMentionList)
{
    EXPECT_EQ(pane->getNameByFriendID("##@EVERYONE##"), VPBundleHelper::localizedString("all"));
    EXPECT_EQ(pane->getNameByFriendID("ann@x"), "Ann");
    // An unknown JID gives no value at all, not an empty name.
    EXPECT_EQ(pane->getNameByFriendID("nobody@x"), std::nullopt);
}

TEST_F(ChatPaneMentionTest, AKeyTypedElsewhereFocusesTheInputBoxAndOnlyAPlainOneGoesIn)
{
    struct Case {
        const char* characters;
        ui::ModifierFlags flags;
        const char* text;
    } cases[] = {
        { "a", 0, "a" },
        { "\r", 0, "" },
        { "\t", 0, "" },
        { "A", ui::Modifier::Shift, "" },
        { "a", ui::Modifier::Command, "" },
        { "a", ui::Modifier::CapsLock, "" },
    };
    for (const auto& c : cases) {
        box().setString("");
        // The focus is moved to the message list each time, because retainFocuse() adds no text
        // once the input box has it.
        host->window()->makeFirstResponder(pane->textView());
        pane->retainFocuse(*ui::Event::keyEvent(ui::EventType::KeyDown, 0, c.characters, c.flags));
        EXPECT_EQ(host->window()->firstResponder(), boxRef()) << c.characters;
        EXPECT_EQ(box().string(), c.text) << c.characters;
    }
    // The last case left the box focused and empty, so this "b" must not be added a second way.
    pane->retainFocuse(*ui::Event::keyEvent(ui::EventType::KeyDown, 0, "b"));
    EXPECT_EQ(box().string(), "") << "the box had the focus already";

    host->window()->makeFirstResponder(pane->textView());
    pane->lefContainerView()->setHidden(true);
    pane->retainFocuse(*ui::Event::keyEvent(ui::EventType::KeyDown, 0, "b"));
    EXPECT_NE(host->window()->firstResponder(), boxRef()) << "not while the conversation is hidden";
}

} // namespace
} // namespace ptui::test
