/*
 * Builds the rows of the statistics tables and the overall figures from raw records that the
 * audio, video and sharing interfaces fill. readStatistics fetches a record, the offsets below
 * locate the figures in it, and DiagnosticCellStyle turns them into cells. Video and sharing go
 * through pictureTable, audio assembles its own rows, and both use addCommonRows for the part they
 * share. The overall page adds up bandwidth over the three media and appends the network rows. A
 * missing interface yields no table at all, unlike a failed read, which yields a table of dashes.
 */
#include "settings/VMDiagnosticMgr.h"

#include "business/IQorAudioAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorShareAPI.h"
#include "business/IQorUser.h"
#include "business/IQorVideoAPI.h"
#include "business/StatisticRecords.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "VCommonUI/VPBundleHelper.h"
#include "settings/statistics/DiagnosticCellStyle.h"
#include "settings/statistics/StatisticRecord.h"

namespace {

using MediaRecord = StatisticRecord<kMediaStatisticRecordSize>;
using StreamRecord = StatisticRecord<kLocalStreamRecordSize>;

// Byte offsets of the media statistics record, one set per direction.
struct Direction {
    size_t lossAverage, lossMaximum, latency, jitter, bandwidth;
};
// Each receiving offset lies 44 bytes after its sending counterpart (24 and 68, 36 and 80), so one
// cell function serves both directions with just the offsets swapped.
constexpr Direction kSending { 24, 28, 36, 40, 44 };
constexpr Direction kReceiving { 68, 72, 80, 84, 88 };
// Where the receiving frame rate and resolution sit, by medium.
struct ReceivedPicture {
    size_t frameRate, width, height;
};
constexpr ReceivedPicture kVideoPicture { 132, 136, 140 };
constexpr ReceivedPicture kSharePicture { 100, 104, 108 };
constexpr size_t kAudioSendFrequency = 108;
constexpr size_t kAudioReceiveFrequencies = 112;
constexpr size_t kAudioReceiveFrequencyCount = 8;
constexpr size_t kStreamResolution = 48;
constexpr size_t kStreamFrameRate = 56;
constexpr int32_t kInMeeting = 2;
// Equal to 2 * 1048576, so the display goes from 2047 kb/s straight to 2 mb/s.
constexpr int64_t kMegabitBoundary = 2097152;

// A media record as its interface filled it; `filled` is false when the call
// did not answer 1, and every value of its table is then "-".
struct Filled {
    MediaRecord record;
    bool filled { false };
};

// The record is returned even when the call fails, so callers must look at filled before showing
// its figures.
template <typename Api>
Filled readStatistics(Api& api, bool clearFirst)
{
    Filled result;
    if (clearFirst)
        result.record.clear();
    result.filled = api.GetStatisticInfo(result.record.data(), result.record.size()) == 1;
    return result;
}

// Drops the remainder, so 44100 gives 44.
std::string khz(uint32_t hz) { return std::to_string(static_cast<int32_t>(hz / 1000)); }

// Slots that are zero or carry the not-available mark are skipped. Each kept slot adds its figure
// and a separator, and the last separator's three characters are cut off at the end: 48000, 0 and
// 16000 give "48 | 16 khz".
std::string receivedFrequencies(const MediaRecord& record)
{
    std::string joined;
    for (size_t index = 0; index < kAudioReceiveFrequencyCount; ++index) {
        const uint32_t hz = record.u32(kAudioReceiveFrequencies + 4 * index);
        if (hz != 0 && hz != kStatisticNotAvailable)
            joined += khz(hz) + " | ";
    }
    return joined.empty() ? "-" : joined.substr(0, joined.size() - 3) + " khz";
}

std::string resolution(uint32_t first, uint32_t second)
{
    return std::to_string(static_cast<int32_t>(first)) + "\u00d7" + std::to_string(static_cast<int32_t>(second));
}

// Both divisions drop the remainder: 1500000 gives 1464 kb/s and 3000000 gives 2 mb/s.
std::string bandwidthText(int64_t total)
{
    if (total < kMegabitBoundary)
        return std::to_string(total / 1024) + " kb/s";
    return std::to_string(total / 1048576) + " mb/s";
}

} // namespace

