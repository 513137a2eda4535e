/*
 * Checks what a token field shows and how it answers the mouse: styles, drawn shapes, menu areas,
 * selection and deletion. The delegate picks a token's style and menu from the token's own string,
 * so a test controls both by naming its tokens. Drawing is read back from the operations a
 * graphics context has collected, and clicks on tokens are aimed with the rectangles the field
 * reports. The text metric is fixed in set-up, so those rectangles do not depend on real fonts.
 */
#include <gtest/gtest.h>

#include "ui/GraphicsContext.h"
#include "ui/Menu.h"
#include "ui/TextMeasurer.h"
#include "TokenFieldTestSupport.h"

namespace ui {
namespace {

using Kind = DrawOperation::Kind;

// Tokens named after a style take it; "menu" tokens have a menu.
class Styling : public test::TokenFieldRecorder {
public:
    TokenStyle styleForRepresentedObject(TokenField&, const base::Value& object) override
    {
        const std::string name = object.stringValue();
        if (name == "none")
            return TokenStyle::None;
        if (name == "squared")
            return TokenStyle::Squared;
        if (name == "plain")
            return TokenStyle::PlainSquared;
        // Default leaves the choice to the style set on the field.
        return TokenStyle::Default;
    }
    bool hasMenuForRepresentedObject(TokenField&, const base::Value& object) override { return object.stringValue() == "menu"; }
    MenuRef menuForRepresentedObject(TokenField&, const base::Value& object) override
    {
        note("menu for " + object.stringValue());
        auto menu = Menu::create("token");
        // The handler keeps a bare this, so the delegate has to outlive the menu; the fixture's
        // shared pointer sees to that during a test.
        menu->addItemWithTitle("Remove", [this](MenuItem&) { note("remove chosen"); });
        return menu;
    }
};

class TokenFieldDisplayTest : public test::TokenFieldTestBase {
protected:
    void SetUp() override
    {
        TokenFieldTestBase::SetUp();
        TextMeasurer::shared()->setMetric(TextMeasurer::Metric::Fixed);
        // From here on the field's calls are noted in styling, so tests look at styling->calls.
        field->setDelegate(styling);
    }
    void setTokens(std::initializer_list<const char*> names)
    {
        base::Array objects;
        for (const char* name : names)
            objects.push_back(base::Value(name));
        field->setObjectValue(base::Value(std::move(objects)));
    }

