// Links in the chat pane's lists, the tool tip of a sender header, the
// profile card over an avatar, and the pane as delegate of its lists.
#include "chatview/tests/ChatPaneDesktopTestSupport.h"

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "VCommonUI/VMPTIMHeaderCell.h"
#include "VCommonUI/VMTooltipMgr.h"
#include "business/ITNPTAppAPI.h"
#include "chatlists/VMUserProfileMgr.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "messaging/VMChatMgr.h"
#include "ui/Application.h"
#include "ui/Screen.h"
#include "ui/TextViewDelegate.h"

namespace ptui::test {
namespace {

// These tests play the user's mouse over the live list of a chat pane and check what the pane does
// as the list's delegate. Link clicks are offered to the simulated business layer first and may
// then reach the recorded open requests. Tool tips and profile cards depend on half-second delays,
// so those tests step the clock to just before and then onto the limit. Mouse events go either
// straight to the list or through the application, depending on who has to hear them.
class ChatPaneLinksTest : public ChatPaneClicksTest {
protected:
    // A text run carrying a link at the end of the live list; the index of its first character.
    uint64_t appendLink(const std::string& link)
    {
        // The length before appending is the index that the run's first character will get.
        const uint64_t at = list().textStorage()->length();
        ui::AttributedString run("open me\u2029", list().textAttribute());
        ui::TextAttributes linked;
        linked.link = link;
        // The link covers the seven characters of "open me" and leaves out the paragraph separator
        // behind them.
        run.addAttributes(linked, { 0, 7 });
        list().textStorage()->appendAttributedString(run);
        return at;
    }
    void pressCharacter(uint64_t index)
    {
        // The press lands in the middle of the character's rectangle, away from edges shared with
        // its neighbours.
        const ui::Rect r = list().rectForCharacterIndex(index);
        press(list(), { r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2 });
    }
    // A mouse event sent through the application at a point of the live list.
    void send(ui::EventType type, ui::Point inList)
    {
        // The point is converted from the list to window coordinates, which mouse events carry.
        // Going through the application lets watchers outside the list see the event too.
        ui::Application::sharedApplication()->sendEvent(
            ui::Event::mouseEvent(type, list().convertPointToView(inList, nullptr), host->window()->windowNumber()));
    }
    static VMTooltipMgr& tooltip() { return *VMTooltipMgr::sharedMgr(); }
};

TEST_F(ChatPaneLinksTest, ALinkGoesToTheBusinessLayerFirstAndARefusedOneOpensOnlyOnTheWeb)
{
    ptApp().setAnswer(&ITNPTAppMeetingAPI::OpenMeetingLink, true);
    const std::string meeting = "https://a.example/j/1?name=Zo\u00eb";
    pressCharacter(appendLink(meeting));
    ASSERT_EQ(calls().count(&ITNPTAppMeetingAPI::OpenMeetingLink), 1u);
    // The address must arrive unchanged, including its non-ASCII letter.
    EXPECT_EQ(std::get<0>(calls().last(&ITNPTAppMeetingAPI::OpenMeetingLink).arguments), QorString(meeting));
    EXPECT_TRUE(opened.empty()) << "the business layer took it";
    // The direct call below has no real press before it, so the mouse-down state is set by hand,
    // and again for each case further down.
    list().setIsMouseDown(true);
    EXPECT_TRUE(pane->clickedOnLink(list(), meeting, 0)) << "its answer";

    ptApp().setAnswer(&ITNPTAppMeetingAPI::OpenMeetingLink, false);
    struct Case {
        std::string link;
        bool opens;
    };
    // The business layer now refuses each link, so the scheme decides: http, https and mailto are
    // opened, smb and file are not. The pane returns true in all five cases, so only the recorded
    // requests show the difference.
    const Case cases[] = {
        { "smb://a.example/share", false },
        { "file:///etc/passwd", false },
        { "https://a.example/x", true },
        { "http://a.example/y", true },
        { "mailto:bob@a.example", true },
    };
    for (const auto& c : cases) {
        opened.clear();
        list().setIsMouseDown(true);
        EXPECT_TRUE(pane->clickedOnLink(list(), c.link, 0)) << c.link << ": the pane dealt with it";
        const std::vector<ui::OpenRequest> expected = c.opens
            ? std::vector<ui::OpenRequest> { { ui::OpenRequest::Kind::URL, c.link } }
            : std::vector<ui::OpenRequest> {};
        EXPECT_EQ(opened, expected) << c.link;
    }
    EXPECT_TRUE(log().contains("Link not opened: scheme \"smb\""));
    EXPECT_FALSE(log().contains("a.example/share")) << "only the scheme is logged";
}

TEST_F(ChatPaneLinksTest, AHeadersToolTipGoesHalfASecondAfterAnEventOutsideIt)
{
    auto header = VMPTNewIMHeaderCell::create();
    header->setJID(std::string(kBob));
    const uint64_t at = append(list(), header);
    const ui::Rect cell = list().frameOfAttachmentAtIndex(at);
    // Both points lie 50 from the cell's left edge; one is 10 below its top and the other 30 below
    // its bottom, so only the vertical position decides.
    const ui::Point inside { cell.origin.x + 50, cell.origin.y + 10 };
    const ui::Point outside { cell.origin.x + 50, cell.maxY() + 30 };
    struct Case {
        const char* what;
        ui::EventType type;
        ui::Point at;
        bool closes;
    };
    // Moving inside the header or pressing a key leaves the tip open, while a mouse button event
    // closes it even inside the header.
    const Case cases[] = {
        { "a move inside the header", ui::EventType::MouseMoved, inside, false },
        { "a move out of it", ui::EventType::MouseMoved, outside, true },
        { "a press inside it", ui::EventType::LeftMouseDown, inside, true },
        { "a right button up", ui::EventType::RightMouseUp, inside, true },
        { "a key", ui::EventType::KeyDown, inside, false },
    };
    for (const auto& c : cases) {
        send(ui::EventType::MouseMoved, inside);
        // The empty answer tells the list to show no tip of its own; the pane has shown it through
        // the tool tip manager instead.
        EXPECT_EQ(pane->willDisplayToolTip(list(), std::string("Edited 10:00 AM"), at), std::nullopt) << c.what;
        ASSERT_TRUE(tooltip().isTooltipShowingWith("Edited 10:00 AM")) << c.what;
        if (c.type == ui::EventType::KeyDown)
            ui::Application::sharedApplication()->sendEvent(
                ui::Event::keyEvent(ui::EventType::KeyDown, 0, "a", 0, host->window()->windowNumber()));
        else
            send(c.type, c.at);
        // The tip must still be there at 0.4 seconds and, in the closing cases, be gone at 0.4 +
        // 0.1 = 0.5.
        advance(0.4);
        EXPECT_TRUE(tooltip().isTooltipShowing()) << c.what;
        advance(0.1);
        EXPECT_EQ(tooltip().isTooltipShowing(), !c.closes) << c.what;
        if (c.closes) {
            // If the old watch were still active, this press would close the new tip within half a
            // second. One second later it must still be showing.
            send(ui::EventType::LeftMouseDown, inside);
            tooltip().showTooltipWithString("again", {});
            advance(1);
            EXPECT_TRUE(tooltip().isTooltipShowing()) << c.what << ": the watch ended with it";
        }
        // The cases that do not close the tip leave it open, so it is closed here before the next
        // round.
        tooltip().closeTooltip();
    }

    const uint64_t text = list().textStorage()->length();
    list().textStorage()->appendAttributedString(ui::AttributedString("plain\u2029"));
    EXPECT_EQ(pane->willDisplayToolTip(list(), std::string("a text's tip"), text), std::nullopt) << "not a header";
    EXPECT_FALSE(tooltip().isTooltipShowing());
}

TEST_F(ChatPaneLinksTest, AnAvatarHoveredForHalfASecondOpensTheProfileCardOncePerEntry)
{
    auto profiles = VMUserProfileMgr::create();
    // The profile manager is installed in the shared chat manager before the first move, as the
    // card is opened through it.
    ptmanagers::chatMgr()->setUserProfileMgr(profiles);
    auto header = VMPTNewIMHeaderCell::create();
    header->setJID(std::string(kBob));
    const ui::Rect cell = list().frameOfAttachmentAtIndex(append(list(), header));
    const ui::Point onAvatar { cell.origin.x + 10, cell.origin.y + 10 };
    // Moves are handed straight to the list, with the point converted to window coordinates first.
    const auto move = [&](ui::Point inList) {
        list().mouseMoved(*ui::Event::mouseEvent(ui::EventType::MouseMoved, list().convertPointToView(inList, nullptr),
                                                 host->window()->windowNumber()));
    };
    move(onAvatar);
    advance(0.4);
    // The wait runs from the entry and is not restarted by this move, so the card is due after 0.4
    // + 0.1 seconds in all.
    move({ onAvatar.x + 5, onAvatar.y }); // still in: no new request
    EXPECT_FALSE(profiles->isProfileWndVisible());
    advance(0.1);
    ASSERT_TRUE(profiles->isProfileWndVisible());
    EXPECT_EQ(profiles->currentProfileWndJid(), std::optional<std::string>(kBob));
    const ui::Rect avatar { cell.origin.x, cell.origin.y, VMPTNewIMHeaderCell::kAvatarSize, VMPTNewIMHeaderCell::kAvatarSize };
    // The avatar is the square at the cell's top left corner. The card needs it on screen, so it
    // is converted from list to window to screen.
    EXPECT_EQ(profiles->avatarRect(), host->window()->convertRectToScreen(list().convertRectToView(avatar, nullptr)));
    profiles->closeProfileWindow();
    // The pointer has not left the avatar, so even four times the delay must not bring the closed
    // card back.
    advance(2);
    EXPECT_FALSE(profiles->isProfileWndVisible()) << "one card per entry";

    move({ cell.origin.x + 100, cell.origin.y + 10 }); // the name: out of the avatar
    // Having left the avatar, the pointer enters it anew and starts another wait, which the next
    // move must cancel.
    move(onAvatar);
    move({ cell.origin.x + 100, cell.origin.y + 10 }); // left before the half second
    advance(1);
    EXPECT_FALSE(profiles->isProfileWndVisible()) << "the pointer is no longer on an avatar";
    profiles->cleanUp();
}

TEST_F(ChatPaneLinksTest, ThePaneAnswersBothListsInTheRunningClient)
{
    // The live and the history list must share this very pane as delegate, and both must have a
    // list delegate as well.
    for (VMChatMessagesTextView* on : { &list(), &history() }) {
        EXPECT_EQ(dynamic_cast<VMChatViewController*>(on->delegate().get()), pane.get());
        EXPECT_TRUE(on->listDelegate());
    }
}

} // namespace
} // namespace ptui::test