namespace {

// The rows every media table shares, with "-" for a record not filled.
void addCommonRows(std::vector<VMDiagnosticInfo>& rows, const DiagnosticCellStyle& style, const Filled& media)
{
    const MediaRecord& r = media.record;
    // Runs one cell function for the sending and then the receiving offsets and returns the pair.
    // With an unfilled record the function is not called, and both cells are dashes.
    auto both = [&](auto cell) {
        return std::pair(media.filled ? cell(kSending) : style.dash(), media.filled ? cell(kReceiving) : style.dash());
    };
    auto [sendLatency, receiveLatency] = both([&](const Direction& d) { return style.milliseconds(r.u32(d.latency)); });
    rows.push_back(style.row("Latency", sendLatency, receiveLatency));
    auto [sendJitter, receiveJitter] = both([&](const Direction& d) { return style.jitter(r.u32(d.jitter)); });
    rows.push_back(style.row("Jitter", sendJitter, receiveJitter));
    auto [sendLoss, receiveLoss] =
        both([&](const Direction& d) { return style.packetLoss(r.u32(d.lossAverage), r.u32(d.lossMaximum)); });
    rows.push_back(style.row("Packet Loss - Avg(Max)", sendLoss, receiveLoss));
}

// The video and screen-sharing tables: the common rows, then the picture
// sent (from the local user's stream record) and received.
template <typename Api>
std::vector<VMDiagnosticInfo> pictureTable(const DiagnosticCellStyle& style, Api& api, IQorUser* myself,
                                           const ReceivedPicture& picture, bool clearFirst)
{
    const Filled media = readStatistics(api, clearFirst);
    std::vector<VMDiagnosticInfo> rows { style.headerRow() };
    addCommonRows(rows, style, media);

    StreamRecord stream, second;
    if (myself)
        api.GetUserStreamInfo(myself->GetUserId(), stream.data(), second.data());
    // The sent picture needs both the media record and the local user: without myself the stream
    // record was not requested, and its figures must not be shown.
    const bool sent = media.filled && myself;
    // One word holds both dimensions, the first in the low 16 bits and the second in the high 16:
    // 0x02D00500 reads as 1280 by 720.
    const uint32_t packed = stream.u32(kStreamResolution);
    const uint32_t sentRate = stream.u32(kStreamFrameRate);
    const MediaRecord& r = media.record;
    const uint32_t width = r.u32(picture.width);
    const uint32_t rate = r.u32(picture.frameRate);

    auto cell = [&](bool shown, const std::string& text) { return shown ? style.value(text) : style.dash(); };
    // The sent side is compared with the not-available mark as a packed word, before it is split;
    // on the received side the width decides for both numbers.
    rows.push_back(style.row("Resolution",
                             cell(sent && packed != kStatisticNotAvailable, resolution(packed & 0xFFFF, packed >> 16)),
                             cell(media.filled && width != kStatisticNotAvailable,
                                  resolution(width, r.u32(picture.height)))));
    rows.push_back(style.row("Frame Per Second",
                             cell(sent && sentRate != kStatisticNotAvailable, std::to_string(sentRate) + " fps"),
                             cell(media.filled && rate != kStatisticNotAvailable,
                                  std::to_string(static_cast<int32_t>(rate)) + " fps")));
    return rows;
}

} // namespace

VMDiagnosticMgr::InfoArray VMDiagnosticMgr::getAudioDiagnosticInfoArray()
{
    IQorAudioAPI* audio = getAudioApi();
    if (!audio)
        return std::nullopt;
    const Filled media = readStatistics(*audio, false);
    const DiagnosticCellStyle& style = *m_style;
    // Read before the filled test, but shown only if that test passes in the row below.
    const uint32_t sendHz = media.record.u32(kAudioSendFrequency);
    std::vector<VMDiagnosticInfo> rows { style.headerRow() };
    rows.push_back(style.row("Frequency",
                             media.filled && sendHz != kStatisticNotAvailable ? style.value(khz(sendHz) + " khz")
                                                                             : style.dash(),
                             media.filled ? style.value(receivedFrequencies(media.record)) : style.dash()));
    addCommonRows(rows, style, media);
    return rows;
}

VMDiagnosticMgr::InfoArray VMDiagnosticMgr::getVideoDiagnosticInfoArray()
{
    IQorVideoAPI* video = getVideoApi();
    if (!video)
        return std::nullopt;
    // Video is read into a record cleared first, here and in bandwidthTotals; audio and sharing
    // are read without that step.
    return pictureTable(*m_style, *video, getMySelf(), kVideoPicture, true);
}

VMDiagnosticMgr::InfoArray VMDiagnosticMgr::getScreenShareDiagnosticInfoArray()
{
    IQorShareAPI* share = getShareApi();
    if (!share)
        return std::nullopt;
    return pictureTable(*m_style, *share, getMySelf(), kSharePicture, false);
}

