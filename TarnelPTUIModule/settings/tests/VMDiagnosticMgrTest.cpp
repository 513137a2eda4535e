/*
 * Feeds raw statistics records into the simulated audio, video and share interfaces and checks the
 * text, colour and presence of the cells that the diagnostics manager builds from them. A record
 * is a block of bytes in which the tests fill single 32-bit fields by their offset and leave the
 * rest at zero. The tables are copies of one moment, so a test has to fetch them again after
 * changing a record. A meeting has to be running and the interface concerned available; otherwise
 * no table comes back, which is different from a table full of dashes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "business/ITNPTAppMeetingAPI.h"
#include "business/IQorAudioAPI.h"
#include "business/StatisticRecords.h"
#include "settings/VMDiagnosticMgr.h"
#include "settings/tests/SettingWindowTestSupport.h"
#include "sim/SimConfApp.h"
#include "sim/SimPTApp.h"
#include "ui/Color.h"

namespace ptui::test {
namespace {

using Fields = std::initializer_list<std::pair<size_t, uint32_t>>;

// A record of `size` zero bytes with the given little-endian fields.
std::vector<uint8_t> record(size_t size, Fields fields) { return statisticRecordWithFields(size, fields); }
std::vector<uint8_t> media(Fields fields) { return record(kMediaStatisticRecordSize, fields); }

// Copies the bytes of a float into an integer so that it can be written as a record field. For
// example, 2.5 gives 0x40200000, where a plain conversion would give 2.
uint32_t bitsOf(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Tells a cell that does not exist, "(none)", from one that exists and shows "-".
std::string text(const std::optional<ui::AttributedString>& cell) { return cell ? cell->string() : "(none)"; }

// A character without a colour of its own counts as not matching, even when black is asked for.
bool colouredAt(const ui::AttributedString& cell, uint64_t index, const ui::ColorRef& colour)
{
    const ui::ColorRef found = cell.attributesAtIndex(index).foregroundColor;
    return found && found->isEqualToColor(*colour);
}

class VMDiagnosticMgrTest : public SettingWindowTest {
protected:
    void SetUp() override
    {
        SettingWindowTest::SetUp();
        // Needed by all tables: without a running meeting the manager answers null, as the system
        // summary test shows at its end.
        confApp().setMeetingRunning(true);
    }
    // The manager the Settings window made for itself.
    VMDiagnosticMgr& manager() { return *settings().diagnosticMgr(); }
    const VMDiagnosticInfo& row(const VMDiagnosticMgr::InfoArray& rows, const std::string& title)
    {
        // Returns a reference into the array, so the array has to live as long as the row is used.
        // An unknown title records a failure and answers the header row, which lets the test
        // finish. The array must be neither null nor empty.
        for (const VMDiagnosticInfo& info : *rows)
            if (info.title.string() == title)
                return info;
        ADD_FAILURE() << "no row " << title;
        return rows->front();
    }
    void setCallStatus(uint32_t status) { ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, status); }
};

TEST_F(VMDiagnosticMgrTest, TheWindowMakesItsManagerAndTheAudioTableReadsTheFrequencies)
{
    ASSERT_NE(settings().diagnosticMgr(), nullptr);
    EXPECT_EQ(manager().delegate(), &settings());
    // Frequencies are stored in hertz and shown in thousands, so 16000 and 48000 on the receiving
    // side become "16 | 48 khz", and a zero adds nothing. Latency is at offset 36 for sending and
    // at 80 for receiving.
    confApp().audio().setStatisticRecord(
        media({ { 108, 48000 }, { 112, 16000 }, { 116, 0 }, { 120, 48000 }, { 36, 120 }, { 80, 95 } }));

    const auto rows = manager().getAudioDiagnosticInfoArray();
    ASSERT_TRUE(rows);
    // The header and four value rows.
    ASSERT_EQ(rows->size(), 5u);
    const VMDiagnosticInfo& header = rows->front();
    EXPECT_TRUE(header.isHeader);
    EXPECT_EQ(header.title.string() + "/" + text(header.sendInfo) + "/" + text(header.receiveInfo),
              "Item Name/Send/Receive");
    EXPECT_EQ(text(row(rows, "Frequency").sendInfo), "48 khz");
    EXPECT_EQ(text(row(rows, "Frequency").receiveInfo), "16 | 48 khz");
    EXPECT_EQ(text(row(rows, "Latency").sendInfo), "120 ms");
    EXPECT_EQ(text(row(rows, "Latency").receiveInfo), "95 ms");
    EXPECT_TRUE(colouredAt(row(rows, "Latency").title, 0, ui::Color::grayColor()));
}

TEST_F(VMDiagnosticMgrTest, AStatisticsCallNotAnsweringOneShowsADashInEveryValueCell)
{
    // The second argument is what the statistics call answers. Only 1 counts as filled, so both 0
    // and 2 must hide the figures although the records contain some.
    confApp().audio().setStatisticRecord(media({ { 108, 48000 }, { 36, 120 } }), 0);
    confApp().video().setStatisticRecord(media({ { 36, 120 } }), 2);
    for (const auto& rows : { manager().getAudioDiagnosticInfoArray(), manager().getVideoDiagnosticInfoArray() }) {
        ASSERT_TRUE(rows);
        // Starts at 1 to pass over the header, whose cells hold the column names.
        for (size_t index = 1; index < rows->size(); ++index) {
            EXPECT_FALSE((*rows)[index].title.string().empty());
            EXPECT_EQ(text((*rows)[index].sendInfo), "-") << (*rows)[index].title.string();
            EXPECT_EQ(text((*rows)[index].receiveInfo), "-") << (*rows)[index].title.string();
        }
    }
}

TEST_F(VMDiagnosticMgrTest, JitterAndLossAreColouredByTheirThresholds)
{
    const ui::ColorRef black = ui::Color::blackColor(), orange = ui::Color::orangeColor(), red = ui::Color::redColor();
    // The values sit on both sides of each limit: up to 500 is black, 501 to 1500 is orange, and
    // from 1501 on it is red.
    const struct {
        uint32_t jitter;
        ui::ColorRef colour;
    } jitters[] = { { 500, black }, { 501, orange }, { 1500, orange }, { 1501, red } };
    for (const auto& c : jitters) {
        confApp().audio().setStatisticRecord(media({ { 40, c.jitter }, { 28, 0 } }));
        const auto rows = manager().getAudioDiagnosticInfoArray();
        const ui::AttributedString& cell = *row(rows, "Jitter").sendInfo;
        EXPECT_EQ(cell.string(), std::to_string(c.jitter) + " ms");
        EXPECT_TRUE(colouredAt(cell, 0, c.colour)) << c.jitter;
    }

    // Loss is stored in tenths of a percent: 155 becomes 15.5% for the average and 210 becomes
    // 21.0% for the maximum. On the receiving side one value is not available, and that alone
    // turns the whole cell into a dash.
    confApp().audio().setStatisticRecord(media({ { 24, 155 }, { 28, 210 }, { 68, 0 }, { 72, kStatisticNotAvailable } }));
    const auto rows = manager().getAudioDiagnosticInfoArray();
    const ui::AttributedString& loss = *row(rows, "Packet Loss - Avg(Max)").sendInfo;
    EXPECT_EQ(loss.string(), "15.5% (21.0%)");
    EXPECT_TRUE(colouredAt(loss, 0, orange));
    // The first and last characters are checked separately because average and maximum are
    // coloured as separate parts of one string.
    EXPECT_TRUE(colouredAt(loss, loss.length() - 1, orange));
    EXPECT_EQ(text(row(rows, "Packet Loss - Avg(Max)").receiveInfo), "-");

    confApp().audio().setStatisticRecord(media({ { 24, 41 }, { 28, 51 } }));
    const auto bad = manager().getAudioDiagnosticInfoArray();
    const ui::AttributedString& mixed = *row(bad, "Packet Loss - Avg(Max)").sendInfo;
    EXPECT_EQ(mixed.string(), "4.1% (5.1%)");
    EXPECT_TRUE(colouredAt(mixed, 0, black)) << "below 15 % the average stays black";
    EXPECT_TRUE(colouredAt(mixed, mixed.length() - 1, black));
}

TEST_F(VMDiagnosticMgrTest, TheBandwidthCellShowsTheFilledSidesInKilobitsOrMegabits)
{
    const struct {
        uint32_t send, receive;
        const char* cell;
    } cases[] = {
        { 2097151, 0, "2047 kb/s(Send)" },
        { 2097152, 0, "2 mb/s(Send)" },
        { 0, 12288, "12 kb/s(Receive)" },
        { 4096, 3145728, "4 kb/s(Send)     3 mb/s(Receive)" },
        { 0, 0, "-" },
    };
    for (const auto& c : cases) {
        confApp().video().setStatisticRecord(media({ { 44, c.send }, { 88, c.receive } }));
        const auto rows = manager().getOverallDiagnosticInfoArray();
        ASSERT_TRUE(rows);
        EXPECT_EQ(text(row(rows, "Bandwidth").sendInfo), c.cell);
        // Both directions share the first cell, so the row has no receive cell at all.
        EXPECT_FALSE(row(rows, "Bandwidth").receiveInfo);
    }
    // Video and share add up to 1024 + 2048 = 3072, or 3 kb/s. The 1024 from audio are ignored
    // because its call answers 0.
    confApp().video().setStatisticRecord(media({ { 44, 1024 } }));
    confApp().audio().setStatisticRecord(media({ { 44, 1024 } }), 0);
    confApp().share().setStatisticRecord(media({ { 44, 2048 } }));
    EXPECT_EQ(text(row(manager().getOverallDiagnosticInfoArray(), "Bandwidth").sendInfo), "3 kb/s(Send)")
        << "a record that was not filled adds nothing";
}

TEST_F(VMDiagnosticMgrTest, NetworkProxyAndConnectionRowsFollowTheMeetingStatus)
{
    // Fetches the table anew at each call, so every comparison sees the state set just before it.
    auto cells = [&] {
        const auto rows = manager().getOverallDiagnosticInfoArray();
        return text(row(rows, "Network Type").sendInfo) + "/" + text(row(rows, "Proxy").sendInfo) + "/" +
               text(row(rows, "Connection Type").sendInfo);
    };
    EXPECT_EQ(cells(), "-/-/-") << "nothing known";

    // An unlisted network type counts as Other, an empty proxy shows a dash, and with call status
    // 0 there is no connection type yet.
    confApp().confStatus().setNetworkInfo(7, "");
    setCallStatus(0);
    EXPECT_EQ(cells(), "Other/-/-");

    confApp().confStatus().setNetworkInfo(1, "proxy.example.test:8080");
    setCallStatus(2);
    EXPECT_EQ(cells(), "WiFi/proxy.example.test:8080/Cloud");
    // The connection type depends on the meeting: Cloud by default in a call, Direct once the
    // layer reports a direct connection.
    confApp().confStatus().setDirectConnection(true);
    EXPECT_EQ(cells(), "WiFi/proxy.example.test:8080/Direct");

    const char* names[] = { "Wired", "WiFi", "PPP", "3G", "Other", "Other" };
    // The last round passes -1 instead of 5, so the names cover 0 to 4 and a negative type, which
    // also becomes Other.
    for (int32_t type = 0; type < 6; ++type)
        EXPECT_EQ(VMDiagnosticMgr::getNetWorkStringByType(type == 5 ? -1 : type), names[type]);
}

TEST_F(VMDiagnosticMgrTest, ThePictureTablesShowTheLocalStreamOnlyWithTheLocalUser)
{
    // These figures fill the receive column: offsets 100, 104 and 108 hold frame rate, width and
    // height for sharing, while video keeps the same three at 132, 136 and 140.
    const auto shareFigures = media({ { 100, 15 }, { 104, 1920 }, { 108, 1080 } });
    confApp().video().setStatisticRecord(media({ { 132, 30 }, { 136, 1280 }, { 140, 720 } }));
    confApp().share().setStatisticRecord(shareFigures);
    auto cells = [&](const VMDiagnosticMgr::InfoArray& rows) {
        return text(row(rows, "Resolution").sendInfo) + " " + text(row(rows, "Frame Per Second").sendInfo) + " / " +
               text(row(rows, "Resolution").receiveInfo) + " " + text(row(rows, "Frame Per Second").receiveInfo);
    };
    EXPECT_EQ(cells(manager().getVideoDiagnosticInfoArray()), "- - / 1280\u00d7720 30 fps") << "no local user";

    confApp().setMyUserId(16778240);
    // The send column comes from a separate record found by the local user's id. Offset 48 packs
    // the picture size into one field, width in the lower 16 bits and height in the upper 16, so
    // 640 | 360 << 16 reads as 640 x 360.
    confApp().video().setUserStreamRecord(16778240, record(kLocalStreamRecordSize, { { 48, 640 | 360u << 16 }, { 56, 24 } }));
    confApp().share().setUserStreamRecord(16778240, record(kLocalStreamRecordSize, { { 48, kStatisticNotAvailable }, { 56, 5 } }));
    EXPECT_EQ(cells(manager().getVideoDiagnosticInfoArray()), "640\u00d7360 24 fps / 1280\u00d7720 30 fps");
    // A size that is not available gives a dash, but the frame rate beside it is still shown.
    EXPECT_EQ(cells(manager().getScreenShareDiagnosticInfoArray()), "- 5 fps / 1920\u00d71080 15 fps");
}

TEST_F(VMDiagnosticMgrTest, TheSystemSummaryReadsTheMachineRecordAndTablesNeedTheirInterfaces)
{
    // The frequency is a float inside the record, so its bit pattern is written; the other fields
    // are plain integers.
    confApp().video().setSystemInfoRecord(record(kSystemInfoRecordSize, { { 4, 8 }, { 8, bitsOf(2.5f) }, { 12, 16384 },
                                                                          { 28, 85 }, { 36, 12 }, { 40, 9000 }, { 44, 700 } }));
    const auto info = manager().getOverallDiagnosticInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->cpuCoreNumber, 8);
    EXPECT_FLOAT_EQ(info->cpuFrequency, 2.5f);
    EXPECT_EQ(info->memorySize, 16384);
    EXPECT_FLOAT_EQ(info->cpuOverallUsage, 85);
    EXPECT_FLOAT_EQ(info->cpuVelaUsage, 12);
    EXPECT_EQ(info->memoryOverallUsage, 9000);
    EXPECT_EQ(info->memoryVelaUsage, 700);

    // The overall summary and table need the video interface and vanish with it, as does the video
    // table. The audio table does not depend on it.
    confApp().setPartAvailable(sim::ConfPart::Video, false);
    EXPECT_FALSE(manager().getOverallDiagnosticInfo());
    EXPECT_FALSE(manager().getOverallDiagnosticInfoArray());
    EXPECT_FALSE(manager().getVideoDiagnosticInfoArray());
    EXPECT_TRUE(manager().getAudioDiagnosticInfoArray());
    // The audio and share interfaces are still available here, so the null results come from the
    // meeting alone.
    confApp().setMeetingRunning(false);
    EXPECT_FALSE(manager().getAudioDiagnosticInfoArray());
    EXPECT_FALSE(manager().getScreenShareDiagnosticInfoArray());
}

TEST_F(VMDiagnosticMgrTest, TheProcessorDescriptionIsTrimmedAndNoneWhenEmpty)
{
    const struct {
        const char* described;
        // Empty when nothing is left after trimming, so text made of white space alone counts as
        // no description.
        std::optional<std::string> shown;
    } cases[] = { { "  Example CPU @ 2.40GHz\n", "Example CPU @ 2.40GHz" }, { " \r\n\t", std::nullopt }, { "", std::nullopt } };
    for (const auto& c : cases) {
        confApp().video().setProcessorDescription(c.described);
        EXPECT_EQ(settings().getPrecosDescription(), c.shown) << c.described;
    }
    // Without the video part the description cannot be asked for, and the result is the same as
    // for an empty one.
    confApp().setPartAvailable(sim::ConfPart::Video, false);
    EXPECT_EQ(settings().getPrecosDescription(), std::nullopt);
}

} // namespace
} // namespace ptui::test
