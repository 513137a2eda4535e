// The chat search box: its scope styles and menu, what a change of scope
// keeps and searches, pasting, tokens, clearing, focus, its drawing, and the
// entries of its drop-down.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VMChatPaneControls.h"
#include "chatwindows/VMChatMenuTextFieldCell.h"
#include "chatwindows/VMChatSearchMenuView.h"
#include "chatwindows/VMChatSearchMenuViewController.h"
#include "chatwindows/VMChatTokenSearchField.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/Pasteboard.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"
#include "ui/test/UITest.h"

namespace ptui::test {
namespace {

using BoxDrawKind = ui::DrawOperation::Kind;

// The owner of the box: what the box told it.
class RecordingBoxOwner final : public VMChatTokenSearchFieldDelegate {
public:
    void tokenFieldTextDidChange(VMChatTokenSearchField&) override { told.push_back("change"); }
    void tokenFieldTextDidEndEditing(VMChatTokenSearchField&) override { told.push_back("end"); }
    void tokenFieldBecomeFirstResponder(VMChatTokenSearchField&) override { told.push_back("focus"); }
    void tokenFieldDidCleanText(VMChatTokenSearchField&) override { told.push_back("clean"); }
    bool tokenField(VMChatTokenSearchField&, std::string_view selector) override
    {
        told.push_back(std::string(selector));
        return selector == "insertNewline:";
    }
    void startSearch() override { told.push_back("search"); }

    long count(const std::string& what) const { return std::count(told.begin(), told.end(), what); }
    std::vector<std::string> told;
};

base::Value boxToken(const char* name, const char* jid, bool group)
{
    return base::Value(base::Dictionary { { "name", base::Value(name) }, { "jid", base::Value(jid) },
                                          { "isGroup", base::Value(group) } });
}

bool sameColour(const ui::ColorRef& a, const ui::ColorRef& b)
{
    return a && b && a->redComponent() == b->redComponent() && a->greenComponent() == b->greenComponent()
        && a->blueComponent() == b->blueComponent() && a->alphaComponent() == b->alphaComponent();
}

base::Value boxEntries(base::Array values) { return base::Value(std::move(values)); }

class VMChatTokenSearchFieldTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        box = VMChatTokenSearchField::loadFromNib();
        box->setFrame(ui::Rect(0, 0, 300, 24));
        owner = std::make_shared<RecordingBoxOwner>();
        box->setDelegate(owner);
        window = makeWindow(ui::Rect(100, 100, 400, 100));
        window->contentView()->addSubview(box);
        window->makeKeyAndOrderFront();
    }

    // The scope menu's item of that tag.
    const ui::MenuItem& item(long tag)
    {
        for (const auto& each : box->menu()->items())
            if (each->tag() == tag)
                return *each;
        ADD_FAILURE() << "no item " << tag;
        return *box->menu()->items().front();
    }
    std::vector<ui::DrawOperation> draw()
    {
        ui::GraphicsContext context;
        box->displayInContext(context);
        return context.operationsOf(box.get());
    }
    static ui::Size sizeOf(const std::string& text)
    {
        return ui::TextMeasurer::shared()->sizeOfString(text, ui::Font::systemFontOfSize(12));
    }

    std::shared_ptr<VMChatTokenSearchField> box;
    std::shared_ptr<RecordingBoxOwner> owner;
    ui::WindowRef window;
};

