// The join-audio window's small views: copying the Dial In information,
// the rows of the Call Me history menu, the Dial In country button and the
// plain background.
#include "PhoneAudioTestSupport.h"

#include "audio/joinaudio/VMAudioBgView.h"
#include "audio/joinaudio/VMAudioCallInCountryButton.h"
#include "audio/joinaudio/VMAudioTelInfoTextView.h"
#include "audio/joinaudio/VMCallMeHistoryMenuItemView.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/Pasteboard.h"
#include "ui/RTF.h"
#include "ui/TextStorage.h"

namespace confui::test {
namespace {

using JoinAudioAuxViewsTest = PhoneMeetingTest;

// Copying joins the selected ranges and turns doubled line breaks into single ones, in the plain
// string and the rich text alike. A range is a start and a length: in the second case { 7, 7 } is
// "+1 555\n" and { 14, 8 } is "\n+1 556\n", so the joined text has two breaks in a row and one
// remains. In the first case three breaks become two, so a run is shortened by pairs and not
// reduced to a single break.
TEST_F(JoinAudioAuxViewsTest, CopyingTheInformationDropsTheBlankLinesOfEmptyCells)
{
    struct Case {
        const char* text;
        std::vector<base::Range> selection;
        const char* copied;
    };
    const Case cases[] = {
        { "A\n\n\nB", { { 0, 5 } }, "A\n\nB" },
        { "Dial: \n+1 555\n\n+1 556\n", { { 7, 7 }, { 14, 8 } }, "+1 555\n+1 556\n" },
        { "x", {}, "" },
    };
    auto view = controller().teleInfoTextField();
    // The view belongs to the controller and is reused, so each case sets both the text and the
    // selection before it copies.
    for (const Case& c : cases) {
        view->textStorage()->setAttributedString(ui::AttributedString(c.text));
        view->setSelectedRanges(c.selection);
        view->copy();
        auto* board = ui::Pasteboard::generalPasteboard();
        // The vectors are compared in order, so the rich type has to come first. Both types are
        // expected even when nothing is selected, as in the third case.
        EXPECT_EQ(board->types(), (std::vector<std::string> { ui::kPasteboardTypeRTFD, ui::kPasteboardTypeString })) << c.text;
        EXPECT_EQ(board->stringForType(), c.copied) << c.text;
        const auto rich = board->dataForType(ui::kPasteboardTypeRTFD);
        ASSERT_TRUE(rich);
        const auto read = ui::RtfReader::read(std::string(rich->begin(), rich->end()));
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(read->string(), c.copied) << "the same text as rich text";
        // An empty string has no character 0 to read attributes from, so the case without a
        // selection skips the font check.
        if (read->length() > 0) {
            EXPECT_EQ(read->attributesAtIndex(0).font->pointSize(), 14);
        }
    }
}

TEST_F(JoinAudioAuxViewsTest, AHistoryRowShowsFlagNameWithCodeAndTheNumberRightAligned)
{
    auto row = VMCallMeHistoryMenuItemView::create(ui::Rect(0, 0, 300, 25));
    row->setCountryFlag(ui::Image::placeholderNamed("DE"));
    row->setCountryName("Germany (+49)");
    row->setPhoneNumber("3012");
    // The real values went in first, so a setter that accepted the empty text or the null image
    // would show below as a lost value.
    row->setCountryName("");
    row->setPhoneNumber("");
    row->setCountryFlag(nullptr);
    EXPECT_EQ(row->flagView()->image()->name(), "DE") << "null and empty values are ignored";
    EXPECT_EQ(row->nameField()->stringValue(), "Germany (+49)");
    EXPECT_EQ(row->numberField()->stringValue(), "3012");
    EXPECT_EQ(row->flagView()->frame(), ui::Rect(8, 4, 25, 17));
    // The name begins 8 points after the flag, 8 + 25 + 8 = 41, and takes the rest of the row, 300
    // - 41 = 259.
    EXPECT_EQ(row->nameField()->frame(), ui::Rect(41, 4, 259, 17));
    EXPECT_EQ(row->numberField()->alignment(), ui::TextAlignment::Right);
    EXPECT_EQ(row->numberField()->frame().maxX(), 300 - 8) << "the number ends 8 points before the right edge";
    EXPECT_FALSE(row->isClearItem());
}

TEST_F(JoinAudioAuxViewsTest, TheClearRowShowsOnlyItsCentredCommand)
{
    auto row = VMCallMeHistoryMenuItemView::create(ui::Rect(0, 0, 300, 30));
    row->setCountryName("Clear History");
    // The command text goes in through the country name setter; marking the row as the clear item
    // hides the flag and the number and gives the name the full width, so centring applies to the
    // whole row.
    row->setIsClearItem(true);
    EXPECT_TRUE(row->isClearItem());
    EXPECT_TRUE(row->flagView()->isHidden());
    EXPECT_TRUE(row->numberField()->isHidden());
    EXPECT_FALSE(row->nameField()->isHidden());
    EXPECT_EQ(row->nameField()->alignment(), ui::TextAlignment::Center);
    EXPECT_EQ(row->nameField()->frame(), ui::Rect(0, 7.5, 300, 17));
    EXPECT_EQ(row->nameField()->font()->pointSize(), 13);
}

TEST_F(JoinAudioAuxViewsTest, ClickingARowChoosesItsMenuItem)
{
    auto menu = ui::Menu::create();
    int chosen = 0;
    auto item = ui::MenuItem::create({}, [&](ui::MenuItem&) { ++chosen; });
    auto row = VMCallMeHistoryMenuItemView::create(ui::Rect(0, 0, 300, 25));
    // The click reaches the action through the item that holds the row, so the view is attached
    // and the item added to a menu before the mouse event is sent.
    item->setView(row);
    menu->addItem(item);
    row->mouseUp(*ui::Event::mouseEvent(ui::EventType::LeftMouseUp, ui::Point(5, 5)));
    EXPECT_EQ(chosen, 1);
    auto loose = VMCallMeHistoryMenuItemView::create(ui::Rect(0, 0, 300, 25));
    loose->mouseUp(*ui::Event::mouseEvent(ui::EventType::LeftMouseUp, ui::Point(5, 5)));
    EXPECT_EQ(chosen, 1) << "a row outside a menu does nothing";
}

TEST_F(JoinAudioAuxViewsTest, TheCountryButtonDrawsItsFlagAndArrowButNotItsTitle)
{
    auto button = controller().callInCountryFlagButton();
    ui::GraphicsContext context;
    button->displayInContext(context);
    std::vector<ui::DrawOperation> images, fills;
    // The context records drawing operations, and this picks out those of the button itself, so
    // the checks do not depend on a real screen.
    const auto drawn = context.operationsOf(button.get());
    for (const auto& op : drawn) {
        if (op.kind == ui::GraphicsContext::Kind::DrawImage)
            images.push_back(op);
        if (op.kind == ui::GraphicsContext::Kind::FillPath)
            fills.push_back(op);
        EXPECT_NE(op.kind, ui::GraphicsContext::Kind::DrawText) << "the title is not drawn";
    }
    ASSERT_EQ(images.size(), 1u) << "the flag";
    EXPECT_EQ(images[0].rect.origin.x, 10);
    ASSERT_FALSE(fills.empty()) << "the arrow";
    // The arrow has to be the last path filled; other fills may come before it. Its box starts at
    // 59 - 20 = 39 and (21 - 6) / 2 = 7.5, and is 10 wide and 6 high.
    EXPECT_EQ(fills.back().path->bounds(), ui::Rect(59 - 20, (21 - 6) / 2.0, 10, 6));
}

TEST_F(JoinAudioAuxViewsTest, TheBackgroundIsWhiteWithAGreyLowerEdge)
{
    auto background = VMAudioBgView::create(ui::Rect(0, 0, 200, 40));
    ui::GraphicsContext context;
    background->displayInContext(context);
    std::vector<ui::DrawOperation> drawn;
    // Other kinds of operation are passed over, so the count of two below covers just filled
    // rectangles and stroked paths.
    for (const auto& op : context.operationsOf(background.get()))
        if (op.kind == ui::GraphicsContext::Kind::FillRect || op.kind == ui::GraphicsContext::Kind::StrokePath)
            drawn.push_back(op);
    // This stops the test before the indexed reads. The order matters too: the fill comes first,
    // since a line drawn before it would be covered.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].kind, ui::GraphicsContext::Kind::FillRect);
    EXPECT_EQ(drawn[0].rect, ui::Rect(0, 0, 200, 40));
    EXPECT_TRUE(drawn[0].color->isEqualToColor(*ui::Color::whiteColor()));
    EXPECT_EQ(drawn[1].kind, ui::GraphicsContext::Kind::StrokePath);
    // The height of 0 means a flat horizontal line at y 0 across the full width of 200.
    EXPECT_EQ(drawn[1].path->bounds(), ui::Rect(0, 0, 200, 0));
    EXPECT_TRUE(drawn[1].color->isEqualToColor(*ui::Color::grayColor()));
}

} // namespace
} // namespace confui::test
