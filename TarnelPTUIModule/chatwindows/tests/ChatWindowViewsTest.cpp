// The chat windows' small views: the notify bar's texts, links and file
// names, the input area's reasons, and the history background.
#include "ChatWindowTestSupport.h"

#include <array>
#include <cmath>
#include <functional>

#include "VCommonUI/VPBundleHelper.h"
#include "business/IVelaMessenger.h"
#include "VCommonUI/VMPTTokenCells.h"
#include "chatwindows/VMChatBackgroundViews.h"
#include "chatwindows/VMChatCreateGroupWindowViews.h"
#include "chatwindows/VMChatHistoryBackgroundView.h"
#include "chatwindows/VMChatInviteTextView.h"
#include "chatwindows/VMNoneTitleBarWindow.h"
#include "chatwindows/VMChatNotifyView.h"
#include "chatwindows/VMChatTrackingAreaView.h"
#include "chatwindows/VMChatWindowLeftDownView.h"
#include "core/PTManagers.h"
#include "settings/VMSettingWindowController.h"
#include "signin/VPLoginWindowController.h"
#include "ui/BezierPath.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "ui/LayoutManager.h"
#include "ui/TextStorage.h"
#include "ui/View.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

namespace ptui::test {
namespace {

// The settings window as far as it is opened: the tabs asked for.
class ViewsTestSettingWindow final : public VMSettingWindowController {
public:
    // The shared_ptr takes ownership before init() runs, so the object is released even if init()
    // throws.
    static std::shared_ptr<ViewsTestSettingWindow> make()
    {
        std::shared_ptr<ViewsTestSettingWindow> made(new ViewsTestSettingWindow());
        made->init();
        return made;
    }
    // Stays empty so that no settings window appears during a test; the requested tab indexes in
    // `tabs` are the only trace.
    void showSettings() override { }
    void openToolbarItemIndex(int index) override { tabs.push_back(index); }
    std::vector<int> tabs;
};

// Counts the calls, so a test can tell one deferred call from none or from several.
class ViewsTestHistoryDelegate final : public VMChatHistoryBackgroundViewDelegate {
public:
    void adjustLocation() override { ++adjusted; }
    int adjusted { 0 };
};

// What a view draws itself: its filled rectangles with their grey or RGB
// levels out of 255, and its texts.
struct ViewsTestDrawing {
    // Levels are whole numbers, so the defaulted equality compares colours without floating-point
    // noise; the rectangles are still compared as they are.
    struct Fill {
        ui::Rect rect;
        std::array<long, 3> rgb;
        bool operator==(const Fill&) const = default;
    };
    std::vector<Fill> fills;
    std::vector<std::string> texts;
    // The lower edge of each stroked path's bounds; for a horizontal rule that is the height at
    // which it lies.
    std::vector<double> ruleYs;
};

// Lets the view draw into a recording context and sorts the operations by kind. Order is kept
// within fills, texts and rules, but not between them, so a test can't tell from the result
// whether a text was drawn before or after a band. Fills without a colour and other kinds of
// operation are passed over.
ViewsTestDrawing drawingOf(ui::View& view)
{
    ui::GraphicsContext context;
    view.drawSelfInContext(context);
    ViewsTestDrawing drawn;
    // Rounds to the nearest level, so a component of 0.85 gives 216.75 and counts as 217.
    auto level = [](double component) { return std::lround(component * 255); };
    for (const auto& op : context.operations()) {
        if (op.kind == ui::DrawOperation::Kind::FillRect && op.color)
            drawn.fills.push_back({ op.rect, { level(op.color->redComponent()), level(op.color->greenComponent()),
                                               level(op.color->blueComponent()) } });
        else if (op.kind == ui::DrawOperation::Kind::DrawText)
            drawn.texts.push_back(op.text);
        else if (op.kind == ui::DrawOperation::Kind::StrokePath && op.path)
            drawn.ruleYs.push_back(op.path->bounds().origin.y);
    }
    return drawn;
}

class ChatWindowViewsTest : public ChatWindowTest {
protected:
    void TearDown() override
    {
        // The workspace is shared by all tests, and an opener set by a test may hold references to
        // that test's locals. It has to go before the next test can open anything.
        ui::Workspace::sharedWorkspace()->setOpener({});
        ChatWindowTest::TearDown();
    }
    // A window hosting the view, so that clicks reach it through hit-testing.
    ui::WindowRef host(const ui::ViewRef& view)
    {
        // The window is as large as the view, so a view with its origin at zero fills the content.
        // The caller has to keep the returned reference for as long as it sends events.
        auto made = ui::Window::create(ui::Rect(0, 0, view->frame().size.width, view->frame().size.height), 0);
        made->contentView()->addSubview(view);
        return made;
    }
    // The middle of the characters, in the view's coordinates.
    static ui::Point pointOfCharacters(VMChatNotifyView& bar, base::Range characters)
    {
        // The glyph rectangle is only meaningful once the container has been laid out, so layout
        // is forced before the box is asked for.
        auto layout = bar.layoutManager();
        layout->ensureLayoutForTextContainer(bar.textContainer().get());
        const ui::Rect box = layout->boundingRectForGlyphRange(layout->glyphRangeForCharacterRange(characters),
                                                               bar.textContainer().get());
        const double containerHeight = bar.textContainer()->containerSize().height;
        // The box is relative to the text container, so the bar's own placement is added: offset()
        // sideways, and upwards half of the spare height less 2. In a bar 42 high with a container
        // 30 high that adds (42 - 30) / 2 - 2 = 4. If the bar places its text differently, this
        // sum must change with it, or clicks land beside the words.
        return { box.origin.x + box.size.width / 2 + bar.offset(),
                 box.origin.y + box.size.height / 2 + (bar.bounds().size.height - containerHeight) / 2 - 2 };
    }
};

// With 3 as the argument, a long name keeps four characters at the front and four before the
// extension: "abcdefghijklmnop.pdf" becomes "abcd", three dots and "mnop.pdf". A name without an
// extension is cut the same way. In the emoji case the fourth UTF-16 unit would be the first half
// of a pair, so the front keeps only "abc".
TEST_F(ChatWindowViewsTest, AFileNameIsShortenedAroundItsMiddleAndQuoted)
{
    auto bar = VMChatNotifyView::create(ui::Rect(0, 0, 400, 36));
    const struct Case {
        std::string name;
        // nullopt means that there is nothing to shorten, which covers both a name that is short
        // enough and an empty one.
        std::optional<std::string> shortened;
    } cases[] = {
        { "abcdefghijklmnop.pdf", "\"abcd...mnop.pdf\"" },
        { "abcdefg.pdf", std::nullopt },
        { "abcdefghijklmnop", "\"abcd...mnop\"" },
        { "", std::nullopt },
        // A cut never falls inside a surrogate pair: the pair goes whole.
        { "abc\xF0\x9F\x98\x80" "defghijklmn.txt", "\"abc...klmn.txt\"" },
    };
    for (const auto& c : cases) {
        bar->setFileName(c.name);
        EXPECT_EQ(bar->getTruncatingNameString(3), c.shortened) << c.name;
    }
}

// One bar goes through all the cases, so each setNotifyInfo() must also undo what the one before
// left: type 10 follows type 14 and has to lose the close button and return to the narrow offset.
TEST_F(ChatWindowViewsTest, NoticeTextsByTypeWithTheirCloseButton)
{
    auto bar = VMChatNotifyView::create(ui::Rect(0, 0, 600, 36));
    const struct Case {
        uint64_t type;
        std::string name;
        std::string text;
        bool closes;
    } cases[] = {
        { 14, "Ann", "To decrypt the messages, Ann must be online and a decryption key must be available.", true },
        { 14, "", "To decrypt the messages, at least one group member must be online and a decryption key must be available.", true },
        { 10, "", "Connecting...", false },
        { 2, "a.png", "\xEF\xBF\xBC\"a.png\" failed to send", false }, // the icon, then the text
        { 0, "plain words", "plain words", false },
    };
    for (const auto& c : cases) {
        // The name is set first because the text is compared right after setNotifyInfo(), with no
        // later call that could put the name in.
        bar->setFileName(c.name);
        bar->setNotifyInfo(c.type);
        EXPECT_EQ(bar->content()->string(), c.text) << c.type;
        EXPECT_EQ(bar->isShowButton(), c.closes) << c.type;
        // The text starts at 30 when a close button stands before it and at 10 otherwise.
        EXPECT_EQ(bar->offset(), c.closes ? 30 : 10) << c.type;
    }
}

TEST_F(ChatWindowViewsTest, TheLearnMoreWordsOpenTheHelpArticleAndOtherWordsNothing)
{
    // A retention has to be known before the notice is built; the next test sets none and gets a
    // notice without words.
    messenger().setRetention(std::array<int64_t, 3> { 0, 0, 7 });
    std::vector<std::string> opened;
    // Records the target and returns true, so the test sees what would be opened. The lambda
    // refers to the local `opened`, which is why TearDown() removes it.
    ui::Workspace::sharedWorkspace()->setOpener([&](const ui::OpenRequest& request) {
        opened.push_back(request.target);
        return true;
    });
    auto bar = VMChatNotifyView::create(ui::Rect(0, 0, 800, 42));
    auto window = host(bar);
    bar->setNotifyInfo(VMChatNotifyView::kRetention);
    const std::string text = bar->content()->string();
    const std::string learnMore = VPBundleHelper::localizedString("LN_Msg_Learn_More_33477");
    // Searches from the end, so the same words earlier in the notice would not be taken for the
    // link.
    const size_t at = text.rfind(learnMore);
    ASSERT_NE(at, std::string::npos);
    // The search gives a byte offset in UTF-8, while layout ranges count UTF-16 units. An icon
    // character takes three bytes but one unit, so with one icon in front byte 103 is unit 101;
    // without the conversion the click would land to the right of the link.
    const base::Range link { base::utf16OffsetFromUtf8(text, at), base::utf16Length(learnMore) };

    // Events carry window coordinates, so the point is converted from the view first. The event is
    // handed to the bar's mouseDown() directly, and the bar decides from the position alone what
    // was hit.
    auto click = [&](ui::Point inView) {
        const ui::Point inWindow = bar->convertPointToView(inView, nullptr);
        bar->mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, inWindow, window->windowNumber()));
    };
    // A single character near the start of the notice, well before the link.
    click(pointOfCharacters(*bar, { 3, 1 }));
    EXPECT_TRUE(opened.empty());
    click(pointOfCharacters(*bar, link));
    // Stops here when nothing was opened, as the next line reads the first entry.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].ends_with("/knowledge/articles/115005516426")) << opened[0];
}