TEST_F(VMChatTokenSearchFieldTest, ANewBoxSearchesEverywhereWithoutItsScopeButton)
{
    EXPECT_EQ(box->searchStyle(), VMChatTokenSearchField::kAllScope);
    EXPECT_TRUE(box->shouldShowList());
    EXPECT_TRUE(box->selectButton()->isHidden());
    EXPECT_TRUE(box->cleanButton()->isHidden());
    EXPECT_EQ(box->placeholder(), "Search");
    EXPECT_EQ(box->placeHolderOfFistResponse(), "You can search messages and files in all of your conversations");
    EXPECT_EQ(box->placeHolderLocation(), 27);
    EXPECT_EQ(box->field()->tokenizingCharacterSet(), std::u32string(1, char32_t(0x2029)));
    EXPECT_EQ(box->field()->delegate().get(), static_cast<ui::TextFieldDelegate*>(box.get()));
    EXPECT_EQ(box->field()->focusRingType(), ui::FocusRingType::None);
    EXPECT_EQ(box->menu(), nullptr) << "style 0 has no scope menu";
}

TEST_F(VMChatTokenSearchFieldTest, AOneChatStyleShowsItsScopeButtonAndPutsTheFieldBesideIt)
{
    const struct Case {
        int64_t style;
        const char* title;
    } cases[] = { { VMChatTokenSearchField::kChatScope, "This Chat" }, { VMChatTokenSearchField::kGroupScope, "This Group" } };
    for (const Case& c : cases) {
        box->setSearchStyle(c.style);
        EXPECT_EQ(box->selectButton()->title(), c.title);
        EXPECT_FALSE(box->selectButton()->isHidden());
        EXPECT_FALSE(box->shouldShowList());
        EXPECT_EQ(box->placeHolderOfFistResponse(), "Search files or messages");
        const ui::Rect button = box->selectButton()->frame();
        const ui::Rect field = box->field()->frame();
        EXPECT_EQ(field.origin.x, button.origin.x + button.size.width - 2) << c.title;
        EXPECT_EQ(field.size.width, 300 - button.size.width - button.origin.x - 28) << c.title;
        EXPECT_EQ(box->placeHolderLocation(), field.origin.x + 3);
        ASSERT_EQ(box->menu()->items().size(), 2u) << "the menu is rebuilt, not added to";
        EXPECT_EQ(box->menu()->items()[0]->title(), c.title);
        EXPECT_EQ(box->menu()->items()[0]->tag(), c.style);
        EXPECT_EQ(box->menu()->items()[0]->state(), ui::ControlState::On);
        EXPECT_EQ(box->menu()->items()[1]->title(), "All");
        EXPECT_EQ(box->menu()->items()[1]->tag(), 0);
        EXPECT_EQ(box->menu()->items()[1]->state(), ui::ControlState::Off);
    }

    box->setSearchStyle(3);
    EXPECT_EQ(box->searchStyle(), VMChatTokenSearchField::kGroupScope) << "no style above 2";
    box->setSearchStyle(VMChatTokenSearchField::kAllScope);
    EXPECT_TRUE(box->selectButton()->isHidden());
    EXPECT_TRUE(box->shouldShowList());
    EXPECT_EQ(box->field()->frame().origin.x, 25);
    EXPECT_EQ(box->field()->frame().size.width, 300 - 25 - 28);
    EXPECT_EQ(box->placeHolderLocation(), 27);
}

