// The emoji picker's two toolbars: the picker's page buttons, Edit menu and
// edit mode, reported to the picker's controller; the category bar of the
// system emoji page.
#include "emoji/toolbars/VMChatEmojiToolbarView.h"

#include <gtest/gtest.h>

#include "VCommonUI/VMButton.h"
#include "emoji/skintone/VMSkinToneButton.h"
#include "emoji/tests/SysEmojiPanelTestSupport.h"
#include "emoji/toolbars/VMEmojiOneToolbarView.h"
#include "ui/Image.h"
#include "ui/MenuItem.h"

namespace ptui::test {
namespace {

// Shows a toolbar inside the recording picker's window, so that a test can click the real buttons
// and then read from the picker which tags it was told.
class EmojiToolbarsTest : public SysEmojiPanelTest {
protected:
    static constexpr double kBarWidth = 320;

    void SetUp() override
    {
        SysEmojiPanelTest::SetUp();
        useFontThatDrawsEverything();
    }
    void TearDown() override
    {
        // A script may hold references to a test's local variables, as the Edit menu test's first
        // one does, so it must not outlive the test.
        ui::Menu::setPopUpScript(nullptr);
        SysEmojiPanelTest::TearDown();
    }
    std::shared_ptr<VMChatEmojiToolbarView> showBar()
    {
        auto bar = VMChatEmojiToolbarView::create(ui::Rect(0, 400, kBarWidth, 40));
        window()->contentView()->addSubview(bar);
        window()->makeKeyAndOrderFront();
        return bar;
    }
    // Null when the bar has no view with the tag or the view is not a VMButton. The tests use the
    // result unchecked, so a missing button crashes the test instead of failing an expectation.
    static std::shared_ptr<VMButton> button(ui::View& bar, long tag) { return std::dynamic_pointer_cast<VMButton>(bar.viewWithTag(tag)); }
    // Lists the tags in rising order, not from left to right: the GIF button 102 stands to the
    // left of the custom emoji button 101 but comes after it here. A tag without a view counts as
    // not shown.
    static std::vector<long> shownTags(ui::View& bar)
    {
        std::vector<long> shown;
        for (long tag = 100; tag <= 105; ++tag)
            if (auto view = bar.viewWithTag(tag); view && !view->isHidden())
                shown.push_back(tag);
        return shown;
    }
};

TEST_F(EmojiToolbarsTest, ByDefaultOnlyTheProductEmojiPageIsOfferedAndSelected)
{
    auto bar = showBar();
    EXPECT_EQ(shownTags(*bar), std::vector<long> { 100 });
    EXPECT_EQ(bar->currentBtnTag(), 100);
    EXPECT_EQ(button(*bar, 100)->frame(), ui::Rect(15, 6, 36, 28));
    // Each button is 36 wide with a gap of 1: 15 + 36 + 1 = 52, then 52 + 36 + 1 = 89. Hidden
    // buttons have their places too.
    EXPECT_EQ(button(*bar, 102)->frame().origin.x, 52);
    EXPECT_EQ(button(*bar, 101)->frame().origin.x, 89);
    EXPECT_EQ(button(*bar, 100)->normalImage()->name(), "emoji_builtin_selected");
    EXPECT_EQ(button(*bar, 100)->toolTip(), localized("Common emojis"));
    EXPECT_FALSE(bar->isEditMode());
}

TEST_F(EmojiToolbarsTest, ThePageButtonsCloseUpBehindTheProductEmojiButton)
{
    struct Case {
        bool custom;
        bool gifs;
        std::vector<long> shown;
        double gifX;
        double customX;
    };
    // With the GIF button hidden, the custom emoji button moves from 89 to 52, the place of the
    // hidden one, so no hole is left behind button 100. The GIF button's own place stays 52
    // throughout.
    for (const Case& c : { Case { false, true, { 100, 102 }, 52, 89 }, Case { true, false, { 100, 101 }, 52, 52 },
                           Case { true, true, { 100, 101, 102 }, 52, 89 } }) {
        auto bar = showBar();
        bar->setCustomEmojiBtnEnabled(c.custom, c.gifs);
        EXPECT_EQ(shownTags(*bar), c.shown) << c.custom << c.gifs;
        EXPECT_EQ(button(*bar, 102)->frame().origin.x, c.gifX);
        EXPECT_EQ(button(*bar, 101)->frame().origin.x, c.customX);
        // The next turn shows a bar of its own, so this one must leave the window first.
        bar->removeFromSuperview();
    }
}

TEST_F(EmojiToolbarsTest, APageClickSelectsItsButtonAndTellsThePicker)
{
    auto bar = showBar();
    bar->setCustomEmojiBtnEnabled(true, true);
    clickView(button(*bar, 101));
    EXPECT_EQ(bar->currentBtnTag(), 101);
    EXPECT_EQ(button(*bar, 101)->normalImage()->name(), "fav_emoji_selected");
    EXPECT_EQ(button(*bar, 100)->normalImage()->name(), "emoji_builtin_normal");
    EXPECT_EQ(shownTags(*bar), (std::vector<long> { 100, 101, 102, 103 })) << "Edit belongs to the custom emoji's page";
    EXPECT_TRUE(bar->skinToneBtn()->isHidden());
    clickView(button(*bar, 102));
    EXPECT_EQ(button(*bar, 102)->normalImage()->name(), "gifPress");
    EXPECT_EQ(shownTags(*bar), (std::vector<long> { 100, 101, 102 }));
    // Each click is reported once and in order; enabling the buttons before them reports nothing.
    EXPECT_EQ(picker().clicked, (std::vector<long> { 101, 102 }));
}

TEST_F(EmojiToolbarsTest, EditModeShowsOnlyCancelAndDeleteSelectedWhoseTitleCountsTheSelection)
{
    auto bar = showBar();
    bar->setCustomEmojiBtnEnabled(true, true);
    // Only the difference counts, since the picker may have been told of changes while the bar was
    // being set up.
    const int before = picker().editTypeChanges;
    bar->updateEditMode(true);
    EXPECT_EQ(shownTags(*bar), (std::vector<long> { 104, 105 }));
    EXPECT_TRUE(bar->skinToneBtn()->isHidden());
    EXPECT_EQ(picker().editTypeChanges, before + 1);
    auto remove = button(*bar, 105);
    EXPECT_EQ(remove->title(), localized("Delete Selected"));
    EXPECT_FALSE(remove->isEnabled());
    bar->updateDeleteBtnText(3);
    EXPECT_EQ(remove->title(), "Delete Selected(3)");
    EXPECT_TRUE(remove->isEnabled());
    // The button is pinned on its right: its edge stays at 320 - 12 = 308, and a longer title
    // makes it grow to the left. The width is the title's own plus 8 on either side.
    EXPECT_EQ(remove->frame().maxX(), kBarWidth - 12);
    EXPECT_EQ(remove->frame().size.width, 8 + remove->getTitleStringWidth() + 8);
    clickView(remove);
    ASSERT_FALSE(picker().clicked.empty());
    EXPECT_EQ(picker().clicked.back(), 105);
    // A selection of zero brings back the plain title and disables the button again, as on
    // entering edit mode.
    bar->updateDeleteBtnText(0);
    EXPECT_EQ(remove->title(), localized("Delete Selected"));
    EXPECT_FALSE(remove->isEnabled());
    // Enabling or disabling pages during edit mode must not bring page buttons back next to Cancel
    // and Delete Selected.
    bar->setCustomEmojiBtnEnabled(false, false);
    EXPECT_EQ(shownTags(*bar), (std::vector<long> { 104, 105 })) << "edit mode keeps its buttons";
}

TEST_F(EmojiToolbarsTest, CancelLeavesEditModeForThePageSelectedBeforeAndTellsThePicker)
{
    auto bar = showBar();
    bar->setCustomEmojiBtnEnabled(true, true);
    clickView(button(*bar, 101));
    bar->updateEditMode(true);
    // Drops the report of the click on 101 above, so the list below holds only what Cancel causes.
    picker().clicked.clear();
    clickView(button(*bar, 104));
    EXPECT_FALSE(bar->isEditMode());
    EXPECT_EQ(bar->currentBtnTag(), 101);
    // The picker hears the tag of the page it returns to, 101, and not Cancel's own 104.
    EXPECT_EQ(picker().clicked, std::vector<long> { 101 });
    EXPECT_EQ(shownTags(*bar), (std::vector<long> { 100, 101, 102, 103 }));
}

TEST_F(EmojiToolbarsTest, TheEditMenuOffersDeleteOnlyWhenThePickerSaysSoAndPassesTheChoiceOn)
{
    auto bar = showBar();
    bar->setCustomEmojiBtnEnabled(true, false);
    clickView(button(*bar, 101));
    // Each field starts at the opposite of what is expected, so a script that never runs fails the
    // checks.
    struct Seen {
        bool deleteEnabled { true };
        bool deleteHasTarget { true };
        bool menuVisible { false };
    } seen;
    // The script stands in for the user while the menu is up. What it sees has to be stored,
    // because the bar's menu is no longer visible once the click returns.
    ui::Menu::setPopUpScript([&seen, &bar](const ui::PopUpRequest& request) {
        auto item = request.menu.itemWithTag(201);
        seen.deleteEnabled = item->isEnabled();
        seen.deleteHasTarget = item->hasAction();
        seen.menuVisible = bar->isMenuVisible();
        return ui::MenuChoice::title(localized("Upload emoji"));
    });
    picker().offersDelete = false;
    picker().clicked.clear();
    clickView(button(*bar, 103));
    EXPECT_FALSE(seen.deleteEnabled);
    EXPECT_FALSE(seen.deleteHasTarget);
    EXPECT_TRUE(seen.menuVisible);
    EXPECT_FALSE(bar->isMenuVisible());
    // The press on Edit itself is not reported; the picker hears only the chosen item, 200 for the
    // upload and 201 below for the delete.
    EXPECT_EQ(picker().clicked, std::vector<long> { 200 });

    picker().offersDelete = true;
    ui::Menu::setPopUpScript([](const ui::PopUpRequest&) { return ui::MenuChoice::title(localized("Delete emoji")); });
    clickView(button(*bar, 103));
    ASSERT_FALSE(picker().clicked.empty());
    EXPECT_EQ(picker().clicked.back(), 201);
}

TEST_F(EmojiToolbarsTest, EveryToolbarButtonHasItsArtworkAndWords)
{
    auto bar = showBar();
    bar->setCustomEmojiBtnEnabled(true, true);
    auto categories = VMEmojiOneToolbarView::create(ui::Rect(0, 0, 300, 36));
    for (long tag = 100; tag <= 102; ++tag)
        for (const auto& image : { button(*bar, tag)->normalImage(), button(*bar, tag)->hoverImage() })
            EXPECT_FALSE(image->isPlaceholder()) << image->name();
    // After both clicks 102 is the selected button, so the loop below sees the selected picture of
    // 102 and the unselected ones of 100 and 101.
    clickView(button(*bar, 101));
    clickView(button(*bar, 102));
    for (long tag = 100; tag <= 102; ++tag)
        EXPECT_FALSE(button(*bar, tag)->normalImage()->isPlaceholder()) << button(*bar, tag)->normalImage()->name();
    for (long tag = 300; tag <= 309; ++tag) {
        auto categoryButton = button(*categories, tag);
        // Ten buttons of 28 stand side by side from x 10, so tag 309 starts at 10 + 28 * 9 = 262
        // and ends at 290, inside the bar's 300.
        EXPECT_EQ(categoryButton->frame(), ui::Rect(10 + 28 * double(tag - 300), 4, 28, 28));
        EXPECT_FALSE(categoryButton->normalImage()->isPlaceholder()) << categoryButton->normalImage()->name();
        EXPECT_FALSE(categoryButton->hoverImage()->isPlaceholder()) << categoryButton->hoverImage()->name();
        // Searching backwards from position 0 can match only at the very start, so this asks that
        // the tooltip does not begin with LN_.
        EXPECT_EQ(categoryButton->toolTip().rfind("LN_", 0), std::string::npos) << tag;
    }
    for (long tag = 103; tag <= 105; ++tag)
        EXPECT_EQ(button(*bar, tag)->title().rfind("LN_", 0), std::string::npos);
}

// Keeps the reported tags in order, so a test sees a missing report as well as a repeated one.
class RecordingCategoryDelegate final : public VMEmojiOneToolbarDelegate {
public:
    void onTagSelected(long tag) override { tags.push_back(tag); }
    std::vector<long> tags;
};

TEST_F(EmojiToolbarsTest, TheCategoryBarReportsAClickedTagAndFollowsScrollReportsBelow310)
{
    auto categories = VMEmojiOneToolbarView::create(ui::Rect(0, 0, 300, 36));
    window()->contentView()->addSubview(categories);
    window()->makeKeyAndOrderFront();
    clickView(button(*categories, 304));
    EXPECT_EQ(categories->selectedTag(), 0) << "no delegate: nothing changes";

    auto delegate = std::make_shared<RecordingCategoryDelegate>();
    categories->setActionDelegate(delegate);
    clickView(button(*categories, 304));
    EXPECT_EQ(delegate->tags, std::vector<long> { 304 });
    EXPECT_EQ(categories->selectedTag(), 304);
    // The picture's number is the tag less 299: 304 shows number 5 and 300 shows number 1. The
    // selected button wears its hover picture as its normal one.
    EXPECT_EQ(button(*categories, 304)->normalImage()->name(), "Hover_5_emoji");
    EXPECT_EQ(button(*categories, 300)->normalImage()->name(), "Normal_1_emoji");

    // Tag 310 lies past the last category button, so the selection stays at 304, while 309 is
    // still accepted.
    categories->updateSelectedTagWhenScroll(310);
    EXPECT_EQ(categories->selectedTag(), 304);
    categories->updateSelectedTagWhenScroll(309);
    EXPECT_EQ(categories->selectedTag(), 309);
    EXPECT_EQ(button(*categories, 304)->normalImage()->name(), "Normal_5_emoji");
}

} // namespace
} // namespace ptui::test
