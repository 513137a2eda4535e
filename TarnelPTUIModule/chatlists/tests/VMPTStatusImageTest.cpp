// The presence icon, the name field of the rows and the round check box.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VPBundleHelper.h"
#include "chatlists/VMIMCheckButton.h"
#include "chatlists/VMPTStatusImage.h"
#include "chatlists/VMPTUserItemTextField.h"
#include "chatlists/tests/ChatListRowsTestSupport.h"
#include "ui/Image.h"
#include "ui/Menu.h"
#include "ui/test/UITest.h"

namespace ptui::test {
namespace {

using Kind = ui::DrawOperation::Kind;
using VMPTStatusImageTest = ui::test::UITest;

TEST_F(VMPTStatusImageTest, WhatThePresenceIconDrawsAndSays)
{
    // The rows show what wins. A blocked contact with status 3 gets the blocked tooltip and an
    // image in place of the dot, and being muted as well changes the image but not the tooltip.
    // The phone changes the image of an available contact only, while for status 2 presencStatus
    // picks between two tooltips over the same image.
    struct Case {
        const char* what;
        int64_t status;
        int64_t presencStatus;
        bool mobile;
        bool muted;
        bool blocked;
        const char* image; // null: no image
        const char* tooltipKey;
    } cases[] = {
        { "muted and blocked", 3, 0, false, true, true, "notification_disabled_chats", "Blocked" },
        { "blocked", 3, 0, false, false, true, "Blocked", "Blocked" },
        { "available on a phone", 3, 0, true, false, false, "MobileInList", "Available" },
        { "available", 3, 0, false, false, false, nullptr, "Available" },
        { "in a meeting of this product", 2, 1, false, false, false, "list_busy", "LN_In_Vela_Meeting_Label_19901" },
        { "in another meeting", 2, 0, false, false, false, "list_busy", "LN_In_Meeting_Label_19901" },
        { "do not disturb", 4, 0, false, false, false, "list_busy", "LN_Do_Not_Disturb_19901" },
        { "away", 1, 0, false, false, false, "presence_away", "Away" },
        { "offline", 0, 0, false, false, false, "list_offline", "LN_Offline_19901" },
        { "unknown", 5, 0, false, false, false, nullptr, "" },
    };
    for (const auto& c : cases) {
        auto icon = VMPTStatusImage::create(ui::Rect(0, 0, 20, 16));
        icon->setIsNotDisturb(c.muted);
        icon->setIsMobile(c.mobile);
        icon->setPresencStatus(c.presencStatus);
        icon->setIsBlcoked(c.blocked);
        // The status goes last because setting it recomputes the tooltip. Set earlier, the status
        // 2 row would get its text before presencStatus is known.
        icon->setStatus(c.status);

        // An empty key means no tooltip at all and is not looked up as a localized string.
        EXPECT_EQ(icon->toolTip(), std::string(c.tooltipKey).empty() ? "" : VPBundleHelper::localizedString(c.tooltipKey))
            << c.what;
        const auto drawn = listRowDrawing(*icon);
        if (c.image) {
            // An assert, because drawn[0] is read next and would not exist if nothing was drawn.
            ASSERT_EQ(drawn.size(), 1u) << c.what;
            EXPECT_EQ(drawn[0].kind, Kind::DrawImage) << c.what;
            EXPECT_EQ(drawn[0].image->name(), c.image) << c.what;
            const ui::Size own = drawn[0].image->size();
            // The image keeps its own size and is centred, with the origin rounded up. A 13 x 11
            // image in the 20 x 16 icon would start at ceil(3.5) = 4 and ceil(2.5) = 3.
            EXPECT_EQ(drawn[0].rect, ui::Rect(std::ceil((20 - own.width) / 2), std::ceil((16 - own.height) / 2),
                                              own.width, own.height))
                << c.what;
            EXPECT_TRUE(drawn[0].respectFlipped) << c.what;
        } else if (c.status == 3) {
            ASSERT_EQ(drawn.size(), 1u) << c.what;
            EXPECT_EQ(drawn[0].kind, Kind::FillPath) << c.what;
            // The dot is 8 points wide and centred: (20 - 8) / 2 = 6 and (16 - 8) / 2 = 4. The
            // phone row has status 3 too but names an image, so it does not get here.
            EXPECT_EQ(drawn[0].path->shape()->rect, ui::Rect(6, 4, 8, 8)) << c.what;
            EXPECT_TRUE(isListColour(drawn[0].color, listColour(60, 195, 0))) << c.what;
        } else {
            EXPECT_TRUE(drawn.empty()) << c.what;
        }
    }
}

TEST_F(VMPTStatusImageTest, AnOwnerThatHidesTheTooltipSetsItFirst)
{
    auto icon = VMPTStatusImage::create(ui::Rect(0, 0, 12, 12));
    icon->setStatus(3);
    // Setting the flag leaves the tooltip already computed in place.
    icon->setNotShowTooltip(true);
    EXPECT_EQ(icon->toolTip(), "Available") << "only the status and the blocked mark recompute it";
    // Setting the same status again is enough to recompute the text, now with the flag in force.
    icon->setStatus(3);
    EXPECT_EQ(icon->toolTip(), "");
}

// A row that keeps its menu and counts the right-clicks it gets.
class MenuRow final : public ui::View {
public:
    static std::shared_ptr<MenuRow> make() { return std::shared_ptr<MenuRow>(new MenuRow()); }
    // The base class is not called, so a right-click ends here and is only counted.
    void rightMouseDown(const ui::Event&) override { ++rightClicks; }
    int rightClicks { 0 };

private:
    MenuRow()
        : ui::View(ui::Rect(0, 0, 200, 40))
    {
    }
};

TEST_F(VMPTStatusImageTest, RightClicksOnTheIconAndTheNameGoToTheRowHoldingThem)
{
    auto holder = MenuRow::make();
    holder->setMenu(ui::Menu::create("row"));
    auto window = makeWindow(ui::Rect(100, 100, 300, 100));
    window->contentView()->addSubview(holder);
    window->makeKeyAndOrderFront();
    std::vector<ui::ViewRef> parts { VMPTStatusImage::create(ui::Rect(4, 4, 12, 12)),
                                     VMPTUserItemTextField::create(ui::Rect(40, 4, 100, 17)) };
    for (const auto& part : parts) {
        holder->addSubview(part);
        // Converting to a null view gives window coordinates, which sendMouse() expects. The
        // middle of the part makes sure the click hits the part and not the bare row around it.
        const ui::Point middle = part->convertPointToView({ part->bounds().midX(), part->bounds().midY() }, nullptr);
        auto event = sendMouse(window, ui::EventType::RightMouseDown, middle);
        // The very same menu object is expected, not one with equal items.
        EXPECT_EQ(part->menuForEvent(*event), holder->menu());
    }
    // One click from the icon and one from the name field.
    EXPECT_EQ(holder->rightClicks, 2);
    // This icon is never put into a view. The event sent next only serves as the argument for
    // menuForEvent().
    auto alone = VMPTStatusImage::create(ui::Rect(0, 0, 12, 12));
    auto event = sendMouse(window, ui::EventType::RightMouseDown, { 1, 1 });
    EXPECT_EQ(alone->menuForEvent(*event), nullptr) << "no holder, no menu";
}

// A delegate that notes the statuses it is told of.
class NotedStatuses final : public VMIMCheckButtonDelegate {
public:
    // The statuses are kept in the order told, so a repeated or missing notice shows up in the
    // list.
    void checkButtonStatusDidChange(uint64_t status) override { told.push_back(status); }
    std::vector<uint64_t> told;
};

TEST_F(VMPTStatusImageTest, TheCheckBoxTellsItsDelegateOfChangesOnly)
{
    auto box = VMIMCheckButton::create(ui::Rect(0, 0, 30, 30));
    auto delegate = std::make_shared<NotedStatuses>();
    box->setDelegate(delegate);
    EXPECT_EQ(box->status(), 0u) << "a new box is unchecked";

    // Trace: 0 to 0 is silent, 0 to 1 tells 1, 1 to 1 is silent, 1 to 2 tells 2. The first call
    // tests something only because a new box already has status 0.
    box->setStatus(0);
    box->setStatus(1);
    box->setStatus(1);
    box->setStatus(2);
    EXPECT_EQ(delegate->told, (std::vector<uint64_t> { 1, 2 }));
}

TEST_F(VMPTStatusImageTest, TheCheckBoxDrawsARingABlueTickOrAGreyTick)
{
    // Statuses 1 and 2 differ only in the colour of the filled circle. Status 0 is a stroked ring
    // in the same blue as status 1.
    struct Case {
        uint64_t status;
        Kind circle;
        ui::ColorRef colour;
        bool tick;
    } cases[] = {
        { 0, Kind::StrokePath, listColour(45, 165, 254), false },
        { 1, Kind::FillPath, listColour(45, 165, 254), true },
        { 2, Kind::FillPath, listColour(148, 150, 152), true },
    };
    for (const auto& c : cases) {
        auto box = VMIMCheckButton::create(ui::Rect(0, 0, 30, 30));
        box->setStatus(c.status);
        const auto drawn = listRowDrawing(*box);
        // The ring is a single operation, and a checked box adds the tick as a second one. The
        // assert guards the reads of drawn[0] and drawn[1].
        ASSERT_EQ(drawn.size(), c.tick ? 2u : 1u) << c.status;
        EXPECT_EQ(drawn[0].kind, c.circle) << c.status;
        // The 18-point circle is centred in the 30-point box: (30 - 18) / 2 = 6.
        EXPECT_EQ(drawn[0].path->shape()->rect, ui::Rect(6, 6, 18, 18)) << c.status;
        EXPECT_TRUE(isListColour(drawn[0].color, c.colour)) << c.status;
        if (c.tick) {
            EXPECT_TRUE(isListColour(drawn[1].color, ui::Color::whiteColor())) << c.status;
            // The tick is drawn after the circle so that it lies on top, and its path starts at
            // this point.
            EXPECT_EQ(drawn[1].path->elements().front().points[0], (ui::Point { 10, 13 })) << c.status;
        } else {
            // The line width is checked for the ring alone, as a filled circle has no stroke.
            EXPECT_EQ(drawn[0].lineWidth, 2) << c.status;
        }
    }
}

} // namespace
} // namespace ptui::test