    std::shared_ptr<Styling> styling = std::make_shared<Styling>();
};

TEST_F(TokenFieldDisplayTest, EachTokenTakesTheDelegatesStyleOrTheFields)
{
    struct Case {
        TokenStyle fieldStyle;
        TokenStyle forPlainToken;
    };
    // Each pair is the field's style and what a token gets when the delegate answers Default. A
    // field that is itself at Default resolves to Rounded, while Squared and None pass through
    // unchanged.
    for (auto c : { Case { TokenStyle::Default, TokenStyle::Rounded }, Case { TokenStyle::Squared, TokenStyle::Squared },
                    Case { TokenStyle::None, TokenStyle::None } }) {
        field->setTokenStyle(c.fieldStyle);
        // Only "ann" depends on the field's style; the other three must keep the delegate's choice
        // in every round.
        setTokens({ "ann", "none", "squared", "plain" });
        EXPECT_EQ(field->styleForToken(0), c.forPlainToken);
        EXPECT_EQ(field->styleForToken(1), TokenStyle::None);
        EXPECT_EQ(field->styleForToken(2), TokenStyle::Squared);
        EXPECT_EQ(field->styleForToken(3), TokenStyle::PlainSquared);
    }
}

TEST_F(TokenFieldDisplayTest, TokensAreDrawnInTheirStyles)
{
    setTokens({ "ann", "none", "squared", "plain" });
    GraphicsContext context;
    // drawRect is given no context and draws into the current one, so this one is made current for
    // the rest of the scope.
    GraphicsContext::CurrentScope scope(&context);
    field->drawRect(field->bounds());
    std::vector<std::pair<std::string, std::vector<Kind>>> drawn; // each text with the shapes drawn before it
    std::vector<Kind> shapes;
    for (const auto& op : context.operations()) {
        // Shapes pile up until a text arrives, are stored with it and then cleared. This pairs a
        // token with its background only because the background is drawn before the text.
        if (op.kind != Kind::DrawText) {
            shapes.push_back(op.kind);
            continue;
        }
        drawn.push_back({ op.text, shapes });
        shapes.clear();
    }
    ASSERT_EQ(drawn.size(), 4u);
    // Keeping the last two operations leaves the token's own fill and stroke.
    drawn[0].second.erase(drawn[0].second.begin(), drawn[0].second.end() - 2); // the bezel came first
    // The field is at its default style, so "ann" is rounded and drawn with paths. Squared uses
    // rectangles instead, plain has no outline, and none is bare text.
    EXPECT_EQ(drawn[0], (std::pair<std::string, std::vector<Kind>> { "ann", { Kind::FillPath, Kind::StrokePath } }));
    EXPECT_EQ(drawn[1], (std::pair<std::string, std::vector<Kind>> { "none", {} }));
    EXPECT_EQ(drawn[2], (std::pair<std::string, std::vector<Kind>> { "squared", { Kind::FillRect, Kind::StrokeRect } }));
    EXPECT_EQ(drawn[3], (std::pair<std::string, std::vector<Kind>> { "plain", { Kind::FillRect } }));
}

TEST_F(TokenFieldDisplayTest, AClickInATokensMenuAreaPopsItsMenuUp)
{
    setTokens({ "ann", "menu" });
    std::vector<const View*> poppedFor;
    // The script answers in place of a user: it notes which view asked and chooses the item by
    // title, which runs the item's handler.
    Menu::setPopUpScript([&](const PopUpRequest& request) {
        poppedFor.push_back(request.view);
        return MenuChoice::title("Remove");
    });
    EXPECT_EQ(field->menuRectForToken(0), kZeroRect); // no menu, no menu area
    Rect menuArea = field->menuRectForToken(1);
    ASSERT_FALSE(menuArea.isEmpty());
    Rect token = field->rectForToken(1);
    // The menu area sits at the token's right end, so a point 2 in from the left edge is clear of
    // it.
    EXPECT_EQ(menuArea.maxX(), token.maxX());

    click(window, inWindow({ token.minX() + 2, token.midY() })); // the token's body: selected, no menu
    EXPECT_TRUE(poppedFor.empty());
    EXPECT_EQ(field->selectedTokenRange().location, 1u);
    EXPECT_EQ(field->selectedTokenRange().length, 1u);

    click(window, inWindow({ menuArea.midX(), menuArea.midY() }));
    EXPECT_EQ(poppedFor, (std::vector<const View*> { field.get() }));
    // Only the last two calls are compared, so notes left by the earlier click do not matter. The
    // menu is asked for first and the choice follows.
    EXPECT_EQ(std::vector<std::string>(styling->calls.end() - 2, styling->calls.end()),
              (std::vector<std::string> { "menu for menu", "remove chosen" }));
}

TEST_F(TokenFieldDisplayTest, ASelectedTokenIsDeletedAsOneEdit)
{
    setTokens({ "ann", "bob", "cy" });
    Rect bob = field->rectForToken(1);
    click(window, inWindow({ bob.midX(), bob.midY() }));
    sendKey(window, KeyCode::Delete, "\x7f");
    EXPECT_EQ(field->stringValue(), "ann,cy");
    EXPECT_EQ(field->insertionIndex(), 1);
    // The command is offered to the delegate before editing begins, and the deletion shows up as
    // one change listing the two tokens left.
    EXPECT_EQ(styling->calls, (std::vector<std::string> { "command deleteBackward:", "shouldBegin", "didBegin", "change [\"ann\", \"cy\"]" }));
    click(window, inWindow({ 290, 10 })); // past the tokens: the caret, no selection
    EXPECT_EQ(field->selectedTokenRange().length, 0u);

    // The tokens are now ann and cy, so cy is index 1 when its rectangle is read. The click ends
    // the typing of x, which becomes token 0 and pushes cy to index 2; the selection must follow
    // the token, not the old index.
    field->setInsertionIndex(0);
    type("x"); // editing text before the tokens moves them right as it grows into a token
    Rect cy = field->rectForToken(1);
    click(window, inWindow({ cy.midX(), cy.midY() }));
    EXPECT_EQ(field->stringValue(), "x,ann,cy");
    EXPECT_EQ(field->selectedTokenRange().location, 2u); // still "cy"

    field->selectTokenAtIndex(7); // past the end: nothing selected
    EXPECT_EQ(field->selectedTokenRange().length, 0u);
    // A point over no token gives -1, so the result has to be checked before it is used as an
    // index.
    EXPECT_EQ(field->tokenIndexAtPoint({ -5, -5 }), -1);
}

} // namespace
} // namespace ui
