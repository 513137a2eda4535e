/*
 * Answers the chat message interface from values a test has set and writes the calls to a call
 * log. The plain getters pass their own interface method to read as a template argument, while the
 * getters with output parameters look at optional fields of the message and report through their
 * bool result whether a value was there. SetPlayed and SetRead change what IsPlayed and IsUnread
 * answer afterwards, so a run of calls on one message stays consistent.
 */
#include "sim/SimMessage.h"

namespace sim {

using ISimMessage = IVelaMessage;

namespace {

// What the chat message answers from its own state.
const OwnAnswers& simMessageOwnAnswers()
{
    // Each entry pairs an interface method with the text of the setter that supplies its answer,
    // so the two must be changed together. The table is a function-local static: it is built once,
    // on the first call, and serves every message after that.
    static const OwnAnswers table("chat message", {
        answeredByField<&IVelaMessage::GetAudioLength>("setAudioLength(...)"),
        answeredByField<&IVelaMessage::GetVideoLength>("setVideoLength(...)"),
        answeredByField<&IVelaMessage::GetFileInfo>("setFileInfo(...)"),
        answeredByField<&IVelaMessage::GetUploadProgress>("setUploadProgress(...)"),
    });
    return table;
}

} // namespace

SimMessage::SimMessage(CallLog& log, std::string object)
    : m_recorder(log, std::move(object))
    , m_answers(simMessageOwnAnswers())
{
}

// The template argument picks the answer. A getter copied for a new method needs that argument
// changed too, because the compiler accepts a wrong method as long as its return type fits.
const SimMessage::QorString& SimMessage::GetMessageID() { return read<&ISimMessage::GetMessageID>(); }

const SimMessage::QorString& SimMessage::GetXMPPGuid() { return read<&ISimMessage::GetXMPPGuid>(); }

int32_t SimMessage::GetMessageType() { return read<&ISimMessage::GetMessageType>(); }

int32_t SimMessage::GetMessageState() { return read<&ISimMessage::GetMessageState>(); }

bool SimMessage::IsPending() { return read<&ISimMessage::IsPending>(); }

bool SimMessage::IsSendingFailed() { return read<&ISimMessage::IsSendingFailed>(); }

bool SimMessage::IsOffline() { return read<&ISimMessage::IsOffline>(); }

bool SimMessage::IsHistorySyncMessage() { return read<&ISimMessage::IsHistorySyncMessage>(); }

bool SimMessage::IsUnread() { return read<&ISimMessage::IsUnread>(); }

bool SimMessage::IsPlayed() { return read<&ISimMessage::IsPlayed>(); }

void SimMessage::SetPlayed(bool played)
{
    m_recorder.log<&ISimMessage::SetPlayed>(played);
    // The new value is stored under the IsPlayed getter, not under SetPlayed, because IsPlayed is
    // the method that reads it back.
    m_answers.set(&ISimMessage::IsPlayed, played);
}

const SimMessage::QorString& SimMessage::GetReceiverID() { return read<&ISimMessage::GetReceiverID>(); }

const SimMessage::QorString& SimMessage::GetSenderID() { return read<&ISimMessage::GetSenderID>(); }

const SimMessage::QorString& SimMessage::GetSenderName() { return read<&ISimMessage::GetSenderName>(); }

const SimMessage::QorString& SimMessage::GetSessionID() { return read<&ISimMessage::GetSessionID>(); }

Qor::Time SimMessage::GetTimeStamp() { return read<&ISimMessage::GetTimeStamp>(); }

uint64_t SimMessage::GetServerSideTime() { return read<&ISimMessage::GetServerSideTime>(); }

uint64_t SimMessage::GetPrevMsgServerSideTime() { return read<&ISimMessage::GetPrevMsgServerSideTime>(); }

int64_t SimMessage::GetEditTime() { return read<&ISimMessage::GetEditTime>(); }

const SimMessage::QorString& SimMessage::GetBody() { return read<&ISimMessage::GetBody>(); }

SimMessage::QorString SimMessage::GetGiphyID() { return read<&ISimMessage::GetGiphyID>(); }

std::vector<SimMessage::QorString> SimMessage::GetAtList() { return read<&ISimMessage::GetAtList>(); }

bool SimMessage::IsAtEveryone() { return read<&ISimMessage::IsAtEveryone>(); }

SimMessage::QorString SimMessage::GetLocalFilePath() { return read<&ISimMessage::GetLocalFilePath>(); }

SimMessage::QorString SimMessage::GetPicturePreviewPath() { return read<&ISimMessage::GetPicturePreviewPath>(); }

bool SimMessage::IsFileDownloaded() { return read<&ISimMessage::IsFileDownloaded>(); }

bool SimMessage::IsPreviewPicDownloaded() { return read<&ISimMessage::IsPreviewPicDownloaded>(); }

bool SimMessage::IsFileUploaded() { return read<&ISimMessage::IsFileUploaded>(); }

void* SimMessage::GetExtension() { return read<&ISimMessage::GetExtension>(); }

bool SimMessage::IsE2EMessage() { return read<&ISimMessage::IsE2EMessage>(); }

bool SimMessage::IsStickerMessage() { return read<&ISimMessage::IsStickerMessage>(); }

bool SimMessage::IsSupportedMessage() { return read<&ISimMessage::IsSupportedMessage>(); }

bool SimMessage::IsNeedTriggerUpdate() { return read<&ISimMessage::IsNeedTriggerUpdate>(); }

int32_t SimMessage::GetFilterType() { return read<&ISimMessage::GetFilterType>(); }

// Reading a message marks it read: the unread flag follows.
void SimMessage::SetRead(bool read)
{
    m_recorder.log<&IVelaMessage::SetRead>(read);
    // The flag is stored inverted: SetRead(true) makes IsUnread answer false, and SetRead(false)
    // makes the message unread again.
    m_answers.set(&IVelaMessage::IsUnread, !read);
}

bool SimMessage::GetAudioLength(uint32_t& length)
{
    m_recorder.log<&IVelaMessage::GetAudioLength>();
    // Without a set length the caller's variable keeps its old value, so the caller has to look at
    // the result before using it. A length set to 0 still counts as set and answers true.
    if (m_audioLength)
        length = *m_audioLength;
    return m_audioLength.has_value();
}

bool SimMessage::GetVideoLength(uint32_t& length)
{
    m_recorder.log<&IVelaMessage::GetVideoLength>();
    if (m_videoLength)
        length = *m_videoLength;
    return m_videoLength.has_value();
}

bool SimMessage::GetFileInfo(uint32_t& size, QorString& name)
{
    m_recorder.log<&IVelaMessage::GetFileInfo>();
    // Size and name are held as one pair, so either both outputs are written or neither is; a
    // caller does not get a size without a name.
    if (!m_fileInfo)
        return false;
    size = m_fileInfo->first;
    name = m_fileInfo->second;
    return true;
}

bool SimMessage::GetUploadProgress(ChatUploadProgress_s& progress)
{
    m_recorder.log<&IVelaMessage::GetUploadProgress>();
    // The whole progress structure is copied out, so later changes to the stored progress do not
    // reach a structure the caller already has.
    if (m_uploadProgress)
        progress = *m_uploadProgress;
    return m_uploadProgress.has_value();
}

} // namespace sim
