// The message list under the pointer: which hover buttons show where, the
// avatar that opens the profile card, which button a click reaches, and what
// the buttons' presses ask of the pane.
#include "chatview/tests/ChatListTestSupport.h"

#include <cmath>
#include <functional>

#include "VCommonUI/VMFileActionButton.h"
#include "VCommonUI/VMPTCodeSnippetCells.h"
#include "VCommonUI/VMPTFileCells.h"
#include "VCommonUI/VMPTIMHeaderCell.h"
#include "business/IVelaMessage.h"
#include "chatlists/VMChatEditMessageViewController.h"
#include "chatview/hover/VMChatExpandableButton.h"
#include "chatview/hover/VMChatMoreButton.h"
#include "sim/SimMessage.h"
#include "ui/Event.h"
#include "ui/LayoutManager.h"
#include "ui/TextContainer.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

using View = VMChatMessagesTextView;

// Expected positions go through the same narrowing to single precision as the button frames they
// are compared with. Without it an exact comparison fails for fractions: 0.1 as a float is not
// equal to 0.1 as a double.
double asFloat(double value) { return static_cast<float>(value); }

// A null button counts as not showing, because a list that has not needed a button yet may not
// have made it.
bool isShowing(const std::shared_ptr<ui::View>& button) { return button && !button->isHidden(); }

// A pane that notes what the list's hover buttons ask of it.
class HoverDelegate : public RecordingListDelegate {
public:
    void textViewMouseDown(VMChatMessagesTextView&) override { ++mouseDowns; }
    void schedule2OpenUserProfileWnd() override { ++profileCards; }
    // The ranges are copied at the moment of the call, so a test sees what was selected when the
    // menu was asked for, whatever is selected later.
    void showTextMoreMenuInfo(VMChatMessagesTextView& list) override { textMenus.push_back(list.selectedRanges()); }
    void showImageMoreMenuInfo(VMChatMessagesTextView& list) override
    {
        // The path and the message ID are read back from the list during the call, so the list has
        // to set both before it asks for the menu.
        imageMenus.push_back({ list.selectedFilePath(), list.selectedFileMessageID() });
    }
    void shareFileWithMessageID(const std::string& messageID) override { shared.push_back(messageID); }

    int mouseDowns { 0 };
    int profileCards { 0 };
    std::vector<std::vector<base::Range>> textMenus;
    // Each entry pairs the file path with the message ID; either may be absent.
    std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>> imageMenus;
    std::vector<std::string> shared;
};

// The live list of chat "s1" in a window, with a text container inset, laid
// out on the fixed text metric, and a conversation with Bob: his first text,
// a second one in the same block, a notice, a picture and a call.
class MessagesHoverTest : public ChatListTest {
protected:
    // Width and height differ, so an offset added on the wrong axis does not cancel out.
    static constexpr ui::Size kInset { 6, 9 };