// No retention is set here, so there is no time to put into the sentence. The length counts UTF-16
// units, and the icon is exactly one.
TEST_F(ChatWindowViewsTest, ARetentionNoticeWithoutATimeKeepsOnlyItsIcon)
{
    auto bar = VMChatNotifyView::create(ui::Rect(0, 0, 600, 42));
    bar->setNotifyInfo(VMChatNotifyView::kRetentionWithSettings);
    EXPECT_EQ(bar->content()->length(), 1u);
}

// Hiding depends on the status and not on the text: statuses 0 and 3 hide the view, while status 4
// without a name leaves it shown with an empty string. A long name is cut to 20 characters in all,
// 17 letters and three dots, and the blocked notice uses the cut name in both places.
TEST_F(ChatWindowViewsTest, TheInputAreaSaysWhyTheUserCannotType)
{
    const std::string longName = "Abcdefghijklmnopqrstuvwxy"; // 25 characters
    const std::string cut = "Abcdefghijklmnopq...";
    const struct Case {
        uint64_t status;
        std::string name;
        std::string text; // empty: hidden
    } cases[] = {
        { 7, longName, "You have already blocked " + cut + " and cannot send or receive messages from that person. You can unblock " + cut + " from Settings" },
        { 4, "Ann", "Waiting for Ann to get online..." },
        { 4, "", "" },
        { 6, "", "You cannot chat with a Vela Room." },
        { 3, "", "" },
        { 0, "", "" },
    };
    for (const auto& c : cases) {
        // Each case gets a new area, so neither name nor status carries over from the case before.
        auto area = VMChatWindowLeftDownView::create(ui::Rect(0, 0, 500, 120));
        area->setName(c.name);
        area->setStatus(c.status);
        SCOPED_TRACE(c.status);
        if (c.status == 0 || c.status == 3) {
            EXPECT_TRUE(area->textView()->isHidden());
        } else {
            EXPECT_FALSE(area->textView()->isHidden());
            EXPECT_EQ(area->textView()->textStorage()->string(), c.text);
        }
        // The area keeps the shortened name, so name() doesn't give back the 25 characters passed
        // to setName().
        if (c.status == 7) {
            EXPECT_EQ(area->name(), cut);
        }
    }
}

