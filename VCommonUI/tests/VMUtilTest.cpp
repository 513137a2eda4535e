/*
 * Checks a set of stateless helpers: email validation, window levels, the system version number,
 * text measuring, placing views and events on screen, and finding web addresses in text. Most
 * tests are tables of inputs with expected answers, with the input printed when a case fails. The
 * version and measuring tests first set the shared SystemInfo or TextMeasurer to fixed values, so
 * their results do not depend on the machine they run on.
 */
#include "VCommonUI/VMUtil.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/AttributedString.h"
#include "ui/Font.h"
#include "ui/SystemInfo.h"
#include "ui/TextMeasurer.h"
#include "ui/View.h"
#include "ui/test/UITest.h"

namespace {

class VMUtilTest : public ui::test::UITest { };

TEST_F(VMUtilTest, IsValidEmailAcceptsWholeAddressesOnly)
{
    struct Case {
        const char* text;
        bool valid;
    };
    // The table fixes the exact limits. The last label must be 1 to 30 ASCII letters, so "c0m"
    // fails on its digit; the rest of the domain may be as odd as a lone hyphen, but not empty.
    // Spaces or a line break anywhere reject the text, since the whole string has to match and not
    // just a part of it.
    const Case cases[] {
        { "alice@example.com", true },
        { "a@b.co", true },
        { "first.last+tag@mail.example.org", true },
        { "under_score%x-y@sub-domain.example.io", true },
        { "UPPER@EXAMPLE.COM", true },
        { "a@b.c", true },
        { "a@b.abcdefghijklmnopqrstuvwxyzabcd", true },   // 30 letters
        { "a@b.abcdefghijklmnopqrstuvwxyzabcde", false }, // 31 letters
        { "", false },
        { "alice", false },
        { "alice@example", false },
        { "@example.com", false },
        { "alice@.com", false },
        { "alice@-.com", true },
        { "alice@@example.com", false },
        { "alice@example.c0m", false },
        { " alice@example.com", false },
        { "alice@example.com ", false },
        { "ali ce@example.com", false },
        { "alice@exa mple.com", false },
        { "alice@example.com\nbob@example.com", false },
        { "älice@example.com", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(VMUtil::isValidEmail(c.text), c.valid) << c.text;
}

// The order matters more than the single values: each level must lie strictly above the one before
// it, or a menu could open behind the pop-up window it belongs to.
TEST_F(VMUtilTest, WindowLevelsStackFromNormalToPopUpMenus)
{
    EXPECT_EQ(VMUtil::getNormalWindowLevel(), ui::WindowLevel::Normal);
    EXPECT_EQ(VMUtil::getFloatingWindowLevel(), ui::WindowLevel::Floating);
    EXPECT_EQ(VMUtil::getModalPanelWindowLevel(), ui::WindowLevel::ModalPanel);
    EXPECT_EQ(VMUtil::getPopUpMenuLevel(), ui::WindowLevel::PopUpMenu);
    EXPECT_LT(VMUtil::getNormalWindowLevel(), VMUtil::getFloatingWindowLevel());
    EXPECT_LT(VMUtil::getFloatingWindowLevel(), VMUtil::getModalPanelWindowLevel());
    EXPECT_LT(VMUtil::getModalPanelWindowLevel(), VMUtil::getPopUpWindowLevel());
    EXPECT_GT(VMUtil::getPopUpWindowLevel(), ui::WindowLevel::Status); // above the menu bar in full screen
    EXPECT_LT(VMUtil::getPopUpWindowLevel(), VMUtil::getPopUpMenuLevel());
}

TEST_F(VMUtilTest, SystemVersionIsTheMinorNumberCountedOnPastTen)
{
    struct Case {
        ui::OperatingSystemVersion version;
        int expected;
    };
    const Case cases[] { { { 10, 7, 5 }, 7 }, { { 10, 9, 0 }, 9 }, { { 10, 15, 7 }, 15 }, { { 11, 2, 3 }, 16 }, { { 14, 0, 0 }, 19 } };
    for (const auto& c : cases) {
        ui::SystemInfo::shared()->setOperatingSystemVersion(c.version);
        EXPECT_EQ(VMUtil::getSystemVersion(), c.expected) << c.version.toString();
    }
}

TEST_F(VMUtilTest, MeasuresTextForLayouts)
{
    // Real font metrics vary between machines, so the fixed metric has to be set before anything
    // is measured.
    ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
    ui::AttributedString text("abcd efgh", { .font = ui::Font::systemFontOfSize(10) });
    // Fixed metric: 5 points a character, lines 12 points high.
    EXPECT_DOUBLE_EQ(VMUtil::widthForHeight(ui::TextMeasurer::kUnbounded, text), 45);
    // The nine characters need 45 points and fit in 100, which gives one line of 12.
    EXPECT_DOUBLE_EQ(VMUtil::heightForWidth(100, text), 12);
    // A width of 25 holds five characters, so the text breaks at the space into two lines, 2 x 12
    // = 24.
    EXPECT_DOUBLE_EQ(VMUtil::heightForWidth(25, text), 24);
}

TEST_F(VMUtilTest, PlacesViewsAndEventsForMenus)
{
    auto window = makeWindow(ui::Rect(100, 200, 400, 300));
    auto view = ui::View::create(ui::Rect(10, 20, 30, 40));
    window->contentView()->addSubview(view);

    // The view's origin is added to the window's: 100 + 10 and 200 + 20. The size is unchanged.
    EXPECT_EQ(VMUtil::getScreenCoordinatesRectForView(view.get()), ui::Rect(110, 220, 30, 40));
    // A view in no window has no place on the screen and gets an empty rectangle, as does a null
    // view.
    EXPECT_EQ(VMUtil::getScreenCoordinatesRectForView(ui::View::create(ui::Rect(1, 2, 3, 4)).get()), ui::Rect());
    EXPECT_EQ(VMUtil::getScreenCoordinatesRectForView(nullptr), ui::Rect());

    auto click = ui::Event::mouseEvent(ui::EventType::LeftMouseDown, ui::Point(5, 5), window->windowNumber());
    // The result is a copy of the click with a new location; its window number and type must carry
    // over so that it still belongs to the same window.
    auto moved = VMUtil::vmEventWithEvent(click, ui::Point(10, 15));
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->locationInWindow(), ui::Point(10, 15));
    EXPECT_EQ(moved->windowNumber(), window->windowNumber());
    EXPECT_EQ(moved->type(), ui::EventType::LeftMouseDown);
    EXPECT_EQ(VMUtil::vmEventWithEvent(nullptr, ui::Point(1, 1)), nullptr);
}

} // namespace

namespace {

TEST_F(VMUtilTest, ParseHTTPURLsListsTheWebAddressesOfATextInOrder)
{
    struct Case {
        const char* text;
        std::vector<std::string> urls;
    };
    const Case cases[] = {
        { "no links here", {} },
        { "see https://a.example/x, then HTTP://b.example.", { "https://a.example/x", "HTTP://b.example" } },
        { "www.c.example\u2028http://", { "http://www.c.example" } },
        { "mailto:x@y.example ftp://f.example", {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(VMUtil::parseHTTPURLs(c.text), c.urls) << c.text;
}

} // namespace