TEST_F(VMChatTokenSearchFieldTest, ChangingTheScopeKeepsTheTypedTextAndSearchesAgainOnlyWhenThereIsText)
{
    const struct Case {
        const char* name;
        bool startAll;
        long chosen;
        base::Value value;
        base::Value expected;
        long searches;
    } cases[] = {
        { "All to This Chat, token and text", true, 1, boxEntries({ boxToken("Ann", "a@x", false), base::Value("text") }),
          boxEntries({ base::Value("text") }), 1 },
        { "All to This Chat, token alone", true, 1, boxEntries({ boxToken("Ann", "a@x", false) }),
          boxEntries({ boxToken("Ann", "a@x", false) }), 0 },
        { "This Chat to All, token and text", false, 0, boxEntries({ boxToken("Ann", "a@x", false), base::Value("text") }),
          boxEntries({ boxToken("Ann", "a@x", false), base::Value("text") }), 1 },
        { "All to This Chat, empty", true, 1, boxEntries({}), boxEntries({}), 0 },
        { "the scope already chosen", false, 1, boxEntries({ base::Value("text") }), boxEntries({ base::Value("text") }), 0 },
    };
    for (const Case& c : cases) {
        box->setSearchStyle(VMChatTokenSearchField::kAllScope);
        box->setSearchStyle(VMChatTokenSearchField::kChatScope);
        if (c.startAll)
            box->onMenuClicked(item(0));
        box->field()->setObjectValue(c.value);
        owner->told.clear();
        box->onMenuClicked(item(c.chosen));
        EXPECT_EQ(box->field()->objectValue(), c.expected) << c.name;
        EXPECT_EQ(owner->count("search"), c.searches) << c.name;
        EXPECT_EQ(box->shouldShowList(), c.chosen == 0) << c.name;
        EXPECT_EQ(box->selectButton()->title(), c.chosen == 0 ? "All" : "This Chat") << c.name;
        EXPECT_EQ(item(c.chosen).state(), ui::ControlState::On) << c.name;
        EXPECT_EQ(item(c.chosen == 0 ? 1 : 0).state(), ui::ControlState::Off) << c.name;
    }
}

TEST_F(VMChatTokenSearchFieldTest, PastingReplacesTheTypedTextAndKeepsALeadingToken)
{
    const struct Case {
        const char* name;
        base::Value value;
        const char* pasted;
        base::Value expected;
    } cases[] = {
        { "group token and text", boxEntries({ boxToken("Team", "t@conf", true), base::Value("ab") }), "xyz",
          boxEntries({ boxToken("Team", "t@conf", true), base::Value("xyz") }) },
        { "a token alone", boxEntries({ boxToken("Ann", "a@x", false) }), "xyz",
          boxEntries({ boxToken("Ann", "a@x", false), base::Value("xyz") }) },
        { "text alone", boxEntries({ base::Value("ab") }), "xyz", boxEntries({ base::Value("xyz") }) },
        { "empty", boxEntries({}), "xyz", boxEntries({ base::Value("xyz") }) },
        { "nothing to paste", boxEntries({ base::Value("ab") }), "", boxEntries({ base::Value("ab") }) },
    };
    for (const Case& c : cases) {
        box->field()->setObjectValue(c.value);
        ui::Pasteboard* pasteboard = ui::Pasteboard::generalPasteboard();
        pasteboard->clearContents();
        if (*c.pasted)
            pasteboard->setString(c.pasted);
        box->field()->paste();
        EXPECT_EQ(box->field()->objectValue(), c.expected) << c.name;
    }
}

TEST_F(VMChatTokenSearchFieldTest, TypedTextNeverTurnsIntoAToken)
{
    window->makeFirstResponder(box->field());
    box->field()->insertText("ann, bob;");
    window->makeFirstResponder(nullptr);
    const base::Value value = box->field()->objectValue();
    ASSERT_NE(value.array(), nullptr);
    for (const base::Value& entry : *value.array())
        EXPECT_TRUE(entry.isString()) << "no token was made of typed text";
    EXPECT_EQ(box->field()->stringValue(), "ann, bob;") << "commas and semicolons finish no token";

    const std::vector<base::Value> offered { base::Value("a"), boxToken("Ann", "a@x", false), base::Value("b") };
    EXPECT_EQ(box->shouldAddObjects(*box->field(), offered, 0), std::vector<base::Value> { boxToken("Ann", "a@x", false) });
    EXPECT_EQ(box->styleForRepresentedObject(*box->field(), boxToken("Ann", "a@x", false)), ui::TokenStyle::Rounded);
    EXPECT_EQ(box->styleForRepresentedObject(*box->field(), base::Value("a")), ui::TokenStyle::None);
    EXPECT_EQ(box->displayStringForRepresentedObject(*box->field(), boxToken("Ann", "a@x", false)), "Ann");
    EXPECT_EQ(box->displayStringForRepresentedObject(*box->field(), base::Value("a")), std::nullopt);
    EXPECT_FALSE(box->hasMenuForRepresentedObject(*box->field(), boxToken("Ann", "a@x", false)));
}