TEST_F(ChatWindowViewsTest, ClickingSettingsInTheBlockedNoticeOpensTheBlockedTabOnly)
{
    auto area = VMChatWindowLeftDownView::create(ui::Rect(0, 0, 500, 120));
    auto window = host(area);
    area->setName("Ann");
    area->setStatus(VMChatWindowLeftDownView::kBlockedStatus);
    // The rectangle is read after the status is set, since it belongs to the words of the blocked
    // notice. Both sides must be positive, or its middle would be no point inside it.
    const ui::Rect action = area->actionRect();
    ASSERT_GT(action.size.width, 0);
    ASSERT_GT(action.size.height, 0);
    auto login = ptmanagers::loginController();
    ASSERT_TRUE(login);
    // The login controller is reached through a global accessor and may still hold a settings
    // window from elsewhere. That one is dropped before the recording window takes its place.
    login->destroySettingWindow();
    auto settings = ViewsTestSettingWindow::make();
    login->setSettingWindowController(settings);
    auto click = [&](ui::Point inView) {
        area->mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, area->convertPointToView(inView, nullptr),
                                               window->windowNumber()));
    };
    // A point near the corner that must lie outside the action words; it shows that the rest of
    // the area does not react.
    click({ 5, 5 });
    EXPECT_TRUE(settings->tabs.empty());
    click({ action.origin.x + action.size.width / 2, action.origin.y + action.size.height / 2 });
    // Comparing the whole vector checks the tab and also that one click asks for it once.
    EXPECT_EQ(settings->tabs, std::vector<int> { VMChatWindowLeftDownView::kBlockedSettingsTab });
    // Takes the recording window out again, so that later tests don't meet it in the login
    // controller.
    login->destroySettingWindow();
}

