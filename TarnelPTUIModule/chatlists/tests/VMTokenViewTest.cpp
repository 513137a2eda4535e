// The recipient token field: its layout in rows, what it tells its owner
// (removals, rows, the typed filter), the keys on the input and on a token,
// the tokens' looks, the focus border of its scroll view, and the
// mouse-detecting box the tokens are made of.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chatlists/VMMouseDetectBox.h"
#include "chatlists/VMTokenScrollView.h"
#include "chatlists/VMTokenView.h"
#include "chatlists/tokens/VMTokenInputField.h"
#include "ui/BezierPath.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "ui/SystemInfo.h"
#include "ui/test/UITest.h"

namespace {

// The invite view's side of the field: what it was told, in order.
class RecordingTokenOwner final : public VMTokenViewDelegate {
public:
    // The three kinds of notice go into one list of strings, so a test checks their order across
    // kinds as well as their content.
    void tokenViewRemoveItemWithRepresentedObject(VMTokenView&, const base::Value& entry) override
    {
        told.push_back("removed " + entry.stringValue());
    }
    // The count is read from the view during the call, so the view must have its new row count
    // before it tells its owner.
    void tokenViewRowsDidChanged(VMTokenView& view) override { told.push_back("rows " + std::to_string(view.rows())); }
    void tokenViewFilterWithString(VMTokenView&, const std::string& text) override { told.push_back("filter " + text); }
    std::vector<std::string> told;
};

// Red, green and blue are given from 0 to 255 and scaled here, alpha from 0 to 1 as it is. A null
// colour gives false instead of a crash.
bool sameColour(const ui::ColorRef& color, double r, double g, double b, double a)
{
    return color && color->isEqualToColor(*ui::Color::colorWithSRGBRed(r / 255, g / 255, b / 255, a));
}

class VMTokenViewTest : public ui::test::UITest {
protected:
    // The field is W = 300 points wide inside its scroll view's border.
    static constexpr double kW = 300;

    void SetUp() override
    {
        UITest::SetUp();
        window = makeWindow(ui::Rect(100, 100, 400, 200));
        // Two points wider than the field, one for the border on each side, which leaves the field
        // its 300 points.
        scroll = VMTokenScrollView::create(ui::Rect(10, 10, kW + 2, 120));
        // The height starts at 0 because reflect() works it out from the rows.
        tokens = VMTokenView::create(ui::Rect(0, 0, kW, 0));
        scroll->setDocumentView(tokens);
        window->contentView()->addSubview(scroll);
        window->makeKeyAndOrderFront();
        // The owner is attached last, so whatever the set-up causes is not in its list.
        tokens->setDelegate(owner);
    }
    // Adds to the entries already chosen, it does not replace them. The list is edited in place,
    // so reflect() has to follow before tokens and frames match it.
    void choose(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            tokens->arrangedObjects().emplace_back(name);
        tokens->reflect();
    }
    ui::Rect inputFrame() { return tokens->textField()->frame(); }
    // at() throws when a token is missing, so a wrong count ends the test instead of reading past
    // the end.
    std::shared_ptr<VMTokenItem> token(size_t index) { return tokens->arrangedItems().at(index); }
    void backspace() { sendKey(window, ui::KeyCode::Delete, "\x7f"); }
    std::vector<std::string> titles()
    {
        std::vector<std::string> shown;
        for (const auto& item : tokens->arrangedItems())
            shown.push_back(item->textField()->stringValue());
        return shown;
    }
    // Draws into a fresh context and returns the operations filed for this one view, so drawing by
    // its subviews does not mix in.
    static std::vector<ui::DrawOperation> draw(ui::View& view)
    {
        ui::GraphicsContext context;
        view.displayInContext(context);
        return context.operationsOf(&view);
    }

