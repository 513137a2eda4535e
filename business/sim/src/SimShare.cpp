/*
 * Simulates the screen-sharing interface. Who shares is held in two places: m_sources owns one
 * source object per user id, and m_received lists, in order of arrival, the ids whose share is
 * being received. setSharing() and addReceivedSource() keep them in step, so a listed id has a
 * source to look up. Other calls either log and use a field of this class or go through
 * logAndAnswer(), which takes the result from m_answers. The unlogged lower-case methods set up
 * the state that the interface then reports.
 */
#include "sim/SimShare.h"

#include "business/StatisticRecords.h"

#include <algorithm>

namespace sim {

namespace {

// What the share answers from its own state.
const OwnAnswers& simShareOwnAnswers()
{
    // Built once and shared by all shares. It lists methods with a body of their own, and the text
    // in a field entry names where the value comes from. IsReceivingShare() is left out because it
    // also accepts an answer set in m_answers.
    static const OwnAnswers table("share", {
        answeredByCall<&IQorShareAPI::SetEventSink>(),
        answeredByField<&IQorShareAPI::GetStatisticInfo>("setStatisticRecord(...)"),
        answeredByField<&IQorShareAPI::GetUserStreamInfo>("setUserStreamRecord(...)"),
        answeredByCall<&IQorShareAPI::SetShareSettingType>(),
        answeredByCall<&IQorShareAPI::SetRetinaShare>(),
        answeredByField<&IQorShareAPI::GetShareSettingType>("setShareSettingType(...)"),
        answeredByField<&IQorShareAPI::GetShareStatus>("setShareStatus(...)"),
        answeredByField<&IQorShareAPI::GetLastError>("setLastError(...)"),
        answeredByField<&IQorShareAPI::StartShare>("setStartRefused(...)"),
        answeredByCall<&IQorShareAPI::StopShare>(),
        answeredByField<&IQorShareAPI::SetCaptureTarget>("setCaptureTargetRefused(...)"),
        answeredByField<&IQorShareAPI::GetShareSourceAt>("addReceivedSource(...)"),
        answeredByField<&IQorShareAPI::GetShareSourceByUserId>("setSharing(...)"),
        answeredByField<&IQorShareAPI::GetShareContentSize>("setContentSize(...)"),
        answeredByField<&IQorShareAPI::IsSendingComputerAudio>("setSendingComputerAudio(...)"),
        answeredByField<&IQorShareAPI::IsReceivingComputerAudio>("setReceivingComputerAudio(...)"),
        answeredByCall<&IQorShareAPI::StartPureComputerAudioShare>(),
        answeredByCall<&IQorShareAPI::StopPureComputerAudioShare>(),
        answeredByCall<&IQorShareAPI::PauseShare>(),
        answeredByCall<&IQorShareAPI::ResumeShare>(),
        answeredByCall<&IQorShareAPI::SetAttendeeAnnotateLocked>(),
        answeredByField<&IQorShareAPI::IsAttendeeAnnotateLocked>("SetAttendeeAnnotateLocked(...)"),
        answeredByField<&IQorShareAPI::SendRemoteControlInput>("a render view in remote-control mode"),
    });
    return table;
}

} // namespace

SimShare::SimShare(CallLog& log)
    : m_recorder(log)
    , m_answers(simShareOwnAnswers())
{
}

SimShare::~SimShare() = default;

int SimShare::SetEventSink(IQorShareEventSink* sink)
{
    m_recorder.log<&IQorShareAPI::SetEventSink>(sink);
    // The sink is not owned, so it has to outlive its use here; a later call replaces it and null
    // clears it.
    m_eventSink = sink;
    return 0;
}

int SimShare::SetRetinaShare(bool retina)
{
    m_recorder.log<&IQorShareAPI::SetRetinaShare>(retina);
    m_retinaShare = retina;
    return 0;
}

int SimShare::SetShareSettingType(int32_t type)
{
    m_recorder.log<&IQorShareAPI::SetShareSettingType>(type);
    m_settingType = type;
    return 0;
}

int32_t SimShare::GetShareSettingType()
{
    m_recorder.log<&IQorShareAPI::GetShareSettingType>();
    return m_settingType;
}

int32_t SimShare::GetShareStatus()
{
    m_recorder.log<&IQorShareAPI::GetShareStatus>();
    return m_shareStatus;
}

int32_t SimShare::GetLastError()
{
    m_recorder.log<&IQorShareAPI::GetLastError>();
    return m_lastError;
}

int32_t SimShare::SetCaptureTarget(int64_t sharingType, int64_t targetId, bool restartAnnotation)
{
    m_recorder.log<&IQorShareAPI::SetCaptureTarget>(sharingType, targetId, restartAnnotation);
    // Here 1 means accepted and 0 refused, unlike the setters above, where 0 is the normal result.
    // The target is only logged.
    return m_captureTargetRefused ? 0 : 1;
}

int32_t SimShare::IsReceivingShare()
{
    m_recorder.log<&IQorShareAPI::IsReceivingShare>();
    // A count a test set wins over the received sources.
    if (const int32_t* set = m_answers.answerSet(&IQorShareAPI::IsReceivingShare))
        return *set;
    // Only received shares count: a user added through setSharing() alone has a source but does
    // not raise this number.
    return static_cast<int32_t>(m_received.size());
}

IQorShareSource* SimShare::GetShareSourceAt(int32_t index)
{
    m_recorder.log<&IQorShareAPI::GetShareSourceAt>(index);
    // The limit is the real list, not the number IsReceivingShare() reports. If that answer was
    // set to 3 with one source received, index 0 gives the source and 1 and 2 give nullptr.
    if (index < 0 || static_cast<size_t>(index) >= m_received.size())
        return nullptr;
    // The list holds unsigned ids and the map signed ones, so the id is converted on the way.
    return source(static_cast<int32_t>(m_received[static_cast<size_t>(index)]));
}

IQorShareSource* SimShare::GetShareSourceByUserId(int32_t userId)
{
    m_recorder.log<&IQorShareAPI::GetShareSourceByUserId>(userId);
    // This also finds users who share without being in the received list; an unknown id gives
    // nullptr.
    return source(userId);
}

int SimShare::StartPureComputerAudioShare()
{
    m_recorder.log<&IQorShareAPI::StartPureComputerAudioShare>();
    // Starting changes no state: IsSendingComputerAudio() reads a separate field and stays as it
    // was.
    return 0;
}

int SimShare::StopPureComputerAudioShare()
{
    m_recorder.log<&IQorShareAPI::StopPureComputerAudioShare>();
    return 0;
}

bool SimShare::IsSendingComputerAudio()
{
    m_recorder.log<&IQorShareAPI::IsSendingComputerAudio>();
    return m_sendingComputerAudio;
}

bool SimShare::IsReceivingComputerAudio()
{
    m_recorder.log<&IQorShareAPI::IsReceivingComputerAudio>();
    return m_receivingComputerAudio;
}

void SimShare::setSharing(int32_t userId, bool sharing)
{
    // Ending a share removes the id from both containers, so no listed id is left without a
    // source. It also destroys the source object, and pointers handed out for it become invalid.
    // An id that is not sharing is ignored.
    if (!sharing) {
        std::erase(m_received, static_cast<uint32_t>(userId));
        m_sources.erase(userId);
    } else if (!m_sources.contains(userId)) {
        m_sources.emplace(userId, std::make_unique<SimShareSource>(m_recorder.callLog(), static_cast<uint32_t>(userId)));
    }
}

SimShareSource& SimShare::addReceivedSource(uint32_t userId)
{
    // The source must exist before the last line dereferences the lookup. This call makes it when
    // missing.
    setSharing(static_cast<int32_t>(userId), true);
    // Adding a user twice keeps one entry at its first position, so indexes and the count do not
    // shift.
    if (std::find(m_received.begin(), m_received.end(), userId) == m_received.end())
        m_received.push_back(userId);
    return *source(static_cast<int32_t>(userId));
}

// This ends the share altogether: the source goes too, not just its place in the received list.
void SimShare::removeReceivedSource(uint32_t userId) { setSharing(static_cast<int32_t>(userId), false); }

SimShareSource* SimShare::source(int32_t userId)
{
    const auto found = m_sources.find(userId);
    // The pointer stays owned by m_sources and is valid until setSharing(userId, false) erases it.
    return found == m_sources.end() ? nullptr : found->second.get();
}

bool SimShare::IsSenderSupportAnnotation(uint32_t sourceId)
{
    // The id is not looked up in m_sources here, so an answer can be given for a source that was
    // never added.
    return logAndAnswer<&IQorShareAPI::IsSenderSupportAnnotation>(m_recorder, m_answers, sourceId);
}

uint32_t SimShare::GetSharingUserId()
{
    return logAndAnswer<&IQorShareAPI::GetSharingUserId>(m_recorder, m_answers);
}

int32_t SimShare::GetCaptureFilterGate()
{
    return logAndAnswer<&IQorShareAPI::GetCaptureFilterGate>(m_recorder, m_answers);
}

bool SimShare::IsSingleShareDisplay()
{
    return logAndAnswer<&IQorShareAPI::IsSingleShareDisplay>(m_recorder, m_answers);
}

uint32_t SimShare::GetShareContentSize(uint32_t sourceId)
{
    m_recorder.log<&IQorShareAPI::GetShareContentSize>(sourceId);
    // Sizes are kept apart from the sources: one can be known for an id without a source, and an
    // id with no size set gives 0.
    const auto found = m_contentSizes.find(sourceId);
    return found == m_contentSizes.end() ? 0 : found->second;
}

int SimShare::FilterWindowFromCapture(uint32_t windowNumber, bool filter)
{
    return logAndAnswer<&IQorShareAPI::FilterWindowFromCapture>(m_recorder, m_answers, windowNumber, filter);
}

int SimShare::PrepareDirectShare(int32_t value)
{
    return logAndAnswer<&IQorShareAPI::PrepareDirectShare>(m_recorder, m_answers, value);
}

int SimShare::SetAutoShareController(uint32_t userId)
{
    return logAndAnswer<&IQorShareAPI::SetAutoShareController>(m_recorder, m_answers, userId);
}

int SimShare::SetRenderViewFocus(void* renderView, bool focused)
{
    // The view pointer is passed along as an opaque value and never dereferenced in this method.
    return logAndAnswer<&IQorShareAPI::SetRenderViewFocus>(m_recorder, m_answers, renderView, focused);
}

int32_t SimShare::IsSourceOneSubscription()
{
    return logAndAnswer<&IQorShareAPI::IsSourceOneSubscription>(m_recorder, m_answers);
}

int SimShare::SetFrameRateLevel(void* renderView, uint8_t level)
{
    return logAndAnswer<&IQorShareAPI::SetFrameRateLevel>(m_recorder, m_answers, renderView, level);
}

int SimShare::SetViewSize(void* renderView, int32_t x, int32_t y, int32_t width, int32_t height, int32_t flags)
{
    // Four of these arguments share one type, so a swapped pair would still compile; keep them in
    // the interface's order.
    return logAndAnswer<&IQorShareAPI::SetViewSize>(m_recorder, m_answers, renderView, x, y, width, height, flags);
}

int SimShare::ExcludeOwnWindowsFromCapture(bool exclude)
{
    return logAndAnswer<&IQorShareAPI::ExcludeOwnWindowsFromCapture>(m_recorder, m_answers, exclude);
}

int SimShare::SetVisibleContent(void* renderView, int32_t x, int32_t y, int32_t width, int32_t height, int32_t flags)
{
    return logAndAnswer<&IQorShareAPI::SetVisibleContent>(m_recorder, m_answers, renderView, x, y, width, height, flags);
}

int SimShare::EnableVideoShare(bool videoShare, bool audioShare)
{
    // This does not itself update the answer of IsVideoShareEnabled(), which is held under its own
    // method.
    return logAndAnswer<&IQorShareAPI::EnableVideoShare>(m_recorder, m_answers, videoShare, audioShare);
}

bool SimShare::IsVideoShareEnabled()
{
    return logAndAnswer<&IQorShareAPI::IsVideoShareEnabled>(m_recorder, m_answers);
}

int SimShare::RequestStopPureComputerAudioShare(uint32_t userId)
{
    return logAndAnswer<&IQorShareAPI::RequestStopPureComputerAudioShare>(m_recorder, m_answers, userId);
}

bool SimShare::IsComputerAudioShareEnabled()
{
    return logAndAnswer<&IQorShareAPI::IsComputerAudioShareEnabled>(m_recorder, m_answers);
}


bool SimShare::IsControlRequestAccepted(uint32_t sourceId)
{
    return logAndAnswer<&IQorShareAPI::IsControlRequestAccepted>(m_recorder, m_answers, sourceId);
}

int SimShare::SetAutoAcceptRemoteControl(bool accept)
{
    // Nothing is stored here for IsAutoAcceptRemoteControl(); a scenario that needs the two to
    // agree has to set that answer as well.
    return logAndAnswer<&IQorShareAPI::SetAutoAcceptRemoteControl>(m_recorder, m_answers, accept);
}

bool SimShare::IsAutoAcceptRemoteControl()
{
    return logAndAnswer<&IQorShareAPI::IsAutoAcceptRemoteControl>(m_recorder, m_answers);
}



int32_t SimShare::IsSomeoneControllingMyShare()
{
    return logAndAnswer<&IQorShareAPI::IsSomeoneControllingMyShare>(m_recorder, m_answers);
}

bool SimShare::IsRemoteController(uint32_t userId)
{
    return logAndAnswer<&IQorShareAPI::IsRemoteController>(m_recorder, m_answers, userId);
}

int SimShare::RequestRemoteControl(uint32_t sourceId)
{
    return logAndAnswer<&IQorShareAPI::RequestRemoteControl>(m_recorder, m_answers, sourceId);
}

int SimShare::DeclineRemoteControlRequest(uint32_t userId)
{
    return logAndAnswer<&IQorShareAPI::DeclineRemoteControlRequest>(m_recorder, m_answers, userId);
}

int SimShare::AssignRemoteControlPrivilege(uint32_t sourceId, uint32_t userId, bool allow)
{
    // Assigning a privilege leaves HasRemoteControlPrivilege() to its own answer; no table of
    // sources and users is kept here.
    return logAndAnswer<&IQorShareAPI::AssignRemoteControlPrivilege>(m_recorder, m_answers, sourceId, userId, allow);
}

int SimShare::GrabRemoteControl(uint32_t sourceId, uint32_t userId, int32_t grab)
{
    return logAndAnswer<&IQorShareAPI::GrabRemoteControl>(m_recorder, m_answers, sourceId, userId, grab);
}

bool SimShare::HasRemoteControlPrivilege(uint32_t sourceId, uint32_t userId)
{
    return logAndAnswer<&IQorShareAPI::HasRemoteControlPrivilege>(m_recorder, m_answers, sourceId, userId);
}

bool SimShare::IsSomeoneControlling(uint32_t sourceId)
{
    return logAndAnswer<&IQorShareAPI::IsSomeoneControlling>(m_recorder, m_answers, sourceId);
}

bool SimShare::IsUserControlling(uint32_t sourceId, uint32_t userId)
{
    return logAndAnswer<&IQorShareAPI::IsUserControlling>(m_recorder, m_answers, sourceId, userId);
}

uint32_t SimShare::GetPureComputerAudioSharingUserId()
{
    return logAndAnswer<&IQorShareAPI::GetPureComputerAudioSharingUserId>(m_recorder, m_answers);
}

bool SimShare::IsAttendeeAnnotateLocked()
{
    m_recorder.log<&IQorShareAPI::IsAttendeeAnnotateLocked>();
    // Unlike the remote-control pairs, this reads a field that SetAttendeeAnnotateLocked() writes,
    // so a lock set through the interface reads back.
    return m_attendeeAnnotateLocked;
}

void SimShare::SetAttendeeAnnotateLocked(bool locked)
{
    m_recorder.log<&IQorShareAPI::SetAttendeeAnnotateLocked>(locked);
    m_attendeeAnnotateLocked = locked;
}

int32_t SimShare::GetStatisticInfo(void* record, uint32_t size)
{
    m_recorder.log<&IQorShareAPI::GetStatisticInfo>(record, size);
    // The caller's size goes along with the buffer, and the result of fill() is returned
    // unchanged.
    return m_statistics.fill(record, size);
}

void SimShare::GetUserStreamInfo(uint32_t userId, void* record, void* second)
{
    m_recorder.log<&IQorShareAPI::GetUserStreamInfo>(userId, record, second);
    // The interface passes no size, so the fixed kLocalStreamRecordSize stands for it and the
    // caller's buffer has to match. The second pointer is logged but not written to.
    m_userStreams.fill(userId, record, kLocalStreamRecordSize);
}

} // namespace sim
