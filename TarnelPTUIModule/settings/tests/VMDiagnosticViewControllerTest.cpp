/*
 * Drives the diagnostic statistics panel through its real manager, controller and settings window,
 * with a simulated meeting supplying the numbers. A test puts raw statistic records into the
 * simulated audio or video part, then has the manager update, or lets the window's timer do it,
 * and reads the result from the tables, text fields and bars. The panel only sees a new record at
 * such an update, so the record must be stored first. Window heights follow from the rows the last
 * update produced, which is why the tests about page height update before they choose a page.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/RunLoop.h"
#include "business/StatisticRecords.h"
#include "settings/VMDiagnosticMgr.h"
#include "settings/VMDiagnosticViewController.h"
#include "settings/statistics/VMDiagnosticBar.h"
#include "settings/tests/SettingWindowTestSupport.h"
#include "sim/SimConfApp.h"
#include "ui/Color.h"
#include "ui/TableColumn.h"
#include "ui/TextField.h"

namespace ptui::test {
namespace {

using DiagnosticViewFields = std::initializer_list<std::pair<size_t, uint32_t>>;

std::vector<uint8_t> diagnosticViewRecord(size_t size, DiagnosticViewFields fields)
{
    return statisticRecordWithFields(size, fields);
}

// Records hold plain 32-bit words, so a float has to go in as its bit pattern. Copying the bytes
// keeps that pattern, where a cast to uint32_t would turn 2.4 into 2.
uint32_t diagnosticViewFloatBits(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// A missing colour counts as a mismatch and is not dereferenced, so a bar or text run without a
// colour fails the expectation instead of crashing the test. The expected colour must not be null.
bool diagnosticViewColourIs(const ui::ColorRef& found, const ui::ColorRef& expected)
{
    return found && found->isEqualToColor(*expected);
}

class VMDiagnosticViewControllerTest : public SettingWindowTest {
protected:
    void SetUp() override
    {
        SettingWindowTest::SetUp();
        confApp().setMeetingRunning(true);
    }
    VMDiagnosticMgr& manager() { return *settings().diagnosticMgr(); }
    // Dereferences the manager's controller, so it may not be used after cleanUp(), which leaves
    // the manager with a null one. The clean-up test therefore asks the manager directly.
    VMDiagnosticViewController& controller() { return *manager().diagnosticViewController(); }
    const DiagnosticViewOutlets& outlets() { return controller().outlets(); }
    // Fills a system information record and hands it to the video part, which is where the panel's
    // summary comes from. The values at 4 and 8 come back as "4-core" and "2.4 GHz", and the one
    // at 12 as installed memory, 8192 giving "8 GB". The processor load is in whole percent, and
    // both memory sizes are in megabytes.
    void setMachine(uint32_t systemCpu, uint32_t memoryMB, uint32_t ownMemoryMB)
    {
        confApp().video().setSystemInfoRecord(diagnosticViewRecord(
            kSystemInfoRecordSize, { { 4, 4 }, { 8, diagnosticViewFloatBits(2.4f) }, { 12, memoryMB },
                                     { 28, systemCpu }, { 36, 3 }, { 40, 1000 }, { 44, ownMemoryMB } }));
    }
};

TEST_F(VMDiagnosticViewControllerTest, TheManagerMakesTheViewThatTheWindowShowsOnItsStatisticsPage)
{
    EXPECT_EQ(controller().diagnosticMgr(), &manager());
    open(6);
    const ui::ViewRef page = settings().getSettingViewWithIdentifier("statistic");
    ASSERT_TRUE(page);
    EXPECT_EQ(manager().getDiagnosticView()->superview(), page);
    EXPECT_EQ(manager().getDiagnosticView()->frame(), page->bounds());
    std::vector<std::string> labels;
    // Joining identifier and label into one string lets a single comparison check the pages, their
    // names and their order.
    for (const auto& item : outlets().tabView->tabViewItems())
        labels.push_back(item->identifier().stringValue() + ":" + item->label());
    EXPECT_EQ(labels, (std::vector<std::string> { "overall:Overall", "audio:Audio", "video:Video",
                                                  "screensharing:Screen Sharing" }));
    EXPECT_EQ(outlets().tabView->selectedTabViewItem(), outlets().tabView->tabViewItemAtIndex(0));
}

TEST_F(VMDiagnosticViewControllerTest, EachPageNeedsTheHeightOfItsRowsAndAnEmptyPageThatOfNone)
{
    ASSERT_FLOAT_EQ(VMDiagnosticViewController::getTitleBarHeight(), 22);
    confApp().audio().setStatisticRecord(std::vector<uint8_t>(kMediaStatisticRecordSize, 0));
    confApp().setPartAvailable(sim::ConfPart::Share, false);
    // The heights are computed from the rows this update builds, so both the zeroed audio record
    // and the missing share part have to be in place before it.
    manager().updateDiagnosticInfo();
    struct Case {
        const char* page;
        float height;
    };
    // Audio: a heading and four rows; video: a heading and five rows; no
    // share interface: no rows.
    const Case cases[] = { { "overall", 420 }, { "audio", 342 }, { "video", 374 }, { "screensharing", 322 },
                           { "elsewhere", 322 } };
    // Video has one row more than audio, and a row is 32 high: 342 + 32 = 374. A page name the
    // controller does not know gets the same 322 as a page without rows.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(controller().calculateWindowHeightForTab(c.page), c.height) << c.page;
    outlets().tabView->selectTabViewItemAtIndex(1);
    EXPECT_FLOAT_EQ(static_cast<float>(manager().getNeededWindowHeight()), 342);
}

TEST_F(VMDiagnosticViewControllerTest, TablesShowTheRowsWithHeadingHeightsAndSelectNothing)
{
    // The word at 108 is the sending rate, and those at 112 and 120 are the two receiving rates
    // shown together. 48000 becomes "48 khz", while 16000 and 48000 become "16 | 48 khz".
    confApp().audio().setStatisticRecord(
        diagnosticViewRecord(kMediaStatisticRecordSize, { { 108, 48000 }, { 112, 16000 }, { 120, 48000 } }));
    manager().updateDiagnosticInfo();
    ui::TableView& table = *outlets().audioTableView;
    ASSERT_EQ(controller().numberOfRowsInTableView(table), 5);
    EXPECT_DOUBLE_EQ(controller().heightOfRow(table, 0), 24);
    EXPECT_DOUBLE_EQ(controller().heightOfRow(table, 1), 32);
    // Row 9 lies past the five rows and still gets the height of an ordinary row. Only row 0, the
    // heading, is 24 high.
    EXPECT_DOUBLE_EQ(controller().heightOfRow(table, 9), 32);
    const auto value = [&](const char* column, long row) {
        return controller().objectValueForTableColumn(table, table.tableColumnWithIdentifier(column).get(), row);
    };
    EXPECT_EQ(value("title", 0).stringValue(), "Item Name");
    EXPECT_EQ(value("send", 1).stringValue(), "48 khz");
    EXPECT_EQ(value("receive", 1).stringValue(), "16 | 48 khz");
    EXPECT_TRUE(value("receive", 7).isNull());
    EXPECT_FALSE(controller().shouldSelectRow(table, 1));
    // Rows run from 0 to 4, so 5 is the first index past the end and gives null, as does a table
    // the controller does not own.
    EXPECT_EQ(controller().getInfoInTableView(table, 5), nullptr);
    EXPECT_EQ(controller().dataArrayForTableView(*ui::TableView::create()), nullptr);
}

TEST_F(VMDiagnosticViewControllerTest, TheOneSecondTimerOfTheShownWindowRefreshesTheTables)
{
    open(0);
    confApp().audio().setStatisticRecord(diagnosticViewRecord(kMediaStatisticRecordSize, { { 108, 32000 } }));
    // Storing a record does not touch the tables. The array stays unset until the timer fires,
    // which shows that the values below come from the timer and not from opening the window.
    ASSERT_FALSE(controller().audioInfoArray());
    advance(1.0);
    ASSERT_TRUE(controller().audioInfoArray());
    EXPECT_EQ((*controller().audioInfoArray())[1].sendInfo->string(), "32 khz");
    confApp().audio().setStatisticRecord(diagnosticViewRecord(kMediaStatisticRecordSize, { { 108, 16000 } }));
    settings().closeSettingsWindow();
    // Two more seconds would be enough for a tick, so the old "32 khz" shows that closing the
    // window stopped the refresh.
    advance(2.0);
    EXPECT_EQ((*controller().audioInfoArray())[1].sendInfo->string(), "32 khz");
}

TEST_F(VMDiagnosticViewControllerTest, ProcessorAndMemoryUseAreColouredByHowBusyTheMachineIs)
{
    struct Case {
        uint32_t systemCpu;
        uint32_t installedMB;
        uint32_t ownMB;
        const char* cpuText;
        ui::ColorRef cpuText_colour;
        ui::ColorRef cpuBar;
        const char* memoryText;
        ui::ColorRef memoryColour;
    };
    // The cases sit around the limits. A processor load of 80 is still black with a green bar, 85
    // is orange and 91 is red. Memory is judged by its share of the installed amount: 5800 of 8192
    // is about 71% and orange, 7000 is about 85% and red. The text changes unit above 1024 MB, so
    // 1025 reads "1.0 GB".
    const ui::ColorRef red = ui::Color::redColor(), orange = ui::Color::orangeColor();
    const ui::ColorRef black = ui::Color::blackColor(), green = ui::Color::greenColor();
    const Case cases[] = {
        { 85, 8192, 1024, "85.0%", orange, orange, "1024 MB", black },
        { 91, 8192, 1025, "91.0%", red, red, "1.0 GB", black },
        { 80, 8192, 7000, "80.0%", black, green, "6.8 GB", red },
        { 80, 8192, 5800, "80.0%", black, green, "5.7 GB", orange },
    };
    for (const Case& c : cases) {
        setMachine(c.systemCpu, c.installedMB, c.ownMB);
        manager().updateDiagnosticInfo();
        const DiagnosticViewOutlets& o = outlets();
        const ui::AttributedString cpu = o.overallCPUUsageTextField->attributedStringValue();
        EXPECT_EQ(cpu.string(), c.cpuText);
        EXPECT_TRUE(diagnosticViewColourIs(cpu.attributesAtIndex(0).foregroundColor, c.cpuText_colour)) << c.systemCpu;
        EXPECT_TRUE(diagnosticViewColourIs(o.overallCPUUsageBar->foregroundColor(), c.cpuBar)) << c.systemCpu;
        // The bar takes a fraction where the text shows a percentage: 85 gives 0.85 and "85.0%".
        EXPECT_FLOAT_EQ(o.overallCPUUsageBar->usage(), static_cast<float>(c.systemCpu) / 100);
        const ui::AttributedString memory = o.velaMemoryUsageTextField->attributedStringValue();
        EXPECT_EQ(memory.string(), c.memoryText);
        EXPECT_TRUE(diagnosticViewColourIs(memory.attributesAtIndex(0).foregroundColor, c.memoryColour)) << c.ownMB;
    }
    EXPECT_EQ(outlets().cpuInfoTextField->stringValue(), "CPU 2.4 GHz 4-core");
    EXPECT_EQ(outlets().memoryInfoTextField->stringValue(), "Memory 8 GB");
    EXPECT_EQ(outlets().velaCPULabel->stringValue(), "Vela");
}

TEST_F(VMDiagnosticViewControllerTest, WithoutASummaryThePanelKeepsItsValuesAndBarsTheirFirstColours)
{
    const DiagnosticViewOutlets& o = outlets();
    EXPECT_TRUE(diagnosticViewColourIs(o.velaCPUUsageBar->foregroundColor(),
                                       ui::Color::colorWithDeviceRed(75.0 / 255, 200.0 / 255, 0, 1)));
    EXPECT_TRUE(diagnosticViewColourIs(o.overallMemoryUsageBar->backgroundColor(),
                                       ui::Color::colorWithDeviceRed(234.0 / 255, 234.0 / 255, 234.0 / 255, 1)));
    setMachine(50, 8192, 100);
    manager().updateDiagnosticInfo();
    // Without the video part there is no system information to read, so the second update must
    // leave the "50.0%" of the first one standing.
    confApp().setPartAvailable(sim::ConfPart::Video, false);
    manager().updateDiagnosticInfo();
    EXPECT_EQ(o.overallCPUUsageTextField->stringValue(), "50.0%");
}

TEST_F(VMDiagnosticViewControllerTest, ChoosingAPageHasTheWindowFollowItsHeightAndCleanUpLetsGo)
{
    confApp().audio().setStatisticRecord(std::vector<uint8_t>(kMediaStatisticRecordSize, 0));
    open(6);
    manager().updateDiagnosticInfo();
    outlets().tabView->selectTabViewItemAtIndex(1);
    // Both frame heights are 11 less than calculateWindowHeightForTab gives for these pages: 342
    // becomes 331 and 420 becomes 409.
    EXPECT_DOUBLE_EQ(window()->frame().size.height, 331);
    outlets().tabView->selectTabViewItemAtIndex(0);
    EXPECT_DOUBLE_EQ(window()->frame().size.height, 409);

    // Holding a shared pointer keeps the controller alive after the manager drops it, so the test
    // can look at what cleanUp() cut: the way back to the manager, the rows, and the table's and
    // tab view's links to the controller.
    auto kept = manager().diagnosticViewController()->self<VMDiagnosticViewController>();
    manager().cleanUp();
    EXPECT_EQ(manager().diagnosticViewController(), nullptr);
    EXPECT_EQ(kept->diagnosticMgr(), nullptr);
    EXPECT_FALSE(kept->audioInfoArray());
    EXPECT_EQ(kept->outlets().audioTableView->dataSource(), nullptr);
    EXPECT_EQ(kept->outlets().tabView->delegate(), nullptr);
}

} // namespace
} // namespace ptui::test