TEST_F(VMChatTokenSearchFieldTest, AChosenEntryBecomesTheOnlyTokenAndAnEmptyOneChangesNothing)
{
    box->field()->setObjectValue(boxEntries({ boxToken("Ann", "a@x", false), base::Value("text") }));
    box->addToken(base::Dictionary { { "name", base::Value("Team") }, { "jid", base::Value("t@conf") } });
    EXPECT_EQ(box->field()->objectValue(),
              boxEntries({ base::Value(base::Dictionary { { "name", base::Value("Team") }, { "jid", base::Value("t@conf") } }) }));
    box->addToken(base::Dictionary {});
    EXPECT_EQ(box->field()->objectValue().array()->size(), 1u);
}

TEST_F(VMChatTokenSearchFieldTest, FocusTypingEndingAndClearingAreToldToTheOwner)
{
    window->makeFirstResponder(box->field());
    EXPECT_TRUE(box->isFirstResponse());
    EXPECT_EQ(owner->told, std::vector<std::string> { "focus" });

    box->field()->insertText("an");
    EXPECT_FALSE(box->cleanButton()->isHidden()) << "shown while there is text";
    EXPECT_EQ(owner->count("change"), 1);
    EXPECT_TRUE(box->field()->doCommandBySelector("insertNewline:"));
    EXPECT_EQ(owner->count("insertNewline:"), 1) << "the field's commands go to the owner";

    window->makeFirstResponder(nullptr);
    EXPECT_EQ(owner->count("end"), 1);
    EXPECT_TRUE(box->isFirstResponse()) << "ending with text keeps the box active";

    window->makeFirstResponder(box->field());
    box->cleanButton()->performClick();
    EXPECT_EQ(box->field()->stringValue(), "");
    EXPECT_FALSE(box->isFirstResponse());
    EXPECT_TRUE(box->cleanButton()->isHidden());
    EXPECT_NE(window->firstResponder(), box->field());
    EXPECT_EQ(owner->told.back(), "clean");

    box->setDelegate(nullptr);
    EXPECT_FALSE(box->doCommandBySelector(*box->field(), "insertNewline:")) << "no owner handles nothing";
}

TEST_F(VMChatTokenSearchFieldTest, AnInactiveEmptyBoxDrawsSearchCentredWithTheMagnifierFourPointsToItsLeft)
{
    box->setImage(ui::Image::imageWithSize({ 12, 12 }));
    const ui::Size text = sizeOf("Search");
    auto ops = draw();
    const auto drawn = std::find_if(ops.begin(), ops.end(), [](const auto& op) { return op.kind == BoxDrawKind::DrawText; });
    ASSERT_NE(drawn, ops.end());
    EXPECT_EQ(drawn->text, "Search");
    EXPECT_EQ(drawn->rect.origin.x, (300 - text.width) / 2);
    EXPECT_EQ(drawn->rect.origin.y, (24 - text.height) / 2 + 1);
    const auto image = std::find_if(ops.begin(), ops.end(), [](const auto& op) { return op.kind == BoxDrawKind::DrawImage; });
    ASSERT_NE(image, ops.end());
    EXPECT_EQ(image->rect, ui::Rect(std::floor((300 - text.width) / 2 - 12 - 4), 6, 12, 12));
    EXPECT_TRUE(image->respectFlipped);
    const auto outline = std::find_if(ops.begin(), ops.end(), [](const auto& op) { return op.kind == BoxDrawKind::StrokePath; });
    ASSERT_NE(outline, ops.end());
    EXPECT_NEAR(outline->color->redComponent(), 221 / 255.0, 1e-6);

    window->makeFirstResponder(box->field());
    ops = draw();
    const auto active = std::find_if(ops.begin(), ops.end(), [](const auto& op) { return op.kind == BoxDrawKind::DrawText; });
    ASSERT_NE(active, ops.end());
    EXPECT_EQ(active->text, "You can search messages and files in all of your conversations");
    EXPECT_EQ(active->rect.origin.x, 27);
    const auto left = std::find_if(ops.begin(), ops.end(), [](const auto& op) { return op.kind == BoxDrawKind::DrawImage; });
    EXPECT_EQ(left->rect.origin.x, 9);

    box->field()->insertText("an");
    ops = draw();
    EXPECT_EQ(std::count_if(ops.begin(), ops.end(), [](const auto& op) { return op.kind == BoxDrawKind::DrawText; }), 0)
        << "no placeholder over text";
}

