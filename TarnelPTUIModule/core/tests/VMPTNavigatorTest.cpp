// The main window's navigator: the buttons each style shows, their layout
// across the window, the badges and captions they draw, and the page that
// comes back when the window opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VMProductBuildMgr.h"
#include "base/UserDefaults.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "core/VMPTNavigatorController.h"
#include "core/VMPTNavigatorHelper.h"
#include "core/VMPTNavigatorItemView.h"
#include "core/navigator/VMPTNavigatorSelectionView.h"
#include "core/navigator/VMPTNavigatorView.h"
#include "core/VPLoader.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ptui/test/MainWindowTestSupport.h"
#include "ptui/test/PreMeetingTest.h"
#include "sim/SimMessenger.h"
#include "ui/GraphicsContext.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

using NavItem = VMPTNavigatorItemView;

// The navigator of a window of the test's own, beside the main window the
// sign-in controller made, whose pages it turns.
class VMPTNavigatorTest : public mainwindow::test::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The main window has to be open first, because the controller made below turns its pages.
        open();
        // The width of 600 is the basis of the positions expected in the layout test.
        window = ui::Window::create(ui::Rect(0, 0, 600, 200), ui::WindowStyle::Titled);
        selection = VMPTNavigatorSelectionView::create(ui::Rect(0, 0, 600, 64));
        window->contentView()->addSubview(selection);
        controller = VMPTNavigatorController::create(VMPTNavigatorView::create(), selection);
    }
    void TearDown() override
    {
        // The controller goes first, while the main window whose pages it turns still exists.
        controller.reset();
        // Edition and softphone flag are static and would carry over into later tests, so both
        // return to their defaults here.
        VMProductBuildMgr::setEdition("base");
        VMProductBuildMgr::setCorvaneInstalled(false);
        MainWindowTest::TearDown();
    }

    std::shared_ptr<NavItem> item(int32_t type) { return selection->getViewByType(type); }
    // Positions come in the order of viewsArray() and leave hidden buttons out, so they match
    // visibleTypes() index by index.
    std::vector<double> visibleXs()
    {
        std::vector<double> xs;
        for (const auto& each : selection->viewsArray())
            if (!each->isItemHidden())
                xs.push_back(each->frame().origin.x);
        return xs;
    }
    std::vector<int32_t> visibleTypes()
    {
        std::vector<int32_t> types;
        for (const auto& each : selection->viewsArray())
            if (!each->isItemHidden())
                types.push_back(each->itemType());
        return types;
    }
    // Draws the item into a context that records operations, so colours, paths and texts can be
    // checked without reading pixels.
    static std::vector<ui::DrawOperation> drawingOf(NavItem& view)
    {
        ui::GraphicsContext context;
        view.drawSelfInContext(context);
        return context.operations();
    }
    // Returns the first operation of that kind, or null if there is none. The pointer leads into
    // the caller's list, which therefore has to be kept in a variable while the result is used.
    static const ui::DrawOperation* find(const std::vector<ui::DrawOperation>& operations, ui::DrawOperation::Kind kind)
    {
        for (const auto& operation : operations)
            if (operation.kind == kind)
                return &operation;
        return nullptr;
    }
    // Scales the components from 0..1 to 0..255, so that a test can state colours as whole
    // numbers.
    static std::vector<double> rgb(const ui::ColorRef& color)
    {
        return { color->redComponent() * 255, color->greenComponent() * 255, color->blueComponent() * 255 };
    }

    ui::WindowRef window;
    std::shared_ptr<VMPTNavigatorSelectionView> selection;
    std::shared_ptr<VMPTNavigatorController> controller;
};

TEST_F(VMPTNavigatorTest, ButtonsAreLaidOutAcrossTheWindowWithTheMarginOfTheirCount)
{
    ASSERT_EQ(window->frame().size.width, 600);
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::HasVelaIM, true);
    controller->adjustToVelausStyle();
    EXPECT_EQ(visibleTypes(), (std::vector<int32_t> { NavItem::kHome, NavItem::kMeetings, NavItem::kContacts, NavItem::kChats }));
    // Four buttons get a margin of 20. With buttons 80 wide the step is (600 - 2 * 20 - 80) / 3 =
    // 160, which gives 20, 180, 340 and 500, and the last one ends at 580, again 20 from the edge.
    EXPECT_EQ(visibleXs(), (std::vector<double> { 20, 180, 340, 500 }));
    EXPECT_EQ(item(NavItem::kChats)->frame().origin.x + item(NavItem::kChats)->frame().size.width, 580);

    controller->adjustToContactsOnlyStyle();
    // Three buttons get a wider margin of 60, and the step becomes (600 - 2 * 60 - 80) / 2 = 200.
    EXPECT_EQ(visibleXs(), (std::vector<double> { 60, 260, 460 }));

    // The new answer takes effect when a style is applied again, so the style call has to follow
    // it.
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::HasVelaIM, false);
    controller->adjustToVelausStyle();
    EXPECT_EQ(visibleTypes(), (std::vector<int32_t> { NavItem::kHome, NavItem::kMeetings })) << "no messenger: no Contacts, Chats";
}