// The delegate is not called from inside setFrame(); the call arrives once the test clock moves
// on. Code that needs the adjusted location right after a resize therefore still sees the old one.
TEST_F(ChatWindowViewsTest, TheHistoryBackgroundAsksItsDelegateAfterAFrameChangeNotAtOnce)
{
    auto background = VMChatHistoryBackgroundView::create(ui::Rect(0, 0, 300, 200));
    auto delegate = std::make_shared<ViewsTestHistoryDelegate>();
    background->setDelegate(delegate);
    background->setFrame(ui::Rect(0, 0, 320, 200));
    EXPECT_EQ(delegate->adjusted, 0);
    advance(0.01);
    EXPECT_EQ(delegate->adjusted, 1);
}

// Status 3 shares the hidden text with 0 and the grey level 248 with 6, so neither property can be
// derived from the other.
TEST_F(ChatWindowViewsTest, StatusThreeHidesTheReasonLikeZeroButFillsGrey)
{
    const struct Case {
        uint64_t status;
        long grey;
        bool textShown;
    } cases[] = { { 0, 255, false }, { 3, 248, false }, { 6, 248, true } };
    for (const auto& c : cases) {
        auto area = VMChatWindowLeftDownView::create(ui::Rect(0, 0, 500, 120));
        area->setStatus(c.status);
        const auto drawn = drawingOf(*area);
        ASSERT_FALSE(drawn.fills.empty()) << c.status;
        // The first fill is the background, as later ones are painted over it. The parentheses
        // keep the commas inside the braces from splitting the macro's arguments.
        EXPECT_EQ(drawn.fills.front().rgb, (std::array<long, 3> { c.grey, c.grey, c.grey })) << c.status;
        EXPECT_EQ(!area->textView()->isHidden(), c.textShown) << c.status;
    }
}

// The invitee field with "ab", a token for Ann, "cd" and a token for Bob,
// in a window of its own.
class ChatWindowInviteFieldTest : public ChatWindowViewsTest {
protected:
    // Leaves six characters: "a" and "b" at 0 and 1, Ann at 2, "c" and "d" at 3 and 4, Bob at 5.
    // The tests below rely on these indexes.
    void SetUp() override
    {
        ChatWindowViewsTest::SetUp();
        field = VMChatInviteTextView::create(ui::Rect(0, 0, 400, 34));
        window = ui::Window::create(ui::Rect(0, 0, 400, 34), ui::WindowStyle::Titled);
        window->contentView()->addSubview(field);
        field->insertText("ab");
        insertToken("Ann", "ann@x");
        // Puts the caret behind Ann's token, so that "cd" is typed after it wherever the
        // replacement left the selection.
        field->setSelectedRange({ field->textStorage()->length(), 0 });
        field->insertText("cd");
        insertToken("Bob", "bob@x");
        // The window becomes key before the field gets focus, because the tokens and the painted
        // selection depend on both.
        window->makeKeyAndOrderFront();
        ASSERT_TRUE(window->makeFirstResponder(field));
    }
    void TearDown() override
    {
        // The window is closed and released before the field and before the base class takes its
        // own state down.
        window->close();
        window.reset();
        field.reset();
        ChatWindowViewsTest::TearDown();
    }
    // An empty range at the end makes the replacement an insertion. A failing ASSERT leaves only
    // this helper, so SetUp() would carry on without the token.
    void insertToken(const std::string& name, const std::string& jid)
    {
        const uint64_t end = field->textStorage()->length();
        ASSERT_TRUE(field->replaceRangeWithInvitee({ end, 0 },
                                                   base::Dictionary { { "name", base::Value(name) }, { "jid", base::Value(jid) } }));
    }
    // Gives -1 for plain characters, so a missing token fails the comparison instead of
    // dereferencing null.
    int styleAt(uint64_t index)
    {
        auto cell = field->inviteCellAtIndex(index);
        return cell ? cell->style() : -1;
    }
    // The painted background of a character as a grey level, or the blue's red level; -1 when none.
    long paintedAt(uint64_t index)
    {
        auto color = field->temporaryBackgroundAtIndex(index);
        return color ? std::lround(color->redComponent() * 255) : -1;
    }

