// The Settings window's accessibility pane: the caption size with its live
// sample, the always-show and global-shortcut boxes with what the meeting is
// told, and the table of the meeting's shortcuts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "business/IQorConfContext.h"
#include "settings/accessibility/SettingsAccessibilityTab.h"
#include "settings/tests/SettingWindowTestSupport.h"
#include "sim/SimConfApp.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/TextStorage.h"
#include "ui/TextTable.h"

namespace ptui::test {
namespace {

// Checks the pane in both directions: stored settings and the meeting's default into the controls,
// and the controls back into stored settings and events. SetUp() hands a recording target to the
// shared interface bridge, so what the pane sends through it can be read from the target's list.
// openAccessibility() opens the window, selects the pane and empties that list; values meant to be
// in place at the opening have to be stored before it. The shortcut table is read back from the
// text view's storage by shortcutCells().
class SettingsAccessibilityTabTest : public SettingWindowTest {
protected:
    void SetUp() override
    {
        SettingWindowTest::SetUp();
        bridge = std::make_shared<RecordingBridgeTarget>();
        VMUIInterfaceBridge::sharedBridge()->setVmpMTData(bridge);
    }
    SettingsAccessibilityTab& tab() { return *settings().accessibilityTab(); }
    void openAccessibility()
    {
        open(0);
        settings().selectToolbarItemWithIdentifier("accessibility");
        // Drops what was recorded so far, so that comparisons made after a click or a slider move
        // see that action's events alone.
        bridge->events.clear();
    }
    // Keeps the order of sending but only type and subtype; whatever else an event carries is not
    // compared.
    std::vector<std::pair<int32_t, int32_t>> sentEvents() const
    {
        std::vector<std::pair<int32_t, int32_t>> sent;
        for (const auto& event : bridge->events)
            sent.emplace_back(event.type, event.subType);
        return sent;
    }
    static bool isOn(const ui::ButtonRef& box) { return box->state() == ui::ControlState::On; }
    // The table's cells in order: each paragraph of the text with its block.
    struct ShortcutCell {
        std::string text;
        ui::TextTableBlockRef block;
    };
    std::vector<ShortcutCell> shortcutCells()
    {
        const auto storage = tab().hotkeyView()->textStorage();
        const std::string text = storage->string();
        std::vector<ShortcutCell> cells;
        size_t start = 0;
        // A cell ends at its line break, so "a\nb\n" gives "a" from 0 and "b" from 2. Text after
        // the last break would not be counted as a cell.
        for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
            // The block is looked up at the cell's first character. For an empty cell that is its
            // own line break, so the index stays valid.
            cells.push_back({ text.substr(start, end - start),
                              ui::TextTableBlock::blockOfAttributes(storage->attributesAtIndex(start)) });
            start = end + 1;
        }
        return cells;
    }

