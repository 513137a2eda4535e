// The share drop-down's pieces: the float window and when it closes, and the
// list cell's headers, presence icons and expansion frame.
#include <gtest/gtest.h>

#include "ShareTokenFieldTestSupport.h"
#include "emoji/VMFloatWindow.h"
#include "emoji/share/VMChatBuddyCell.h"
#include "ui/Button.h"
#include "ui/GraphicsContext.h"

namespace ptui::test {
namespace {

// Answers the float window's question whether it may close by itself. With the default of false it
// refuses.
class Refusing final : public VMFloatWindowDelegate {
public:
    bool floatWindowShouldAutoclose(VMFloatWindow&) override { return answer; }
    bool answer { false };
};

class VMFloatWindowTest : public ShareTokenFieldTest {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up first, as the window that receives the anchor comes
        // from it.
        ShareTokenFieldTest::SetUp();
        anchor = ui::Button::create(ui::Rect(20, 20, 100, 24));
        window->contentView()->addSubview(anchor);
        // Not added to the window: the content belongs to no view until showView puts it in the
        // floating window.
        content = ui::View::create(ui::Rect(0, 0, 200, 120));
        inside = ui::Button::create(ui::Rect(10, 10, 80, 24));
        content->addSubview(inside);
        floating = VMFloatWindow::create();
    }
    // A failed assertion here leaves only this helper, not the test that called it, so the test
    // goes on after the failure is recorded.
    void show()
    {
        floating->showView(content, anchor);
        ASSERT_TRUE(floating->isVisible());
    }