    // The base class goes first because the list has to exist before it is put into the window.
    // The window is needed for the conversions with a null target view and for the window number
    // in the events.
    void SetUp() override
    {
        ChatListTest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        m_window = makeWindow(ui::Rect(0, 0, 800, 600));
        m_window->contentView()->addSubview(m_list);
        list().setTextContainerInset(kInset);
        list().setListDelegate(m_hover);
        // Being connected is the normal state here; the snippet test switches it off to see the
        // buttons stay away.
        messenger().setConnected(true);
    }
    // The steps run in reverse of SetUp: the list leaves the window before the window is released,
    // and the base class cleans up last.
    void TearDown() override
    {
        m_list->removeFromSuperview();
        m_window.reset();
        ChatListTest::TearDown();
    }

public:
    // The order matters: m1 opens Bob's block, m2 continues it, and the tests rely on that
    // difference for the hover time. Index 0 is the date line in front of them.
    void fillConversation()
    {
        list().addMessage(message("m1", kBob, at(0), 0, "hi"));
        list().addMessage(message("m2", kBob, at(60), 0, "a longer first line\nshort"));
        list().addMessage(message("n1", kBob, at(120), 20, "Bob changed the topic"));
        auto picture = message("p1", kBob, at(180), 1);
        // The two paths differ, so a test can tell which one the list hands out.
        picture->m_picturePreviewPath = "/previews/p1.png";
        picture->m_localFilePath = "/files/p1.png";
        list().addMessage(picture);
        list().addMessage(message("c1", kBob, at(240), 50));
    }
    uint64_t start(const std::string& messageID) { return list().findMessageRangeWithMessageID(messageID).location; }
    // The middle of a character, in the list's coordinates.
    ui::Point over(uint64_t index)
    {
        const ui::Rect r = list().rectForCharacterIndex(index);
        return { r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2 };
    }
    // The handler is called directly with a window position, so the list has to convert it back
    // itself. Moves take effect at once, without an event loop.
    void moveTo(ui::Point inList)
    {
        const ui::Point inWindow = list().convertPointToView(inList, nullptr);
        list().mouseMoved(*ui::Event::mouseEvent(ui::EventType::MouseMoved, inWindow, m_window->windowNumber()));
    }
    void moveOver(const std::string& messageID) { moveTo(over(start(messageID))); }
    // A run of one cell, as the list makes them, at the end.
    uint64_t appendCellRun(const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell, int32_t uiType, const std::string& id)
    {
        // The length before appending is the index the cell will have.
        const uint64_t at = list().textStorage()->length();
        ui::AttributedString run = cell->attachmentString();
        run.append("\u2029", list().textAttribute());
        // The attributes cover the separator as well as the cell, so a lookup by message ID finds
        // the whole run.
        run.addAttribute("UIType", uiType, { 0, run.length() });
        run.addAttribute("messageID", id, { 0, run.length() });
        list().textStorage()->appendAttributedString(run);
        return at;
    }
    // A code snippet of the user's, as the messaging layer knows it.
    uint64_t appendSnippet(const std::string& id, int32_t state, bool encrypted)
    {
        // The list's text and the session's messages are separate stores. The cell added below is
        // tied to this simulated message only by the shared ID, so both must carry the same one.
        sim::SimMessage& sent = session().addMessage(Qor::CStringT<char>(id));
        sent.setAnswer(&IVelaMessage::GetMessageType, 13);
        sent.setAnswer(&IVelaMessage::GetMessageState, state);
        sent.setAnswer(&IVelaMessage::IsE2EMessage, encrypted);
        sent.setAnswer(&IVelaMessage::GetSenderID, Qor::CStringT<char>(kMe));
        auto cell = VMPTCodeSnippetCell::create();
        cell->setMessageID(id);
        return appendCellRun(cell, View::kCodeSnippet, id);
    }
    // The cell's rectangle in the list's coordinates (the text container's plus the inset).
    ui::Rect cellRect(uint64_t index) { return list().rectForCharacterIndex(index); }
    // A missing button gives an empty rectangle, so a comparison fails instead of the test
    // crashing.
    ui::Rect frameOf(const std::shared_ptr<ui::View>& view) { return view ? view->frame() : ui::Rect(); }

protected:
    ui::WindowRef m_window;
    // The test framework builds a new fixture for each test, so the counters and records start
    // empty.
    std::shared_ptr<HoverDelegate> m_hover { std::make_shared<HoverDelegate>() };
};