TEST_F(VMPTNavigatorTest, WithTheSoftphoneInstalledOneButtonIsNotLaidOut)
{
    VMProductBuildMgr::setCorvaneInstalled(true);
    // One visible button is the special case: a step between buttons needs at least two of them.
    for (const auto& each : selection->viewsArray())
        each->setItemHidden(each->itemType() != NavItem::kHome);
    // An x of 5 matches neither margin of the layout test, so a layout that moved the button would
    // be noticed.
    item(NavItem::kHome)->setFrame(ui::Rect(5, 5, 80, 64));
    selection->relayoutItemViews();
    EXPECT_EQ(item(NavItem::kHome)->frame().origin.x, 5);
}

TEST_F(VMPTNavigatorTest, StylesShowPhoneAndCaptionTheIMButton)
{
    // The three styles are applied one after the other to the same buttons, so each has to hide
    // what the one before it showed, such as Phone before the last style.
    controller->adjustToKWMStyle();
    EXPECT_EQ(visibleTypes(), (std::vector<int32_t> { NavItem::kHome, NavItem::kMeetings, NavItem::kPhone })) << "whatever SIP says";
    controller->adjustToLarkspanStyle();
    // The list follows the order of the buttons in the view, which places IM before Contacts.
    EXPECT_EQ(visibleTypes(), (std::vector<int32_t> { NavItem::kHome, NavItem::kMeetings, NavItem::kPhone, NavItem::kIM, NavItem::kContacts }));
    controller->adjustToIMStyle(true);
    EXPECT_EQ(visibleTypes(), (std::vector<int32_t> { NavItem::kHome, NavItem::kMeetings, NavItem::kIM })) << "SIP is off";
    // The caption is set by the style and not fixed in the button, so the text for a screen reader
    // has to follow it.
    EXPECT_EQ(item(NavItem::kIM)->infoText(), "Google IM");
    EXPECT_EQ(item(NavItem::kIM)->accessibilityDescription(), "Google IM") << "a screen reader says the caption";
    EXPECT_EQ(item(NavItem::kIM)->accessibilityRole(), "AXButton");
}

TEST_F(VMPTNavigatorTest, TheStoredPageComesBackOnlyWhileItsButtonIsVisible)
{
    // The page is stored per account, under the account's ID with "tab" added. The ID therefore
    // has to be set before the style call reads the value under me@xtab.
    ptApp().messenger().setMyself("me@x");
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::HasVelaIM, true);
    base::UserDefaults::standardUserDefaults()->setObject(base::Value(int64_t { 3 }), "me@xtab");
    // Applying a style is what reads the stored page and selects its button, so the value is
    // written first.
    controller->adjustToVelausStyle();
    EXPECT_TRUE(item(NavItem::kContacts)->isItemSelected()) << "page 3 is Contacts, not IM";
    // The main window has to turn along with the button; a selected button over another page would
    // mislead the user.
    EXPECT_EQ(main().selectedTabIdentifier(), VPMainWindowController::kTabContact);

    // Page 5 belongs to Phone, which this style hides.
    base::UserDefaults::standardUserDefaults()->setObject(base::Value(int64_t { 5 }), "me@xtab");
    controller->adjustToVelausStyle();
    EXPECT_TRUE(item(NavItem::kHome)->isItemSelected()) << "Phone is hidden: the first visible button";
    // The main window remembers the page it turned to; page 5 again.
    base::UserDefaults::standardUserDefaults()->setObject(base::Value(int64_t { 5 }), "me@xtab");
    // The same stored 5 now finds its button, because this style shows Phone.
    controller->adjustToKWMStyle();
    EXPECT_TRUE(item(NavItem::kPhone)->isItemSelected());
    EXPECT_EQ(main().selectedTabIdentifier(), VPMainWindowController::kTabSIP);
}