    // Shared with the interface bridge; the test keeps its own reference to read the events from.
    std::shared_ptr<RecordingBridgeTarget> bridge;
};

TEST_F(SettingsAccessibilityTabTest, WithNothingStoredCaptionsAre16PointsAndBothBoxesAreOff)
{
    openAccessibility();
    EXPECT_EQ(settings().getSelectedSettingViewIdentifier(), "accessibility");
    EXPECT_EQ(tab().fontSizeSlider()->doubleValue(), 16);
    EXPECT_EQ(tab().fontSizeSliderTip()->stringValue(), "(16)");
    EXPECT_EQ(tab().textDemo()->font()->pointSize(), 16);
    EXPECT_EQ(tab().textDemo()->stringValue(), "Subtitles will look like this.");
    EXPECT_FALSE(isOn(tab().notAutoHideButton())) << "no meeting context";
    EXPECT_FALSE(isOn(tab().enableHotKeyButton()));
    EXPECT_EQ(tab().fontSizeSlider()->numberOfTickMarks(), 2);
    // With the escapes resolved the label shows a single backslash inside the quotation marks.
    EXPECT_EQ(tab().notAutoHideLabel()->stringValue(),
              "You can also use the \"Control + \\\" to show/hide meeting controls");
    EXPECT_TRUE(sentEvents().empty()) << "showing the pane tells the meeting nothing";
}

TEST_F(SettingsAccessibilityTabTest, WithNothingStoredTheAlwaysShowBoxFollowsTheMeetingDefault)
{
    // The running meeting and its answer have to be in place before the pane opens, because the
    // box is filled in from them then.
    confApp().setMeetingRunning(true);
    confApp().confContext().answers().set(&IQorConfContext::IsAccessibilityNotAllowAutoHidden, true);
    openAccessibility();
    EXPECT_TRUE(isOn(tab().notAutoHideButton()));
    // The meeting's answer stays true, so the box can only go off because a stored false is told
    // apart from nothing stored.
    util().setSettingsItemBoolValueForKey("VelaAccessibilityNotAllowAutoHidden", false);
    settings().updateAccessibilityTab();
    EXPECT_FALSE(isOn(tab().notAutoHideButton())) << "a stored choice wins over the meeting's default";
}

TEST_F(SettingsAccessibilityTabTest, AStoredCaptionSizeAboveZeroMovesTheSliderAndOtherwiseItKeepsItsPlace)
{
    struct Case {
        int stored;
        double slider;
        const char* tip;
    };
    // The layout puts the slider at 20; the pane is refreshed each time it is selected.
    util().setSettingsItemIntValueForKey("VelaClosedCaptionFontSize", 0);
    // The zero above must be stored before this. With nothing stored, opening would put the slider
    // at 16, and the first two cases would then keep 16 instead of 20.
    openAccessibility();
    // The order matters: 0 and -3 leave the slider where it is, so they must come before 24. After
    // it they would find the slider at 24, not 20.
    for (const Case& c : { Case { 0, 20, "(20)" }, Case { -3, 20, "(20)" }, Case { 24, 24, "(24)" } }) {
        util().setSettingsItemIntValueForKey("VelaClosedCaptionFontSize", c.stored);
        // Going to another pane first makes the next line a fresh selection, which is what
        // refreshes the controls.
        settings().selectToolbarItemWithIdentifier("general");
        settings().selectToolbarItemWithIdentifier("accessibility");
        EXPECT_EQ(tab().fontSizeSlider()->doubleValue(), c.slider) << c.stored;
        EXPECT_EQ(tab().fontSizeSliderTip()->stringValue(), c.tip) << c.stored;
        EXPECT_EQ(tab().textDemo()->font()->pointSize(), c.slider) << c.stored;
    }
}

TEST_F(SettingsAccessibilityTabTest, MovingTheSliderStoresWholePointsAndTellsTheMeeting)
{
    openAccessibility();
    // The fraction is cut off, not rounded: 20.7 gives 20, where rounding would give 21. The
    // stored value, the tip, the sample's font and the accessibility texts must all agree on it.
    tab().fontSizeSlider()->setDoubleValue(20.7);
    // Setting a value from code does not trigger a control's action, so the action is sent
    // separately to stand in for the user's move.
    tab().fontSizeSlider()->sendAction();
    EXPECT_EQ(util().getSettingsItemIntValueForKey("VelaClosedCaptionFontSize"), 20);
    EXPECT_EQ(tab().fontSizeSliderTip()->stringValue(), "(20)");
    EXPECT_EQ(tab().textDemo()->font()->pointSize(), 20);
    EXPECT_EQ(tab().fontSizeSlider()->accessibilityValue(), "Closed caption font size, 20 points");
    EXPECT_EQ(tab().textDemo()->accessibilityDescription(), "Subtitles will look like this, 20 points");
    EXPECT_EQ(sentEvents(), (std::vector<std::pair<int32_t, int32_t>> { { 1, 1 } }));
}

TEST_F(SettingsAccessibilityTabTest, EachBoxStoresItsStateAndSendsItsEvent)
{
    openAccessibility();
    struct Case {
        const char* what;
        ui::ButtonRef box;
        const char* key;
        std::pair<int32_t, int32_t> event;
    };
    const Case cases[] = {
        { "always show", tab().notAutoHideButton(), "VelaAccessibilityNotAllowAutoHidden", { 5, 8 } },
        { "global shortcuts", tab().enableHotKeyButton(), "VelaAccessibilityGlobalShortcuts", { 5, 7 } },
    };
    for (const Case& c : cases) {
        const ui::ButtonRef& box = c.box;
        // Relies on both boxes starting off, as they do with nothing stored and no meeting: the
        // first click turns a box on, the second off.
        for (bool on : { true, false }) {
            // Emptied before each click, so the comparison also proves that a click sends one
            // event and no more.
            bridge->events.clear();
            clickView(box);
            // stored() gives no value while the key is absent, so the second round passes only if
            // false is really written rather than the key left out.
            EXPECT_EQ(stored(c.key), on) << c.what;
            EXPECT_EQ(sentEvents(), (std::vector<std::pair<int32_t, int32_t>> { c.event })) << c.what;
        }
    }
}

TEST_F(SettingsAccessibilityTabTest, TheShortcutTableHasAHeaderAnd22RowsInTwoColumnsOfSixtyAndFortyPercent)
{
    openAccessibility();
    const std::vector<ShortcutCell> cells = shortcutCells();
    // 23 rows of two cells make 46. The test stops here on any other count, since the fixed
    // indexes below reach up to 45.
    ASSERT_EQ(cells.size(), 46u) << "a header and 22 rows of two cells";
    EXPECT_EQ(cells[0].text, "Description");
    EXPECT_EQ(cells[1].text, "Shortcut");
    EXPECT_EQ(cells[2].text, "Mute/Unmute my audio");
    EXPECT_EQ(cells[3].text, "Shift+Command+A");
    // Row n holds cells 2n and 2n + 1, so this is row 12, and cell 27 is the shortcut of row 13.
    EXPECT_EQ(cells[24].text, "Switch to speaker view");
    EXPECT_EQ(cells[25].text, "Shift+Command+W");
    EXPECT_EQ(cells[27].text, "Shift+Command+W") << "gallery view shares the combination";
    EXPECT_EQ(cells[44].text, "Screenshot");
    EXPECT_EQ(cells[45].text, "Command+T");
    const auto lightGrey = ui::Color::colorWithCalibratedWhite(0.85, 1);
    for (size_t index = 0; index < cells.size(); ++index) {
        const ui::TextTableBlockRef& block = cells[index].block;
        ASSERT_TRUE(block) << index;
        // Cells run left to right, then down: index 45 is column 1 of row 45 / 2 = 22, the last
        // row.
        const long column = static_cast<long>(index % 2);
        EXPECT_EQ(block->startingRow(), static_cast<long>(index / 2)) << index;
        EXPECT_EQ(block->startingColumn(), column) << index;
        EXPECT_EQ(block->contentWidth(), column == 0 ? 60 : 40) << index;
        EXPECT_EQ(block->contentWidthValueType(), ui::TextBlockValueType::Percentage) << index;
        // The line is drawn on one side only. With a border on MinY as well, neighbouring rows
        // would have two lines between them.
        EXPECT_EQ(block->widthForLayer(ui::TextBlockLayer::Border, ui::RectEdge::MaxY), 1) << index;
        EXPECT_EQ(block->widthForLayer(ui::TextBlockLayer::Border, ui::RectEdge::MinY), 0) << index;
        EXPECT_EQ(block->widthForLayer(ui::TextBlockLayer::Border, ui::RectEdge::MinX), 0) << index;
        ASSERT_TRUE(block->borderColorForEdge(ui::RectEdge::MaxY)) << index;
        EXPECT_TRUE(block->borderColorForEdge(ui::RectEdge::MaxY)->isEqualToColor(*lightGrey)) << index;
        for (ui::RectEdge edge : { ui::RectEdge::MinX, ui::RectEdge::MinY, ui::RectEdge::MaxX, ui::RectEdge::MaxY })
            EXPECT_EQ(block->widthForLayer(ui::TextBlockLayer::Padding, edge), 7) << index;
        EXPECT_EQ(block->verticalAlignment(), ui::TextBlockVerticalAlignment::Middle) << index;
        // Row and column numbers only form one grid if the blocks belong to the same table object.
        EXPECT_EQ(block->table(), cells[0].block->table()) << "one table";
    }
    EXPECT_FALSE(tab().hotkeyView()->isEditable());
}

} // namespace
} // namespace ptui::test