    ui::WindowRef window;
    std::shared_ptr<VMTokenScrollView> scroll;
    std::shared_ptr<VMTokenView> tokens;
    std::shared_ptr<RecordingTokenOwner> owner = std::make_shared<RecordingTokenOwner>();
};

TEST_F(VMTokenViewTest, WithoutTokensTheInputTakesTheFirstRowAndTheFieldIs37High)
{
    tokens->reflect();
    EXPECT_EQ(tokens->rows(), 1u) << "the first layout counted the first row";
    EXPECT_EQ(tokens->frame(), ui::Rect(0, 0, kW, 37));
    EXPECT_EQ(inputFrame().origin.x, 5);
    // From x = 5 a width of 293 ends at 298, which leaves 2 points free on the right.
    EXPECT_EQ(inputFrame().width(), kW - 7);
    // For an input 22 points high this gives 2 + (30 - 22) / 2 = 6.
    EXPECT_EQ(inputFrame().origin.y, 2 + (30 - inputFrame().height()) / 2) << "centred in the first 30-point band";
    EXPECT_EQ(tokens->textField()->placeholderString(), "Choose from the list or type to filter");
    EXPECT_EQ(window->firstResponder(), tokens->textField());
    EXPECT_TRUE(owner->told.empty()) << "the rows did not change";
}

TEST_F(VMTokenViewTest, TokensRunLeftToRightAndTheInputMovesToANewRowWhenItNoLongerFits)
{
    choose({ "Ann", "Bob" });
    ASSERT_EQ(titles(), (std::vector<std::string> { "Ann", "Bob" }));
    EXPECT_EQ(token(0)->frame().origin.x, 5);
    // Tokens stand 2 points apart: if Ann is 40 wide, Bob starts at 5 + 40 + 2 = 47.
    EXPECT_EQ(token(1)->frame().origin.x, 5 + token(0)->frame().width() + 2);
    // The token's height follows its title, with 4 points above and 4 below.
    EXPECT_EQ(token(0)->frame().height(), 4 + token(0)->textField()->frame().height() + 4);
    EXPECT_EQ(inputFrame().origin.x, token(1)->frame().maxX() + 2);
    EXPECT_EQ(inputFrame().maxX(), kW - 2) << "the input takes the rest of its row";
    EXPECT_TRUE(owner->told.empty());

    // Tokens until the 120-point input no longer fits after them.
    while (tokens->rows() == 1 && tokens->arrangedObjects().size() < 40)
        choose({ "Somebody" });
    // The loop above stops with the first token that brings a second row. Its cap of 40 entries
    // ends it if no second row ever comes, and this assert then fails.
    ASSERT_EQ(tokens->rows(), 2u);
    // Adding tokens within the first row told the owner nothing, and only the change from 1 to 2
    // rows did.
    EXPECT_EQ(owner->told, std::vector<std::string> { "rows 2" }) << "told once";
    EXPECT_EQ(inputFrame().origin.x, 5);
    // One row takes 27 + 10 = 37 points and the second adds 25, which makes 62.
    EXPECT_EQ(tokens->frame().height(), 25 + 27 + 10);
    // Only the input moved down. The tokens still end at 295 or before, so the new row came from
    // the input's minimum width and not from a token that did not fit.
    for (const auto& item : tokens->arrangedItems())
        EXPECT_LE(item->frame().maxX() + 5, kW) << "every token on the first row";
}

TEST_F(VMTokenViewTest, TokensOfEntriesStillChosenAreKeptAndOthersLeave)
{
    choose({ "Ann", "Bob", "Cid" });
    // The pointer is kept so that the test can tell a reused token from a new one with the same
    // title.
    auto bob = token(1);
    // Ann is taken out of the entries directly, so reflect() alone has to find out which token is
    // no longer wanted.
    tokens->arrangedObjects().erase(tokens->arrangedObjects().begin());
    tokens->reflect();
    EXPECT_EQ(titles(), (std::vector<std::string> { "Bob", "Cid" }));
    EXPECT_EQ(token(0), bob) << "the same token, moved";
    EXPECT_EQ(bob->frame().origin.x, 5);
    // The view's children are counted as well, because a token dropped from arrangedItems() could
    // still be left on screen. The cast skips other children such as the input.
    size_t shownTokens = 0;
    for (const auto& view : tokens->subviews())
        shownTokens += std::dynamic_pointer_cast<VMTokenItem>(view) != nullptr;
    EXPECT_EQ(shownTokens, 2u);
}

TEST_F(VMTokenViewTest, BackspaceInTheEmptyInputRemovesTheLastTokenAndIsTakenWithNone)
{
    choose({ "Ann", "Bob" });
    owner->told.clear();
    backspace();
    EXPECT_EQ(titles(), std::vector<std::string> { "Ann" });
    EXPECT_EQ(owner->told, std::vector<std::string> { "removed Bob" });
    // The first of these two removes Ann. The second finds no token and tells the owner nothing,
    // as the list below shows.
    backspace();
    backspace();
    EXPECT_TRUE(tokens->arrangedObjects().empty());
    EXPECT_EQ(owner->told, (std::vector<std::string> { "removed Bob", "removed Ann" }));
    // True means that the field has dealt with the command, even though there was nothing to
    // remove.
    EXPECT_TRUE(tokens->doCommandBySelector(*tokens->textField(), "deleteBackward:")) << "taken with no token";
}

TEST_F(VMTokenViewTest, TypingIsPassedOnAsTheFilterAndBackspaceThenEditsTheText)
{
    choose({ "Ann" });
    owner->told.clear();
    sendKey(window, 0, "a");
    sendKey(window, 11, "b");
    backspace();
    // Each edit passes on the whole text and not just the new character, and deleting a character
    // counts as an edit too.
    EXPECT_EQ(owner->told, (std::vector<std::string> { "filter a", "filter ab", "filter a" }));
    EXPECT_EQ(titles(), std::vector<std::string> { "Ann" }) << "a text to delete: the tokens stay";
    // Ending the editing empties the input, so the next filter starts from nothing.
    tokens->endEditing();
    EXPECT_EQ(tokens->textField()->stringValue(), "");
}

TEST_F(VMTokenViewTest, AnOverlongTitleIsCutSoThatItsTokenStaysInsideTheRow)
{
    const std::string longName(200, 'W');
    choose({ longName.c_str() });
    const auto item = token(0);
    // The token is held to 300 - 4 = 296 points, however long its title is.
    EXPECT_EQ(item->frame().width(), kW - 4);
    EXPECT_EQ(item->textField()->lineBreakMode(), ui::LineBreakMode::ByTruncatingTail);
    // The title gets what the token's 10 points of spacing and the remove mark leave. With a mark
    // 16 points wide that is 296 - 10 - 16 = 270.
    EXPECT_EQ(item->textField()->frame().width(), kW - 4 - 10 - item->imageButton()->frame().width());
    EXPECT_EQ(item->textField()->stringValue(), longName) << "the whole title, shown cut";
}

TEST_F(VMTokenViewTest, AClickedTokenIsHighlightedAndBackspaceRemovesIt)
{
    choose({ "Ann", "Bob" });
    owner->told.clear();
    const auto ann = token(0);
    EXPECT_TRUE(sameColour(ann->fillColor(), 204, 221, 255, 1));
    EXPECT_TRUE(sameColour(ann->textField()->textColor(), 68, 68, 68, 1));

    clickView(ann);
    // The token itself takes the keyboard, which is how the Backspace below reaches it and not the
    // input.
    EXPECT_EQ(window->firstResponder(), ann);
    EXPECT_TRUE(ann->isHighlighted());
    EXPECT_TRUE(sameColour(ann->fillColor(), 55, 135, 235, 0.8));
    EXPECT_TRUE(ann->textField()->textColor()->isEqualToColor(*ui::Color::whiteColor()));
    EXPECT_TRUE(scroll->isSelected() == false) << "the input lost the keyboard";

    backspace();
    // Ann goes although Bob is the last token: the highlighted token is removed. From the empty
    // input the same key would have taken Bob.
    EXPECT_EQ(titles(), std::vector<std::string> { "Bob" });
    EXPECT_EQ(owner->told, std::vector<std::string> { "removed Ann" });
    EXPECT_EQ(window->firstResponder(), tokens->textField()) << "the input has the keyboard again";
}

TEST_F(VMTokenViewTest, ClickingTheInputTakesTheHighlightOffAToken)
{
    choose({ "Ann" });
    clickView(token(0));
    ASSERT_TRUE(token(0)->isHighlighted());
    clickView(tokens->textField());
    EXPECT_FALSE(token(0)->isHighlighted());
    // Both marks have to go. A token still selected but no longer highlighted would look plain and
    // not be so.
    EXPECT_FALSE(token(0)->selected());
    EXPECT_EQ(window->firstResponder(), tokens->textField());
    EXPECT_TRUE(scroll->isSelected());
}

TEST_F(VMTokenViewTest, TheRemoveMarkRemovesItsToken)
{
    choose({ "Ann", "Bob" });
    owner->told.clear();
    // The click lands on the mark inside the token, so it must remove the token and not merely
    // highlight it.
    clickView(token(0)->imageButton());
    EXPECT_EQ(titles(), std::vector<std::string> { "Bob" });
    EXPECT_EQ(owner->told, std::vector<std::string> { "removed Ann" });
}

TEST_F(VMTokenViewTest, TheScrollViewDrawsAWhiteGroundAndABorderBlueOnlyWhileTheInputHasTheKeyboard)
{
    tokens->reflect();
    ASSERT_TRUE(scroll->isSelected());
    // Returns the first stroked path the scroll view draws. ASSERT macros do not work in a lambda
    // that returns a value, so a missing border is reported with ADD_FAILURE and an empty
    // operation is returned.
    auto border = [&] {
        for (const auto& op : draw(*scroll))
            if (op.kind == ui::DrawOperation::Kind::StrokePath)
                return op;
        ADD_FAILURE() << "no border";
        return ui::DrawOperation {};
    };
    const auto focused = border();
    EXPECT_TRUE(sameColour(focused.color, 45, 140, 255, 0.5));
    EXPECT_EQ(focused.lineWidth, 2);
    // Stops here when there is no border, as the empty operation has no path.
    ASSERT_TRUE(focused.path);
    // The ground has to be the first operation, or it would cover the border.
    EXPECT_EQ(draw(*scroll).front().kind, ui::DrawOperation::Kind::FillRect);

    // With no first responder the input loses the keyboard, and the border must turn grey without
    // a new layout.
    window->makeFirstResponder(nullptr);
    EXPECT_FALSE(scroll->isSelected());
    EXPECT_TRUE(sameColour(border().color, 220, 224, 231, 1));
}

TEST_F(VMTokenViewTest, ALongListScrollsToItsLastRowAfterEachLayout)
{
    for (int i = 0; i < 30; ++i)
        tokens->arrangedObjects().emplace_back("Somebody " + std::to_string(i));
    tokens->reflect();
    // The test says something only if the content is taller than the visible part. With a short
    // list the last row would be in view without scrolling.
    ASSERT_GT(tokens->frame().height(), scroll->contentSize().height);
    const ui::Rect visible = scroll->documentVisibleRect();
    // The lower end of the visible part meets the end of the document exactly, so the view is
    // scrolled as far as it goes.
    EXPECT_EQ(visible.maxY(), tokens->frame().height()) << "the last row and the input in view";
}

// ---- The mouse-detecting box ----

class VMMouseDetectBoxTest : public VMTokenViewTest {
protected:
    void SetUp() override
    {
        VMTokenViewTest::SetUp();
        // The box spans y from 140 to 180, clear of the scroll view, which ends at 130. Pointer
        // events aimed at it do not meet the token field.
        box = VMMouseDetectBox::create(ui::Rect(20, 140, 100, 40));
        box->setUpdateHandle([this](bool selected, bool hovered) {
            // Each update becomes two characters, selection then hover: "SH" is selected and
            // hovered, "--" is neither.
            updates.push_back(std::string(selected ? "S" : "-") + (hovered ? "H" : "-"));
        });
        window->contentView()->addSubview(box);
    }
    class Watcher final : public VMMouseDetectBoxDelegate {
    public:
        // Reads the state from the box during the call, so the box must have switched before it
        // tells its delegate.
        void mouseDetectBoxSelectionDidChange(VMMouseDetectBox& box) override { seen.push_back(box.selected()); }
        std::vector<bool> seen;
    };