TEST_F(VMPTNavigatorTest, SelectingNeverChangesAHiddenButtonsFlag)
{
    // This style shows Home, Meetings and Phone, so Chats is hidden when its flag is set by hand
    // below.
    controller->adjustToKWMStyle();
    item(NavItem::kChats)->setItemSelected(true);
    // Selecting Meetings clears the flag of the visible buttons beside it. Chats is passed over,
    // so a hidden button may stay flagged, and its flag alone does not tell which page is open.
    selection->setItemSelected(item(NavItem::kMeetings));
    EXPECT_TRUE(item(NavItem::kMeetings)->isItemSelected());
    EXPECT_FALSE(item(NavItem::kHome)->isItemSelected());
    EXPECT_TRUE(item(NavItem::kChats)->isItemSelected()) << "hidden: kept";
}

TEST_F(VMPTNavigatorTest, BadgesShowTheCountUpTo99AndDrawARedRoundedRectangle)
{
    // Two digits are the most a badge shows: 99 is the last plain number, and 100 becomes 99+.
    EXPECT_EQ(NavItem::badgeText(100), "99+");
    EXPECT_EQ(NavItem::badgeText(7), "7");
    NavItem& chats = *item(NavItem::kChats);
    // The filled path is the badge's background, so its absence means no badge. A negative count
    // is treated like 0 and not printed.
    for (int64_t count : { 0, -3 }) {
        controller->selectionView()->setChatsViewUnreadMessage(count, true);
        const auto drawing = drawingOf(chats);
        EXPECT_EQ(find(drawing, ui::DrawOperation::Kind::FillPath), nullptr) << count;
    }
    controller->selectionView()->setChatsViewUnreadMessage(7, true);
    // The list is kept in a variable because the two pointers found below lead into it.
    const auto drawing = drawingOf(chats);
    const auto* fill = find(drawing, ui::DrawOperation::Kind::FillPath);
    const auto* stroke = find(drawing, ui::DrawOperation::Kind::StrokePath);
    ASSERT_NE(fill, nullptr);
    ASSERT_NE(stroke, nullptr);
    // A one-digit badge is 18 wide and 14 high.
    EXPECT_EQ(fill->path->bounds().size.width, 18);
    EXPECT_EQ(fill->path->bounds().size.height, 14);
    EXPECT_EQ(rgb(fill->color), (std::vector<double> { 230, 78, 78 }));
    EXPECT_EQ(rgb(stroke->color), (std::vector<double> { 43, 42, 61 }));
    EXPECT_EQ(stroke->lineWidth, 1);
}

TEST_F(VMPTNavigatorTest, TheSelectedCaptionColourFollowsTheEdition)
{
    const struct {
        const char* edition;
        std::vector<double> selected;
    } cases[] = { { "base", { 70, 142, 200 } }, { "KWM", { 0, 144, 205 } } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        // The button was made in SetUp under another edition for the second case, so its colour
        // must not be fixed at creation.
        VMProductBuildMgr::setEdition(c.edition);
        // The caption has to be selected, as the colours in the table are those of the selected
        // state.
        item(NavItem::kHome)->setItemSelected(true);
        const auto drawing = drawingOf(*item(NavItem::kHome));
        const auto* caption = find(drawing, ui::DrawOperation::Kind::DrawText);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(rgb(caption->color), c.selected);
    }
}

// The caption is set in the font it was measured in, on one line and whole
// inside its item, at the item's default size and after the navigator grows.
TEST_F(VMPTNavigatorTest, TheCaptionFitsOnOneLineInsideItsItemAtEverySize)
{
    for (const double grow : { 0.0, 120.0 }) {
        SCOPED_TRACE(grow);
        auto home = item(NavItem::kHome);
        // The first round adds 0 and so checks the default width; the second makes the same button
        // 120 wider. The height stays as it is.
        home->setFrameSize(ui::Size(home->frame().size.width + grow, home->frame().size.height));
        const auto drawing = drawingOf(*home);
        const auto* caption = find(drawing, ui::DrawOperation::Kind::DrawText);
        ASSERT_NE(caption, nullptr);
        // The attributes recorded with the text are turned back into a style, so the font checked
        // is the one the caption was drawn with.
        const auto style = ui::TextDrawingAttributes::fromDictionary(caption->attributes);
        EXPECT_EQ(style.font->pointSize(), 11);
        EXPECT_FALSE(style.wraps);
        // The measure uses that same font; another font could make a caption seem to fit that is
        // cut off on screen.
        const auto needed = ui::TextMeasurer::shared()->sizeOfString(caption->text, style.font);
        // The rectangle must hold the whole text and also lie within the item: one that is wide
        // enough but starts left of 0 or ends past the item's width would still be cut.
        EXPECT_GE(caption->rect.size.width, needed.width);
        EXPECT_GE(caption->rect.minX(), 0);
        EXPECT_LE(caption->rect.maxX(), home->bounds().size.width);
    }
}

} // namespace
} // namespace ptui::test
