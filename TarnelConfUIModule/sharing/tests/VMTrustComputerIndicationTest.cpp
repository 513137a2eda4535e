// The cable-share trust window, made and shown by the real sharing hub of a
// real meeting.
#include <gtest/gtest.h>

#include "confui/test/MeetingTest.h"
#include "core/MeetingManagers.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VMTrustComputerIndication.h"
#include "ui/Application.h"
#include "ui/Font.h"

namespace confui::test {
namespace {

// Every test here reaches the window through the hub's own show call, so what is checked is the
// window the hub builds and keeps, not one the test makes.
class VMTrustComputerIndicationTest : public MeetingTest {
protected:
    // The hub's show call hands nothing back, so the window is found by walking the application's
    // window list and taking the first one that casts to the trust window type. On failure it
    // records the error and returns null, so callers assert on the result before using it.
    std::shared_ptr<VMTrustComputerIndication> showTrustWindow()
    {
        auto hub = managers::shareMgr();
        // A fatal ASSERT only compiles in a function returning void, hence a recorded EXPECT
        // followed by a plain early return.
        EXPECT_NE(hub, nullptr);
        if (!hub)
            return nullptr;
        hub->showCableShareTrustWindow();
        for (const auto& window : ui::Application::sharedApplication()->windows())
            if (auto trust = std::dynamic_pointer_cast<VMTrustComputerIndication>(window))
                return trust;
        ADD_FAILURE() << "the hub makes the real trust window";
        return nullptr;
    }
};

TEST_F(VMTrustComputerIndicationTest, TheTwoStepsArePlacedUnderEachOther)
{
    auto trust = showTrustWindow();
    ASSERT_NE(trust, nullptr);
    EXPECT_TRUE(trust->isVisible());
    EXPECT_EQ(trust->contentView()->frame().size, (ui::Size { 640, 480 }));
    // Y grows upward: the mark spans 399 to 431 and its picture 250 to 364, below it. Step two
    // repeats step one 208 points lower, 399 to 191 for the marks and 250 to 42 for the pictures.
    EXPECT_EQ(trust->stepOneMark()->frame(), ui::Rect(115, 399, 32, 32));
    // Only x is pinned, at 115 + 32 + 20 = 167. The vertical place depends on the text's height
    // and is checked by formula in the loop below.
    EXPECT_EQ(trust->stepOneDescribe()->frame().origin.x, 167);
    EXPECT_EQ(trust->stepOneImage()->frame(), ui::Rect(168, 250, 226, 114));
    EXPECT_EQ(trust->stepTwoMark()->frame(), ui::Rect(115, 191, 32, 32));
    EXPECT_EQ(trust->stepTwoDescribe()->frame().origin.x, 167);
    EXPECT_EQ(trust->stepTwoImage()->frame(), ui::Rect(168, 42, 192, 114));
    // Each description sits beside its mark, never above the mark's top edge.
    for (const auto& [mark, describe] : { std::pair { trust->stepOneMark(), trust->stepOneDescribe() },
                                          std::pair { trust->stepTwoMark(), trust->stepTwoDescribe() } }) {
        const ui::Rect m = mark->frame();
        const ui::Rect d = describe->frame();
        EXPECT_LE(d.origin.y + d.size.height, m.origin.y + m.size.height);
        // A description no taller than its mark is centred on it, a taller one is aligned to the
        // mark's top. With the mark at 399 and 32 high, a text 20 high starts at min(405, 411) =
        // 405, and one 40 high at min(395, 391) = 391, ending at 431.
        EXPECT_DOUBLE_EQ(d.origin.y, std::min(m.origin.y + (m.size.height - d.size.height) / 2, m.origin.y + m.size.height - d.size.height));
    }
    EXPECT_EQ(trust->stepOneMark()->title(), "1");
    EXPECT_EQ(trust->stepTwoMark()->title(), "2");
    EXPECT_EQ(trust->stepOneDescribe()->string(), "Connect your iPhone or iPad to this computer");
    EXPECT_EQ(trust->stepTwoDescribe()->string(), "When prompted on your iPhone or iPad, select \u201CTrust\u201D");
}

TEST_F(VMTrustComputerIndicationTest, ShowingItAgainReusesTheSameWindowAndViews)
{
    auto hub = managers::shareMgr();
    auto trust = showTrustWindow();
    ASSERT_NE(trust, nullptr);
    // Kept from the first showing, to compare with the mark found after the window was closed and
    // shown again.
    auto mark = trust->stepOneMark();
    hub->closeCableShareTrustWindow();
    EXPECT_FALSE(trust->isVisible());
    EXPECT_FALSE(hub->isCableShareWindowShowing());
    hub->showCableShareTrustWindow();
    EXPECT_TRUE(trust->isVisible());
    EXPECT_TRUE(hub->isCableShareWindowShowing());
    EXPECT_EQ(trust->stepOneMark(), mark);
    EXPECT_EQ(trust->stepOneMark()->superview(), trust->contentView());
}

// The fonts the steps ask for are not installed here: the system font of 14.
TEST_F(VMTrustComputerIndicationTest, MissingFontsFallBackToTheSystemFontOf14)
{
    // If the named font were installed, the checks below would fail for a reason that has nothing
    // to do with the fallback.
    ASSERT_EQ(ui::Font::fontWithName("SFUIText-Semibold", 14), nullptr) << "the test needs the font to be missing";
    auto trust = showTrustWindow();
    ASSERT_NE(trust, nullptr);
    const auto system = ui::Font::systemFontOfSize(14);
    ASSERT_NE(trust->stepOneMark()->font(), nullptr);
    EXPECT_EQ(trust->stepOneMark()->font()->fontName(), system->fontName());
    EXPECT_EQ(trust->stepOneMark()->font()->pointSize(), 14);
    const auto text = trust->stepTwoDescribe()->textStorage()->attributedString();
    const ui::FontRef font = text.attributesAtIndex(0).font;
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->fontName(), system->fontName());
    EXPECT_EQ(font->pointSize(), 14);
}

// Cleaned up, the window lets its views go; a second clean-up does nothing.
TEST_F(VMTrustComputerIndicationTest, CleanUpReleasesTheViews)
{
    auto trust = showTrustWindow();
    ASSERT_NE(trust, nullptr);
    // A weak pointer, because a strong one held by the test would itself keep the view alive and
    // the last check could not pass.
    std::weak_ptr<ui::View> picture = trust->stepTwoImage();
    trust->cleanUp();
    trust->cleanUp();
    EXPECT_EQ(trust->stepOneMark(), nullptr);
    EXPECT_EQ(trust->stepTwoImage(), nullptr);
    EXPECT_TRUE(trust->contentView()->subviews().empty());
    // Expiry shows more than the null getters do: nobody else still owns the picture.
    EXPECT_TRUE(picture.expired());
}

} // namespace
} // namespace confui::test