TEST_F(VMChatTokenSearchFieldTest, AHeaderEntryIsGreyAndShiftedAndAPublicOneLeavesRoomRightOfItsName)
{
    auto entry = VMChatSearchMenuViewController::init();
    EXPECT_TRUE(entry->selectable());
    EXPECT_TRUE(entry->publicField()->isHidden());
    entry->setName("Filter by Contacts");
    EXPECT_EQ(entry->name(), "Filter by Contacts");
    const double x = entry->nameField()->frame().origin.x;
    entry->setSelectable(false);
    EXPECT_FALSE(entry->selectable());
    EXPECT_EQ(entry->nameField()->frame().origin.x, x - 2);
    EXPECT_TRUE(sameColour(entry->nameField()->textColor(), ui::Color::grayColor()));

    auto group = VMChatSearchMenuViewController::init();
    group->setIsPublic(true);
    EXPECT_EQ(group->nameField()->frame().size.width, group->view()->frame().size.width - 120);
    group->setJid("g@conf");
    group->setIsGroup(true);
    EXPECT_EQ(group->jid(), "g@conf");
    EXPECT_TRUE(group->isGroup());
}

TEST_F(VMChatTokenSearchFieldTest, AHighlightedEntryIsBlueWithWhiteTextsThatGetTheirColourBack)
{
    auto entry = VMChatSearchMenuViewController::init();
    entry->setName("Ann");
    auto shown = entry->menuView();
    const auto colour = entry->nameField()->textColor();
    auto fillOf = [&] {
        ui::GraphicsContext context;
        shown->displayInContext(context);
        const auto ops = context.operationsOf(shown.get());
        return ops.empty() ? nullptr : ops.front().color;
    };
    EXPECT_EQ(fillOf()->alphaComponent(), 0) << "clear while not highlighted";

    shown->setHighlighted(true);
    EXPECT_TRUE(shown->isHighlighted());
    EXPECT_EQ(entry->nameField()->backgroundStyle(), ui::BackgroundStyle::Emphasized);
    const auto blue = fillOf();
    EXPECT_NEAR(blue->redComponent(), 100 / 255.0, 1e-6);
    EXPECT_NEAR(blue->greenComponent(), 160 / 255.0, 1e-6);
    EXPECT_NEAR(blue->blueComponent(), 225 / 255.0, 1e-6);
    ui::GraphicsContext context;
    entry->nameField()->displayInContext(context);
    const auto texts = context.operationsOf(entry->nameField().get());
    const auto name = std::find_if(texts.begin(), texts.end(), [](const auto& op) { return op.kind == BoxDrawKind::DrawText; });
    ASSERT_NE(name, texts.end());
    EXPECT_TRUE(sameColour(name->color, ui::Color::whiteColor()));
    EXPECT_TRUE(sameColour(entry->nameField()->textColor(), colour)) << "the text's own colour comes back";

    shown->setHighlighted(false);
    EXPECT_EQ(entry->nameField()->backgroundStyle(), ui::BackgroundStyle::Normal);
}

} // namespace
} // namespace ptui::test