    std::shared_ptr<VMMouseDetectBox> box;
    std::vector<std::string> updates;
};

TEST_F(VMMouseDetectBoxTest, TheBoxTracksThePointerAndAClickTogglesItsSelection)
{
    auto watcher = std::make_shared<Watcher>();
    box->setDelegate(watcher);
    ASSERT_NE(box->trackingArea(), nullptr);
    EXPECT_EQ(box->trackingArea()->rect(), box->bounds());
    // The middle of the box: 20 + 50 and 140 + 20.
    sendMouse(window, ui::EventType::MouseMoved, { 70, 160 });
    EXPECT_TRUE(box->hovered());
    clickView(box);
    EXPECT_TRUE(box->selected()) << "one click, one toggle";
    clickView(box);
    EXPECT_FALSE(box->selected());
    sendMouse(window, ui::EventType::MouseMoved, { 300, 20 });
    EXPECT_FALSE(box->hovered());
    // The delegate hears of the two clicks only. Entering and leaving the box do not reach it.
    EXPECT_EQ(watcher->seen, (std::vector<bool> { true, false }));
    // Trace: the pointer enters, the first click selects, the second deselects, the pointer
    // leaves. The handler runs once for each change of either state.
    EXPECT_EQ(updates, (std::vector<std::string> { "-H", "SH", "-H", "--" }));
}

TEST_F(VMMouseDetectBoxTest, SpaceClicksTheBoxWhichTakesTheKeyboardOnlyWithFullKeyboardAccess)
{
    // The refusal is checked before the setting is switched on, because the same box accepts the
    // keyboard afterwards.
    EXPECT_FALSE(window->makeFirstResponder(box)) << "by default";
    ui::SystemInfo::shared()->setFullKeyboardAccessEnabled(true);
    ASSERT_TRUE(window->makeFirstResponder(box));
    sendKey(window, ui::KeyCode::Space, " ");
    EXPECT_TRUE(box->selected());
    sendKey(window, 0, "a");
    // A click by the "a" key would have toggled the box back to unselected.
    EXPECT_TRUE(box->selected()) << "other keys do not click";
}

TEST_F(VMMouseDetectBoxTest, TheBoxDrawsOnlyTheColoursItWasGiven)
{
    struct Case {
        ui::ColorRef fill;
        ui::ColorRef border;
        std::vector<ui::DrawOperation::Kind> drawn;
    } cases[] = {
        { nullptr, nullptr, {} },
        { ui::Color::redColor(), nullptr, { ui::DrawOperation::Kind::FillPath } },
        { nullptr, ui::Color::blueColor(), { ui::DrawOperation::Kind::StrokePath } },
        { ui::Color::redColor(), ui::Color::blueColor(),
          { ui::DrawOperation::Kind::FillPath, ui::DrawOperation::Kind::StrokePath } },
    };
    for (const auto& c : cases) {
        // One box serves the rows, so a null colour must also clear the one set before: the third
        // row passes null to take away the red of the second.
        box->setFillColor(c.fill);
        box->setBorderColor(c.border);
        std::vector<ui::DrawOperation::Kind> drawn;
        for (const auto& op : draw(*box)) {
            drawn.push_back(op.kind);
            // Guards the reads of the path's shape below. An operation without one ends the test.
            ASSERT_TRUE(op.path && op.path->shape());
            // The outline is set in by 1.5 points on each side, so the 100 x 40 box gives 97 x 37.
            EXPECT_EQ(op.path->shape()->rect, ui::Rect(1.5, 1.5, 97, 37));
            EXPECT_EQ(op.path->shape()->xRadius, 3);
        }
        // The order counts too: the fill comes before the border, so the border lies on top of it.
        EXPECT_EQ(drawn, c.drawn);
    }
}

} // namespace