    std::shared_ptr<VMChatInviteTextView> field;
    ui::WindowRef window;
};

// Each token takes one character, however long the name is, so two letters, a token, two letters
// and a token make a length of 6.
TEST_F(ChatWindowInviteFieldTest, PickedContactsBecomeTokensWithTheirNameAndJID)
{
    ASSERT_EQ(field->textStorage()->length(), 6u);
    ASSERT_TRUE(field->inviteCellAtIndex(2));
    ASSERT_TRUE(field->inviteCellAtIndex(5));
    EXPECT_EQ(field->inviteCellAtIndex(2)->name(), "Ann");
    EXPECT_EQ(field->inviteCellAtIndex(5)->jid(), "bob@x");
    EXPECT_FALSE(field->inviteCellAtIndex(0));
    // A range no longer in the text is left alone.
    EXPECT_FALSE(field->replaceRangeWithInvitee({ 5, 4 }, base::Dictionary {}));
    // kNotFound is no position in the text, not even for an empty range. The range { 5, 4 } before
    // it starts inside but would end at 9, past the length of 6.
    EXPECT_FALSE(field->replaceRangeWithInvitee({ base::kNotFound, 0 }, base::Dictionary {}));
    EXPECT_EQ(field->textStorage()->length(), 6u);
}

// Three states follow from two conditions. With focus in the key window, selected tokens and
// letters are blue; in a window that is not key, all tokens change style and the selected letters
// turn grey; without focus, nothing is marked.
TEST_F(ChatWindowInviteFieldTest, TheSelectionIsPaintedBlueWithFocusAndGreyInABackgroundWindow)
{
    // With the platform's colour on as well, the selection would be painted twice, and its colour
    // could not follow the window's state.
    EXPECT_FALSE(field->selectedTextAttributes().backgroundColor) << "the platform's selection colour is off";
    field->setSelectedRange({ 1, 3 }); // "b", Ann, "c"
    EXPECT_EQ(styleAt(2), VMChatInviteCell::Selected);
    EXPECT_EQ(styleAt(5), VMChatInviteCell::Normal);
    EXPECT_EQ(paintedAt(1), 175);
    EXPECT_EQ(paintedAt(3), 175);
    EXPECT_EQ(paintedAt(0), -1);

    auto other = ui::Window::create(ui::Rect(0, 0, 100, 100), ui::WindowStyle::Titled);
    // Making another window key takes that state from the first one without touching the field's
    // focus or selection.
    other->makeKeyAndOrderFront();
    ASSERT_FALSE(window->isKeyWindow());
    EXPECT_EQ(styleAt(2), VMChatInviteCell::WindowNotKey);
    // Bob lies outside the selection and still changes, as this style tells about the window and
    // not about the selection.
    EXPECT_EQ(styleAt(5), VMChatInviteCell::WindowNotKey);
    EXPECT_EQ(paintedAt(1), std::lround(0.85 * 255));

    // Focus is not set again: the field stayed first responder, so becoming key alone must bring
    // back both styles and the blue.
    window->makeKeyWindow();
    other->close();
    EXPECT_EQ(styleAt(2), VMChatInviteCell::Selected);
    EXPECT_EQ(styleAt(5), VMChatInviteCell::Normal);
    EXPECT_EQ(paintedAt(1), 175);

    // The window stays key here, so only the lost focus can clear the marks.
    ASSERT_TRUE(window->makeFirstResponder(nullptr));
    EXPECT_EQ(styleAt(2), VMChatInviteCell::Normal);
    EXPECT_EQ(paintedAt(1), -1);
}