    ui::ButtonRef anchor;
    ui::ViewRef content;
    ui::ButtonRef inside;
    std::shared_ptr<VMFloatWindow> floating;
    Refusing refusing;
};

TEST_F(VMFloatWindowTest, ItShowsTheViewBelowTheAnchor)
{
    floating->showView(content, nullptr);
    EXPECT_FALSE(floating->isVisible()) << "nothing without an anchor";
    show();
    const ui::Point anchorOnScreen = window->convertPointToScreen(anchor->convertPointToView(anchor->frame().origin, nullptr));
    // Screen y grows upwards, so the window's origin lies its height of 120 and a gap of 5 below
    // the anchor's point. For a point at y 400 the origin is at 275 and the top edge at 395.
    EXPECT_EQ(floating->frame(), ui::Rect(anchorOnScreen.x, anchorOnScreen.y - 120 - 5, 200, 120));
    EXPECT_EQ(floating->parentWindow(), window);
    EXPECT_EQ(floating->styleMask(), ui::WindowStyle::Borderless);
    EXPECT_TRUE(floating->hasShadow());
    EXPECT_FALSE(floating->isOpaque());
}

TEST_F(VMFloatWindowTest, AClickInsideKeepsItAndAClickElsewhereClosesItUnlessRefused)
{
    show();
    clickView(inside);
    EXPECT_TRUE(floating->isVisible());
    clickView(anchor);
    EXPECT_FALSE(floating->isVisible()) << "the parent window counts as elsewhere";

    // The first click has closed the window, so it must be shown again before the refusal can be
    // tested.
    floating->setFloatDelegate(&refusing);
    show();
    clickView(anchor);
    EXPECT_TRUE(floating->isVisible()) << "the delegate keeps it";
    // Making another window key takes that state from the parent. The delegate still answers false
    // here, yet the float closes and is detached from its parent.
    makeWindow(ui::Rect(900, 100, 200, 200))->makeKeyAndOrderFront();
    ASSERT_FALSE(window->isKeyWindow());
    EXPECT_FALSE(floating->isVisible()) << "the parent resigning key closes it regardless";
    EXPECT_EQ(floating->parentWindow(), nullptr);
}

// What a cell draws: the texts and images, in order.
struct Drawn {
    std::vector<std::string> texts;
    std::vector<std::string> images;
    std::vector<ui::Rect> textRects;
    // Filled paths, which is how a presence shown as a dot appears, as opposed to one shown as an
    // image.
    size_t dots { 0 };
};

// Draws the cell into a fresh context and sorts the recorded operations by kind. Texts and
// textRects grow together, so the same index in both means the same text.
Drawn draw(VMChatBuddyCell& cell)
{
    ui::GraphicsContext context;
    cell.drawSelfInContext(context);
    Drawn drawn;
    for (const auto& op : context.operationsOf(&cell)) {
        if (op.kind == ui::DrawOperation::Kind::DrawText) {
            drawn.texts.push_back(op.text);
            drawn.textRects.push_back(op.rect);
        } else if (op.kind == ui::DrawOperation::Kind::DrawImage) {
            // An operation without an image is kept as an empty name, so it still shows up as a
            // mismatch.
            drawn.images.push_back(op.image ? op.image->name() : "");
        } else if (op.kind == ui::DrawOperation::Kind::FillPath) {
            ++drawn.dots;
        }
    }
    return drawn;
}

TEST_F(VMFloatWindowTest, TheCellDrawsHeadersContactsAndPresence)
{
    struct Case {
        const char* value;
        int64_t presence;
        std::vector<std::string> texts;
        std::vector<std::string> images;
        size_t dots;
        double textX;
    };
    const double h = 22;
    // A header loses its markers, starts at 11 - 4 = 7 and shows no icon whatever its presence.
    // Markers with nothing between them are drawn as ordinary text at 11, also without an icon. A
    // contact's text starts at 11 + 22 = 33, after a square as wide as the row is high; presence 3
    // fills it with a dot and the others with an image.
    const Case cases[] = {
        { "#vela#Contacts#vela#", 1, { "Contacts" }, {}, 0, h / 2 - 4 },
        { "#vela#Groups#vela#", 3, { "Groups" }, {}, 0, h / 2 - 4 },
        { "#vela##vela#", 6, { "#vela##vela#" }, {}, 0, h / 2 },
        { "Ann", 3, { "Ann" }, {}, 1, h / 2 + h },
        { "Ann", 1, { "Ann" }, { "presence_away" }, 0, h / 2 + h },
        { "Ann", -1, { "Ann" }, { "MobileInList" }, 0, h / 2 + h },
        { "Ann", 4, { "Ann" }, { "list_busy" }, 0, h / 2 + h },
        { "Ann", 0, { "Ann" }, { "list_offline" }, 0, h / 2 + h },
    };
    for (const Case& c : cases) {
        auto cell = VMChatBuddyCell::create(ui::Rect(0, 0, 300, h));
        cell->setStringValue(c.value);
        cell->setPresenceID(c.presence);
        const Drawn drawn = draw(*cell);
        EXPECT_EQ(drawn.texts, c.texts) << c.value << " " << c.presence;
        EXPECT_EQ(drawn.images, c.images) << c.value << " " << c.presence;
        EXPECT_EQ(drawn.dots, c.dots) << c.value << " " << c.presence;
        // Guards the access to the first rectangle below when nothing was drawn.
        ASSERT_FALSE(drawn.textRects.empty());
        EXPECT_EQ(drawn.textRects[0].origin.x, c.textX) << c.value << " " << c.presence;
    }
}

TEST_F(VMFloatWindowTest, TheExpansionFrameCountsTheIconOnlyForSomePresences)
{
    // The fixed metric: a 13-point character is 6.5 points wide.
    const std::string name(40, 'n');
    const double text = 40 * 6.5;
    const double h = 22;
    const struct {
        int64_t presence;
        double width;
    } cases[] = { { 1, text + h / 2 + 1 }, { 4, text + h / 2 + 1 }, { 3, text + h / 2 + h + 1 }, { -1, text + h / 2 + h + 1 }, { 0, text + h / 2 + h + 1 } };
    for (const auto& c : cases) {
        auto cell = VMChatBuddyCell::create(ui::Rect(0, 0, 100, h));
        cell->setStringValue(name);
        cell->setPresenceID(c.presence);
        EXPECT_EQ(cell->expansionFrameWithFrame(cell->bounds()), ui::Rect(0, 0, c.width, h)) << c.presence;
    }
    // A header gets no expansion frame even in a cell only 10 wide, where its text can't fit.
    auto header = VMChatBuddyCell::create(ui::Rect(0, 0, 10, h));
    header->setStringValue("#vela#Contacts#vela#");
    EXPECT_EQ(header->expansionFrameWithFrame(header->bounds()), ui::Rect());
    auto wide = VMChatBuddyCell::create(ui::Rect(0, 0, 1000, h));
    wide->setStringValue("Ann");
    EXPECT_EQ(wide->expansionFrameWithFrame(wide->bounds()), ui::Rect()) << "it fits";
}

} // namespace
} // namespace ptui::test