TEST_F(MessagesHoverTest, EachKindOfMessageShowsItsOwnButtons)
{
    fillConversation();
    struct Case {
        const char* what;
        // The index is looked up through the fixture when the case runs, since it depends on what
        // the conversation holds by then.
        std::function<uint64_t(MessagesHoverTest&)> index;
        bool more, pictureMore;
    };
    const Case cases[] = {
        { "a date line", [](MessagesHoverTest&) { return uint64_t(0); }, false, false },
        { "a system message", [](MessagesHoverTest& t) { return t.start("n1"); }, false, false },
        { "a text", [](MessagesHoverTest& t) { return t.start("m2"); }, true, false },
        { "a picture", [](MessagesHoverTest& t) { return t.start("p1"); }, false, true },
        { "a call", [](MessagesHoverTest& t) { return t.start("c1"); }, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // From a picture first, then a text: both kinds of button were showing.
        moveOver("p1");
        // Visiting both messages creates and shows each kind of button in turn. A hidden button
        // afterwards was therefore hidden by the move under test and was not merely never made.
        moveOver("m2");
        ASSERT_TRUE(isShowing(list().moreButton()));
        // For the text case the pointer is already over m2, so this move also checks that a
        // repeated position keeps the button.
        moveTo(over(c.index(*this)));
        EXPECT_EQ(isShowing(list().moreButton()), c.more);
        EXPECT_EQ(isShowing(list().imageMoreButton()), c.pictureMore);
        EXPECT_FALSE(isShowing(list().shareButton())) << "pictures offer no Share in this edition";
        EXPECT_FALSE(isShowing(list().expandButton()));
    }
}

TEST_F(MessagesHoverTest, TheMoreButtonSitsRightOfTheWidestLineAndAboveTheText)
{
    fillConversation();
    const uint64_t second = start("m2");
    const ui::Rect used = list().usedRectOfParagraphAtIndex(second);
    const ui::Rect firstLine = list().rectForCharacterIndex(second);
    // With a single line the whole message and its first line would be the same height, and the
    // test could not tell which of them the button follows.
    ASSERT_GT(used.size.height, firstLine.size.height) << "the text takes two lines";
    // The button starts 10 points right of the widest line and 7 above the used rectangle. With
    // the inset height of 9, a used rectangle at y 50 puts it at 9 + 50 - 7 = 52.
    const ui::Point expected { asFloat(kInset.width + used.origin.x + used.size.width + 10),
                               kInset.height + used.origin.y - 7 };

    // Over the second, shorter line the button still follows the whole message.
    const base::Range run = list().findMessageRangeWithMessageID("m2");
    // The last character of the run is the separator, so length - 2 is the last letter of the
    // second line.
    moveTo(over(run.location + run.length - 2));
    ASSERT_TRUE(isShowing(list().moreButton()));
    EXPECT_EQ(list().moreButton()->frame().origin, expected);
    EXPECT_EQ(list().moreButton()->frame().size, ui::Size(18, 16));
    // The hover index is stored on the text as an attribute, and the list reports the value of the
    // message under the pointer. Zero stands for no time shown, as checked for m1 below.
    EXPECT_EQ(list().hoveredIndex(), list().textStorage()->valueOfAttribute("hoverIndex", second).unsignedLongLongValue())
        << "a message that is not the first of its block shows its time";

    moveOver("m1");
    const ui::Rect firstUsed = list().usedRectOfParagraphAtIndex(start("m1"));
    EXPECT_EQ(list().moreButton()->frame().origin.y, kInset.height + firstUsed.origin.y - 7);
    EXPECT_EQ(list().hoveredIndex(), 0u) << "the first message of a block shows no time";
}

TEST_F(MessagesHoverTest, AnExpandedLinkPreviewPutsTheButtonsAtFixedOffsets)
{
    list().addMessage(message("m1", kBob, at(0), 0, "see https://example.com"));
    list().addMessage(message("m2", kBob, at(60), 0, "plain"));
    // The messenger knows m1 under an XMPP GUID of its own, which the button carries as the preview does.
    const Qor::CStringT<char> guid = session().addMessage(Qor::CStringT<char>("m1")).GetXMPPGuid();
    // If the two IDs were equal, the check of the expand button's messageID below could not tell
    // which one it carries.
    ASSERT_NE(guid.str(), "m1");
    const base::Range run = list().findMessageRangeWithMessageID("m1");
    struct Case {
        double containerWidth;
        double offset;
        bool expanded;
    };
    // The widths 630 and 631 lie on either side of the switch: up to 630 the offset is 323, above
    // it 564. The last case shows that a collapsed preview keeps the same offset and its expand
    // button.
    for (const Case& c : { Case { 600, 323, true }, Case { 630, 323, true }, Case { 631, 564, true },
                           Case { 800, 564, false } }) {
        SCOPED_TRACE(c.containerWidth);
        // Only the width decides the offset; the unbounded height keeps the text from being cut
        // off.
        list().textContainer()->setContainerSize({ c.containerWidth, ui::TextMeasurer::kUnbounded });
        // The attribute's name has to match the list's key letter for letter, with the spelling it
        // has here.
        list().textStorage()->addAttribute("isPriviewExpanded", c.expanded, run);
        moveOver("m1");
        const ui::Rect used = list().usedRectOfParagraphAtIndex(run.location);
        ASSERT_TRUE(isShowing(list().moreButton()));
        // Unlike the button beside plain text, the x position here leaves out the inset width and
        // ignores the width of the text. With a used rectangle at x 60 and an offset of 323 the
        // button starts at 383.
        EXPECT_EQ(list().moreButton()->frame().origin,
                  (ui::Point { asFloat(used.origin.x + c.offset), kInset.height + used.origin.y - 7 }));
        ASSERT_TRUE(isShowing(list().expandButton()));
        // The expand button starts 30 points left of the more button and is 24 wide, which leaves
        // a gap of 6. It starts 16 above the bottom of the used rectangle and is 20 high, so it
        // reaches 4 points below it.
        EXPECT_EQ(list().expandButton()->frame(),
                  ui::Rect(asFloat(used.origin.x + c.offset - 30), kInset.height + used.origin.y + used.size.height - 16, 24, 20));
        EXPECT_EQ(list().expandButton()->isExpanded(), c.expanded);
        EXPECT_EQ(list().expandButton()->messageID(), guid.str());

        // The move to m2 also ends the hover, so the next width is judged on a new entry into m1.
        moveOver("m2");
        EXPECT_FALSE(isShowing(list().expandButton())) << "a message without a preview";
    }
}

TEST_F(MessagesHoverTest, ASentSnippetOffersShareAndMoreInItsTopRightCorner)
{
    list().addMessage(message("m1", kMe, at(0), 0, "hi"));
    struct Case {
        const char* what;
        int32_t state;
        bool encrypted, shareDisabled, connected;
        bool share, more;
    };
    // More needs state 0 and a connection. Share needs those too, and in addition a message that
    // is not encrypted and a pane that allows sharing, so Share never appears here without More.
    const Case cases[] = {
        { "sent, unencrypted, sharing allowed", 0, false, false, true, true, true },
        { "encrypted", 0, true, false, true, false, true },
        { "sharing disabled", 0, false, true, true, false, true },
        { "still sending", 1, false, false, true, false, false },
        { "failed", 4, false, false, true, false, false },
        { "state 6", 6, false, false, true, false, false },
        { "offline", 0, false, false, false, false, false },
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The snippets pile up in one list, so each case needs an ID of its own for the lookups to
        // find the right message.
        const std::string id = "c" + std::to_string(++number);
        const uint64_t index = appendSnippet(id, c.state, c.encrypted);
        // Both switches are set before the pointer moves, because the buttons are chosen when the
        // pointer reaches the cell.
        m_hover->disableShare = c.shareDisabled;
        messenger().setConnected(c.connected);
        // The pointer first goes to a text, so that it enters the snippet afresh and the buttons
        // of the previous case are gone.
        moveOver("m1");
        moveTo(over(index));
        EXPECT_EQ(isShowing(list().shareButton()), c.share);
        EXPECT_EQ(isShowing(list().imageMoreButton()), c.more);
        // A hidden button's frame means nothing, so positions are compared only where More shows.
        if (!c.more)
            continue;
        const ui::Rect cell = cellRect(index);
        const ui::Rect more = frameOf(list().imageMoreButton());
        // Right edges are compared, so the check does not depend on how wide the button is: it
        // ends 7 points inside the cell, and its top is 7 below the cell's.
        EXPECT_EQ(more.origin.x + more.size.width, asFloat(cell.origin.x + cell.size.width - 7));
        EXPECT_EQ(more.origin.y, asFloat(cell.origin.y + 7));
        if (c.share) {
            const ui::Rect share = frameOf(list().shareButton());
            // Share stands to the left of More with 4 points between them, on the same top line.
            EXPECT_EQ(share.origin.x + share.size.width + 4, more.origin.x);
            EXPECT_EQ(share.origin.y, more.origin.y);
        }
    }
}

TEST_F(MessagesHoverTest, PictureButtonsStartInsideTheLeftEdgeOfANarrowCell)
{
    // The buttons are made up front because the expected positions below are computed from their
    // sizes.
    list().addImageButton();
    const double more = frameOf(list().imageMoreButton()).size.width;
    const double share = frameOf(list().shareButton()).size.width;
    const double height = frameOf(list().imageMoreButton()).size.height;
    struct Case {
        const char* what;
        ui::Rect cell;
        // Type 1 asks for More alone, 2 for Share alone and 3 for both.
        int type;
        double shareX, moreX, y; // in the list's coordinates; -1: hidden
    };
    // In a wide cell the button ends 7 points inside the right edge: the cell ends at 6 + 40 + 300
    // = 346, the button at 339. The narrow cell has no room for that, so the first button starts 7
    // inside the left edge, at 6 + 47 = 53. The usual y is 9 + 37 = 46, 7 below the cell's top; a
    // cell only 10 high has the button centred on it instead.
    const Case cases[] = {
        { "both in a narrow cell", { 40, 30, 20, 100 }, 3, kInset.width + 47, kInset.width + 47 + share + 4, kInset.height + 37 },
        { "more in a wide cell", { 40, 30, 300, 100 }, 1, -1, kInset.width + 40 + 300 - (more + 14) + 7, kInset.height + 37 },
        { "Share in a wide cell", { 40, 30, 300, 100 }, 2, kInset.width + 40 + 300 - (share + 14) + 7, -1, kInset.height + 37 },
        { "more in a short cell", { 40, 30, 300, 10 }, 1, -1, kInset.width + 40 + 300 - (more + 14) + 7,
          asFloat(kInset.height + 30 + (10 - height) / 2) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list().showButtonInImageOrGifInCellRect(c.cell, c.type);
        EXPECT_EQ(isShowing(list().shareButton()), c.shareX >= 0);
        EXPECT_EQ(isShowing(list().imageMoreButton()), c.moreX >= 0);
        if (c.shareX >= 0) {
            EXPECT_EQ(frameOf(list().shareButton()).origin, (ui::Point { asFloat(c.shareX), c.y }));
        }
        if (c.moreX >= 0) {
            EXPECT_EQ(frameOf(list().imageMoreButton()).origin, (ui::Point { asFloat(c.moreX), c.y }));
        }
        // The last subview is drawn on top, so it must be the picture button after every call, not
        // just the first.
        EXPECT_EQ(list().subviews().back(), list().imageMoreButton()) << "the picture buttons stay on top";
    }
}

TEST_F(MessagesHoverTest, NearTheShownEditPanelTheMoreButtonHides)
{
    fillConversation();
    auto panel = VMChatEditMessageViewController::create();
    list().setEditView(panel);
    list().addSubview(panel->view());
    // Whole points, so that the edges compare exactly after the window's conversions.
    const ui::Point middle = over(start("m2"));
    const ui::Point pointer { std::floor(middle.x), std::floor(middle.y) };
    // The limit lies between 2 and 3 points, and it is the same on both sides of the panel.
    for (auto [gap, hides] : { std::pair { 2.0, true }, { 3.0, false }, { -2.0, true }, { -3.0, false } }) {
        // The panel is 40 high, so placing it above the pointer takes its height off as well. For
        // a pointer at y 100, a gap of 2 puts it at 102 to 142, and a gap of -2 at 58 to 98.
        SCOPED_TRACE(gap);
        // The panel starts `gap` points below the pointer, or ends `-gap` points above it.
        const double y = gap > 0 ? pointer.y + gap : pointer.y + gap - 40;
        panel->view()->setFrame(ui::Rect(0, y, 400, 40));
        panel->view()->setHidden(false);
        // Going by way of m1 makes the list decide anew about m2 with the panel in its new place.
        moveOver("m1");
        moveTo(pointer);
        EXPECT_EQ(isShowing(list().moreButton()), !hides);
    }
    panel->view()->setHidden(true);
    moveTo(pointer);
    EXPECT_TRUE(isShowing(list().moreButton())) << "a hidden panel does not count";
}

TEST_F(MessagesHoverTest, TheProfileCardIsAskedForOncePerEntryIntoAnAvatar)
{
    fillConversation();
    // The word takes indices 0 to 4 and the separator 5, which leaves 6 for the header.
    const uint64_t header = 6; // "Today", U+2029, then Bob's header
    // This guards the fixed index: if the text before the header changes, the test stops here
    // instead of hovering over something else.
    ASSERT_TRUE(std::dynamic_pointer_cast<VMPTNewIMHeaderCell>(list().textStorage()->attributesAtIndex(header).attachment->cell));
    const ui::Rect glyph = list().rectForCharacterIndex(header);
    const ui::Point avatar { glyph.origin.x + 10, glyph.origin.y + 10 };
    moveTo(avatar);
    // The second point is still on the avatar, so the count must stay at one: moving about inside
    // it is not a new entry.
    moveTo({ avatar.x + 5, avatar.y + 5 });
    EXPECT_EQ(m_hover->profileCards, 1);
    // This point is still within the header but past the avatar's width, so leaving the avatar is
    // enough to make the next move a new entry.
    moveTo({ glyph.origin.x + VMPTNewIMHeaderCell::kAvatarSize + 20, avatar.y }) ; // the name, beside the avatar
    moveTo(avatar);
    EXPECT_EQ(m_hover->profileCards, 2);

    // The pointer leaves the avatar before the list becomes a history page. Otherwise the next
    // move would be no entry, and the count would stay at 2 for the wrong reason.
    moveOver("m2");
    list().setIsHistory(true);
    moveTo(avatar);
    EXPECT_EQ(m_hover->profileCards, 2) << "history pages open no profile card";
}

TEST_F(MessagesHoverTest, AClickReachesThePanelThenTheButtonsInOrderThenTheList)
{
    fillConversation();
    moveOver("m2");
    // The hover over m2 made only the more button certain; these calls make sure the others exist
    // before they are placed.
    list().addImageButton();
    list().addExpandButton();
    const ui::Rect spot = frameOf(list().moreButton());
    for (const std::shared_ptr<ui::View>& button : std::initializer_list<std::shared_ptr<ui::View>> {
             list().imageMoreButton(), list().shareButton(), list().expandButton() }) {
        // All four buttons lie on the same spot, so only the order in which the list asks them
        // decides which one is hit.
        button->setFrame(spot);
        button->setHidden(false);
    }
    const ui::Point point { spot.origin.x + 2, spot.origin.y + 2 };
    // hitTest expects a point in the superview's coordinates, not in the list's own.
    const ui::Point inSuperview = list().convertPointToView(point, list().superview().get());
    const std::shared_ptr<ui::View> order[] = { list().moreButton(), list().imageMoreButton(), list().shareButton(),
                                                list().expandButton() };
    // Hiding each button after its turn uncovers the next in the order; once all are hidden, the
    // list itself is hit.
    for (const auto& button : order) {
        EXPECT_EQ(list().hitTest(inSuperview), button);
        button->setHidden(true);
    }
    EXPECT_EQ(list().hitTest(inSuperview).get(), &list());

    auto panel = VMChatEditMessageViewController::create();
    list().setEditView(panel);
    list().addSubview(panel->view());
    // The panel reaches 10 points beyond the spot to the left and above, so the tested point lies
    // well inside it and on the more button at once.
    panel->view()->setFrame(ui::Rect(spot.origin.x - 10, spot.origin.y - 10, 100, 60));
    panel->view()->setHidden(false);
    list().moreButton()->setHidden(false);
    const ui::ViewRef hit = list().hitTest(inSuperview);
    ASSERT_TRUE(hit);
    // The hit may be a control inside the panel, so any descendant of its view counts as the
    // panel.
    EXPECT_TRUE(hit == panel->view() || hit->isDescendantOf(panel->view().get())) << "the panel wins over the buttons";
}

TEST_F(MessagesHoverTest, TheButtonsPressesReachThePane)
{
    fillConversation();
    // The hover decides which message the button acts on, so the pointer has to be there before
    // the click.
    moveOver("m2");
    list().moreButton()->performClick();
    ASSERT_EQ(m_hover->textMenus.size(), 1u);
    ASSERT_FALSE(m_hover->textMenus[0].empty());
    EXPECT_EQ(m_hover->textMenus[0][0].location, start("m2")) << "the message's run is selected";

    moveOver("p1");
    list().imageMoreButton()->performClick();
    ASSERT_EQ(m_hover->imageMenus.size(), 1u);
    // The message has a local path too, so this shows that the path alone does not make the list
    // use it.
    EXPECT_EQ(m_hover->imageMenus[0].first, "/previews/p1.png") << "not downloaded: the preview";
    EXPECT_EQ(m_hover->imageMenus[0].second, "p1");

    // State 0 and no encryption are what the Share button needs; the fixture already supplies the
    // connection.
    const uint64_t snippet = appendSnippet("s9", 0, false);
    moveTo(over(snippet));
    ASSERT_TRUE(isShowing(list().shareButton()));
    list().shareButton()->performClick();
    EXPECT_EQ(m_hover->shared, std::vector<std::string> { "s9" });

    const ui::Point inWindow = list().convertPointToView(over(start("m1")), nullptr);
    auto press = ui::Event::mouseEvent(ui::EventType::LeftMouseDown, inWindow, m_window->windowNumber());
    list().mouseDown(*press);
    EXPECT_EQ(m_hover->mouseDowns, 1);
    // The flag holds back the pane's notice for one press, and the list sets it again by itself.
    // The same event is sent twice, so the flag is the only difference between the two presses.
    list().setShouldDoMouseDown(false);
    list().mouseDown(*press);
    EXPECT_EQ(m_hover->mouseDowns, 1) << "a press the list did not handle";
    EXPECT_TRUE(list().shouldDoMouseDown()) << "only that one press";
}

TEST_F(MessagesHoverTest, LeavingTheListHidesTheButtonsUntilThePointerMovesAgain)
{
    fillConversation();
    // Both kinds of button are made first, so their absence after the exit is the work of
    // mouseExited.
    moveOver("p1");
    moveOver("m2");
    ASSERT_TRUE(isShowing(list().moreButton()));
    const ui::Point inWindow = list().convertPointToView(over(start("m2")), nullptr);
    list().mouseExited(*ui::Event::mouseEvent(ui::EventType::MouseExited, inWindow, m_window->windowNumber()));
    EXPECT_FALSE(isShowing(list().moreButton()));
    EXPECT_FALSE(isShowing(list().imageMoreButton()));

    // This call has no event and so no position of its own. The list has to remember that the
    // pointer left, or the buttons would come back over the old place.
    list().mouseMovedInTextView(); // the list scrolled under a pointer that is elsewhere
    EXPECT_FALSE(isShowing(list().moreButton()));
    moveOver("m2");
    EXPECT_TRUE(isShowing(list().moreButton()));
}

TEST_F(MessagesHoverTest, ACellUnderThePointerTakesTheHoverUntilThePointerLeavesIt)
{
    fillConversation();
    auto file = message("f1", kBob, at(300), 10);
    // The name is set before the message is added, as the list builds the file's cell from it
    // then.
    file->m_fileName = "notes.pdf";
    list().addMessage(file);
    const uint64_t index = start("f1");
    auto cell = std::dynamic_pointer_cast<VMPTBaseTextAttachmentCell>(
        list().textStorage()->attributesAtIndex(index).attachment->cell);
    ASSERT_TRUE(cell);
    moveTo(over(index));
    // The list remembers the cell under the pointer, and the cell keeps a hover flag of its own.
    // Both must change together, on entering here and on leaving below, or a cell would stay lit.
    EXPECT_EQ(list().lastMouseInAttachment(), cell);
    EXPECT_TRUE(cell->isHovered());
    moveOver("m2");
    EXPECT_FALSE(list().lastMouseInAttachment());
    EXPECT_FALSE(cell->isHovered());
}

} // namespace
} // namespace ptui::test