TEST_F(ChatWindowViewsTest, ColumnBackgroundsDrawTheirBandsTitlesAndRules)
{
    using Fill = ViewsTestDrawing::Fill;
    // The expected bands are stacked down from the top edge, with y counted from the bottom. In
    // group mode a column 400 high has 48 at 352, 34 at 318 and 36 at 282, plus 40 at the bottom.
    // New-chat mode has no top band, so the 34 start at 366 and the 36 at 330.
    const std::array<long, 3> grey248 { 248, 248, 248 }, grey220 { 220, 220, 220 }, white { 255, 255, 255 },
        warning { 255, 235, 150 };
    // Both columns serve two cases each, so that the second case also shows that switching the
    // mode drops the bands or title of the first.
    auto left = VMChatCreateGroupWindowLeftView::create(ui::Rect(0, 0, 300, 400));
    auto members = VMChatCreateGroupWindowGroupView::create(ui::Rect(0, 0, 200, 400));
    const struct Case {
        std::string name;
        ui::ViewRef view;
        // Runs right before the drawing. As the cases share their views, setting the mode while
        // the table is built would leave every case with the last one.
        std::function<void()> before;
        std::vector<Fill> fills;
        std::vector<std::string> texts;
        // Rules lie on half points, such as 39.5, so that a line one point wide fills one row
        // instead of touching two.
        std::vector<double> rules;
    } cases[] = {
        { "member list", VMChatRightListView::create(ui::Rect(0, 0, 160, 300)), nullptr,
          { { ui::Rect(0, 0, 160, 300), grey248 } }, { "Group Members" }, { 264.5 } },
        { "invitee area", VMChatInviteBackgroundView::create(ui::Rect(0, 0, 500, 50)), nullptr,
          { { ui::Rect(0, 0, 500, 50), white } }, {}, { 10.5 } },
        { "search results", VMChatSearchBackView::create(ui::Rect(0, 0, 200, 100)), nullptr,
          { { ui::Rect(0, 0, 200, 100), white } }, {}, {} },
        { "create window", VMChatCreateGroupWindowContentView::create(ui::Rect(0, 0, 200, 100)), nullptr,
          { { ui::Rect(0, 0, 200, 100), white } }, {}, {} },
        { "left column, group mode", left, [&] { left->setGroupType(0); },
          { { ui::Rect(0, 352, 300, 48), grey248 }, { ui::Rect(0, 318, 300, 34), grey220 },
            { ui::Rect(0, 282, 300, 36), warning }, { ui::Rect(0, 0, 300, 40), grey248 } },
          { "You have reached the Maximum number of group members" }, { 39.5 } },
        { "left column, new-chat mode", left, [&] { left->setGroupType(1); },
          { { ui::Rect(0, 366, 300, 34), grey220 }, { ui::Rect(0, 330, 300, 36), warning } },
          { "You have reached the Maximum number of group members." }, { 39.5 } },
        { "member column, group mode", members, [&] { members->setGroupType(0); },
          { { ui::Rect(0, 0, 200, 400), grey248 } }, { "Group Members" }, { 372.5 } },
        { "member column, new-chat mode", members, [&] { members->setGroupType(1); },
          { { ui::Rect(0, 0, 200, 400), grey248 } }, { "Invited" }, { 372.5 } },
    };
    for (const auto& c : cases) {
        if (c.before)
            c.before();
        const auto drawn = drawingOf(*c.view);
        EXPECT_EQ(drawn.fills, c.fills) << c.name;
        EXPECT_EQ(drawn.texts, c.texts) << c.name;
        EXPECT_EQ(drawn.ruleYs, c.rules) << c.name;
    }
}

// The plain borderless window is the control: it refuses the keyboard, so the result for the other
// one comes from its class and not from its style.
TEST_F(ChatWindowViewsTest, AWindowWithoutTitleBarStillTakesTheKeyboard)
{
    auto plain = ui::Window::create(ui::Rect(0, 0, 100, 100), ui::WindowStyle::Borderless);
    auto untitled = VMNoneTitleBarWindow::create(ui::Rect(0, 0, 100, 100), ui::WindowStyle::Borderless);
    EXPECT_FALSE(plain->canBecomeKeyWindow());
    EXPECT_TRUE(untitled->canBecomeKeyWindow());
}

} // namespace
} // namespace ptui::test