// Sums the bandwidth of video, audio and sharing for each direction. A missing interface or an
// unfilled record adds nothing, so the totals may cover fewer than three media.
VMDiagnosticMgr::Totals VMDiagnosticMgr::bandwidthTotals()
{
    Totals totals;
    auto add = [&](const Filled& media) {
        if (!media.filled)
            return;
        totals.send += media.record.u32(kSending.bandwidth);
        totals.receive += media.record.u32(kReceiving.bandwidth);
    };
    if (IQorVideoAPI* video = getVideoApi())
        add(readStatistics(*video, true));
    if (IQorAudioAPI* audio = getAudioApi())
        add(readStatistics(*audio, false));
    if (IQorShareAPI* share = getShareApi())
        add(readStatistics(*share, false));
    return totals;
}

// Puts both directions into one cell and leaves the receive cell without a value. A direction with
// a total of 0 is left out: 307200 sent and 4194304 received give 300 kb/s and 4 mb/s, each
// followed by its localized word in brackets. With neither, a dash is shown.
VMDiagnosticInfo VMDiagnosticMgr::bandwidthRow(const Totals& totals) const
{
    const DiagnosticCellStyle& style = *m_style;
    std::string text;
    auto side = [&](int64_t total, std::string_view word) {
        if (total <= 0)
            return;
        if (!text.empty())
            text += "     ";
        text += bandwidthText(total) + "(" + VPBundleHelper::localizedString(word) + ")";
    };
    side(totals.send, "Send");
    side(totals.receive, "Receive");
    return VMDiagnosticInfo { style.label("Bandwidth"), text.empty() ? style.dash() : style.value(text), std::nullopt };
}

std::vector<VMDiagnosticInfo> VMDiagnosticMgr::networkRows()
{
    const DiagnosticCellStyle& style = *m_style;
    std::string type = "-", proxy = "-", connection = "-";
    if (IQorConfStatus* status = getConfStatus()) {
        int32_t networkType = 0;
        Qor::CStringT<char> proxyText;
        // Type and proxy are replaced just on a nonzero result, and an empty proxy text keeps the
        // dash.
        if (status->GetNetworkInfo(networkType, proxyText) != 0) {
            type = getNetWorkStringByType(networkType);
            if (!proxyText.IsEmpty())
                proxy = proxyText.GetString();
        }
        VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
        // The connection type does not depend on the network query above; it keeps its dash unless
        // the call status equals kInMeeting.
        if (app && app->getCallStatus() == kInMeeting)
            connection = VPBundleHelper::localizedString(status->IsDirectConnection() ? "Direct" : "Cloud");
    }
    auto row = [&](std::string_view key, const std::string& text) {
        return VMDiagnosticInfo { style.label(key), style.value(text), std::nullopt };
    };
    return { row("Network Type", type), row("Proxy", proxy), row("Connection Type", connection) };
}

VMDiagnosticMgr::InfoArray VMDiagnosticMgr::getOverallDiagnosticInfoArray()
{
    // The video interface decides whether the page has rows at all; the other sources may be
    // missing one by one and then add nothing or leave dashes.
    if (!getVideoApi())
        return std::nullopt;
    std::vector<VMDiagnosticInfo> rows { bandwidthRow(bandwidthTotals()) };
    // networkRows returns by value and the temporary lives until the loop ends, so its rows can be
    // moved out.
    for (VMDiagnosticInfo& row : networkRows())
        rows.push_back(std::move(row));
    return rows;
}

std::optional<VMDiagnosticOverallInfo> VMDiagnosticMgr::getOverallDiagnosticInfo()
{
    IQorVideoAPI* video = getVideoApi();
    if (!video)
        return std::nullopt;
    // The numbers below are byte offsets into this record. The processor usages at 28 and 36 are
    // whole numbers converted to float, while the frequency at 8 is read as a float.
    StatisticRecord<kSystemInfoRecordSize> system;
    video->GetSystemInfo(system.data());
    const Totals totals = bandwidthTotals();
    VMDiagnosticOverallInfo info;
    info.cpuCoreNumber = system.i32(4);
    info.cpuFrequency = system.f32(8);
    // diagnostic_summary::fill takes this and the two memory usages as megabytes, and the
    // processor usages as percent.
    info.memorySize = system.i32(12);
    info.cpuOverallUsage = static_cast<float>(system.u32(28));
    info.cpuVelaUsage = static_cast<float>(system.u32(36));
    info.memoryOverallUsage = system.i32(40);
    info.memoryVelaUsage = system.i32(44);
    info.bandwidth_send = static_cast<int32_t>(totals.send);
    info.bandwidth_receive = static_cast<int32_t>(totals.receive);
    return info;
}
