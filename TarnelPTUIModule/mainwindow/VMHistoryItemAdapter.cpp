/*
 * Answers questions about one past meeting by asking the borrowed business item afresh on each
 * call; nothing is cached, so the item must outlive the adapter's use of it. Most getters only
 * guard against a missing item and convert the type. Participants are copied out into adapters of
 * their own, and the recording text is cut into separate paths.
 */
#include "mainwindow/VMHistoryItemAdapter.h"

#include "business/ITNMeetingHistoryItem.h"
#include "core/AdapterText.h"
#include "mainwindow/VMHistoryParticipantAdapter.h"
#include "qorlib/QorStringConvert.h"

namespace {

std::string historyPathPiece(std::string_view piece, bool cloud)
{
    if (cloud)
        return std::string(piece);
    // The buffer has one byte more than the piece, and the count the decoder returns then becomes
    // the string's length.
    std::string decoded(piece.size() + 1, '\0');
    decoded.resize(qor_urldec(piece.data(), piece.size(), decoded.data(), decoded.size()));
    return decoded;
}

} // namespace

std::shared_ptr<VMHistoryItemAdapter> VMHistoryItemAdapter::initWithHistoryItem(ITNMeetingHistoryItem* item)
{
    std::shared_ptr<VMHistoryItemAdapter> adapter(new VMHistoryItemAdapter());
    adapter->m_historyItem = item;
    return adapter;
}

int32_t VMHistoryItemAdapter::getType() const { return m_historyItem ? m_historyItem->GetType() : 0; }

int64_t VMHistoryItemAdapter::getMeetingNumber() const { return m_historyItem ? m_historyItem->GetMeetingNumber() : 0; }

int64_t VMHistoryItemAdapter::getHistoryID() const { return m_historyItem ? m_historyItem->GetHistoryID() : 0; }

std::optional<std::string> VMHistoryItemAdapter::getMeetingTopic() const
{
    return m_historyItem ? stringOrNilFromQorText(m_historyItem->GetMeetingTopic()) : std::nullopt;
}

std::optional<base::Date> VMHistoryItemAdapter::getJoinedTime() const
{
    if (!m_historyItem)
        return std::nullopt;
    // The item's joined time is taken as seconds since 1970.
    return base::Date::dateWithTimeIntervalSince1970(static_cast<double>(m_historyItem->GetJoinedTime()));
}

int32_t VMHistoryItemAdapter::getDurationInMinutes() const
{
    return m_historyItem ? static_cast<int32_t>(m_historyItem->GetDurationInMinutes()) : 0;
}

uint32_t VMHistoryItemAdapter::getParticipantCount() const { return m_historyItem ? m_historyItem->GetParticipantCount() : 0; }

std::shared_ptr<VMHistoryParticipantAdapter> VMHistoryItemAdapter::getParticipantAtIndex(uint32_t index) const
{
    MeetingHistoryParticipant_s participant;
    if (!m_historyItem || !m_historyItem->GetParticipantAt(index, participant))
        return nullptr;
    // The record is a local that ends with this call; the adapter keeps its own strings.
    return VMHistoryParticipantAdapter::initWithParticipant(participant);
}

bool VMHistoryItemAdapter::hasRecording() const { return m_historyItem && m_historyItem->HasRecording(); }

bool VMHistoryItemAdapter::isCMR() const { return m_historyItem && m_historyItem->IsCMR(); }

std::optional<std::vector<std::string>> VMHistoryItemAdapter::getRecordingPath() const
{
    const std::optional<std::string> text = m_historyItem ? stringOrNilFromQorText(m_historyItem->GetRecordingPath()) : std::nullopt;
    if (!text)
        return std::nullopt;
    // A text exists only when there is an item, so the pointer needs no second check here.
    const bool cloud = m_historyItem->IsCMR();
    std::vector<std::string> paths;
    std::string_view rest(*text);
    while (true) {
        const size_t end = rest.find(';');
        // The text is cut before decoding, so an encoded semicolon in a local path does not split
        // it: "a%3Bb;c" gives "a;b" and "c". Without a separator, substr takes all that is left.
        std::string path = historyPathPiece(rest.substr(0, end), cloud);
        // "a;;b" gives only "a", a trailing semicolon adds nothing, and text starting with a
        // semicolon gives an empty list, not nil.
        if (path.empty())
            break;
        paths.push_back(std::move(path));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return paths;
}
