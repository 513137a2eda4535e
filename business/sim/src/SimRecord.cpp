/*
 * Simulates the meeting's recording interface in two modes. Without a m_recordPath, start, stop,
 * pause and resume simply succeed; once serveLocalRecordings() has supplied one, they go to
 * startServed(), stopServed() and pauseServed(), which keep a real recording state and may refuse.
 * Status getters read m_answers, which answerStatus() rewrites on each such change, so they follow
 * the recording without computing anything. Calls are logged before any state is touched, so
 * refused ones appear in the log too.
 */
#include "sim/SimRecord.h"

#include <algorithm>

namespace sim {

namespace {

// What the recording answers from its own state.
const OwnAnswers& simRecordOwnAnswers()
{
    // Built on first use and shared by all recordings. The methods listed are those whose bodies
    // below work out their own result; the ones left out go through logAndAnswer(). Keep the list
    // in step when a body moves from one way to the other. The text in a field entry names what
    // supplies the value.
    static const OwnAnswers table("recording", {
        answeredByField<&IQorRecordAPI::IsTranscodeOk>("setTranscoded(...)"),
        answeredByCall<&IQorRecordAPI::SetActiveVideoUser>(),
        answeredByCall<&IQorRecordAPI::StartRecord>(),
        answeredByCall<&IQorRecordAPI::StopRecord>(),
        answeredByCall<&IQorRecordAPI::PauseLocalRecord>(),
        answeredByCall<&IQorRecordAPI::ResumeLocalRecord>(),
        answeredByCall<&IQorRecordAPI::PauseCloudRecord>(),
        answeredByCall<&IQorRecordAPI::ResumeCloudRecord>(),
        answeredByCall<&IQorRecordAPI::UpdateRecordLayout>(),
        answeredByCall<&IQorRecordAPI::SetScreenResolution>(),
        answeredByField<&IQorRecordAPI::GetLocalSaveFolder>("setLocalSaveFolder(...)"),
        answeredByField<&IQorRecordAPI::GetDefaultRecordPath>("SetDefaultRecordPath(...)"),
        answeredByCall<&IQorRecordAPI::SetDefaultRecordPath>(),
        answeredByCall<&IQorRecordAPI::SetRecordAudioTrackOn>(),
        answeredByCall<&IQorRecordAPI::SetOptimizeForThirdEditorOn>(),
        answeredByCall<&IQorRecordAPI::SetAddTimestampOn>(),
        answeredByCall<&IQorRecordAPI::SetRecordDuringSharingOn>(),
        answeredByCall<&IQorRecordAPI::SetSideBySideRecordOn>(),
    });
    return table;
}

} // namespace

SimRecord::SimRecord(CallLog& log)
    : m_recorder(log)
    , m_answers(simRecordOwnAnswers())
{
}

bool SimRecord::IsTranscodeOk(const QorString& path, bool& hasAudioFile)
{
    m_recorder.log<&IQorRecordAPI::IsTranscodeOk>(path);
    const auto found = m_transcoded.find(std::string(path.c_str()));
    // An unknown path leaves hasAudioFile as the caller had it, so it may be read only after a
    // true result.
    if (found == m_transcoded.end())
        return false;
    hasAudioFile = found->second;
    return true;
}

int SimRecord::SetActiveVideoUser(uint32_t userId)
{
    m_recorder.log<&IQorRecordAPI::SetActiveVideoUser>(userId);
    m_activeVideoUser = userId;
    return 0;
}

int32_t SimRecord::GetMyRecordingStatus()
{
    // With the service in use this is 1 while a recording runs, paused or not, and 0 otherwise.
    return logAndAnswer<&IQorRecordAPI::GetMyRecordingStatus>(m_recorder, m_answers);
}

bool SimRecord::IsMeetingRecording()
{
    return logAndAnswer<&IQorRecordAPI::IsMeetingRecording>(m_recorder, m_answers);
}

bool SimRecord::CanRecord()
{
    return logAndAnswer<&IQorRecordAPI::CanRecord>(m_recorder, m_answers);
}

int32_t SimRecord::GetMyLocalRecordState() { return logAndAnswer<&IQorRecordAPI::GetMyLocalRecordState>(m_recorder, m_answers); }
// Unlike GetMyLocalRecordState(), this tells a pause apart: the service sets 0 for none, 1 for
// recording and 2 for paused.
int32_t SimRecord::GetLocalRecordStatus() { return logAndAnswer<&IQorRecordAPI::GetLocalRecordStatus>(m_recorder, m_answers); }
int32_t SimRecord::GetCloudRecordStatus() { return logAndAnswer<&IQorRecordAPI::GetCloudRecordStatus>(m_recorder, m_answers); }
bool SimRecord::IsLocalRecordPaused() { return logAndAnswer<&IQorRecordAPI::IsLocalRecordPaused>(m_recorder, m_answers); }
bool SimRecord::IsCloudRecordPaused() { return logAndAnswer<&IQorRecordAPI::IsCloudRecordPaused>(m_recorder, m_answers); }
bool SimRecord::IsCloudRecordInProgress() { return logAndAnswer<&IQorRecordAPI::IsCloudRecordInProgress>(m_recorder, m_answers); }
bool SimRecord::IsMeetingCloudRecordInProgress() { return logAndAnswer<&IQorRecordAPI::IsMeetingCloudRecordInProgress>(m_recorder, m_answers); }
// The service sets this to true once, when it is attached, and does not lower it during a
// recording; a second start is refused by startServed() instead.
bool SimRecord::CanStartLocalRecord() { return logAndAnswer<&IQorRecordAPI::CanStartLocalRecord>(m_recorder, m_answers); }
bool SimRecord::CanStartCloudRecord() { return logAndAnswer<&IQorRecordAPI::CanStartCloudRecord>(m_recorder, m_answers); }
// The service's answer ends in "/", so a file name can be appended directly.
SimRecord::QorString SimRecord::GetRecordPath() { return logAndAnswer<&IQorRecordAPI::GetRecordPath>(m_recorder, m_answers); }

bool SimRecord::StartRecord(const QorString& folder, const RecordLayout* layout, int32_t reserved)
{
    m_recorder.log<&IQorRecordAPI::StartRecord>(folder, layout, reserved);
    // With the service, a start fails when a recording is already running, when folder is empty or
    // when no new folder can be made in it. The return comes before keep(), so a refused start
    // leaves the previous layout in place.
    if (m_recordPath && !startServed(folder))
        return false;
    keep(layout);
    return true;
}

bool SimRecord::StopRecord(bool flag)
{
    m_recorder.log<&IQorRecordAPI::StopRecord>(flag);
    // The flag is only logged. With the service, stopping fails when nothing is running; a pause
    // still open is closed at the stop time.
    return !m_recordPath || stopServed();
}

bool SimRecord::PauseLocalRecord()
{
    m_recorder.log<&IQorRecordAPI::PauseLocalRecord>();
    // With the service, this fails when nothing is running or the recording is already paused, so
    // two pauses in a row give true, then false.
    return !m_recordPath || pauseServed(true);
}

bool SimRecord::ResumeLocalRecord()
{
    m_recorder.log<&IQorRecordAPI::ResumeLocalRecord>();
    // The mirror case: resuming succeeds only from a pause when the service is in use.
    return !m_recordPath || pauseServed(false);
}

bool SimRecord::PauseCloudRecord()
{
    m_recorder.log<&IQorRecordAPI::PauseCloudRecord>();
    return !m_recordPath; // the service offers no cloud recording
}

bool SimRecord::ResumeCloudRecord()
{
    m_recorder.log<&IQorRecordAPI::ResumeCloudRecord>();
    return !m_recordPath; // the service offers no cloud recording
}

bool SimRecord::UpdateRecordLayout(const RecordLayout* layout)
{
    m_recorder.log<&IQorRecordAPI::UpdateRecordLayout>(layout);
    // A null layout is accepted and still returns true, but keeps the last one.
    keep(layout);
    return true;
}

bool SimRecord::SetScreenResolution(uint32_t packed)
{
    m_recorder.log<&IQorRecordAPI::SetScreenResolution>(packed);
    return true;
}

bool SimRecord::GetLocalSaveFolder(QorString& folder)
{
    m_recorder.log<&IQorRecordAPI::GetLocalSaveFolder>();
    // A folder set explicitly wins, even an empty one; otherwise the service's folder is used.
    // With neither, the path is empty, folder is overwritten with it and the result is false.
    const std::string path = m_localSaveFolder ? *m_localSaveFolder : recordPath().string();
    folder = QorString(path.c_str());
    return !path.empty();
}

int32_t SimRecord::GetDefaultRecordPath(QorString& path)
{
    m_recorder.log<&IQorRecordAPI::GetDefaultRecordPath>();
    // Here 0 means no default is set and leaves path untouched, while 1 means it was filled.
    if (m_defaultRecordPath.empty())
        return 0;
    path = QorString(m_defaultRecordPath.c_str());
    return 1;
}

void SimRecord::SetDefaultRecordPath(const QorString& path)
{
    m_recorder.log<&IQorRecordAPI::SetDefaultRecordPath>(path);
    // Storing an empty path takes the default away again, since the getter tests for emptiness.
    m_defaultRecordPath = path.c_str();
}

bool SimRecord::IsRecordAudioTrackOn() { return logAndAnswer<&IQorRecordAPI::IsRecordAudioTrackOn>(m_recorder, m_answers); }
bool SimRecord::IsOptimizeForThirdEditorOn() { return logAndAnswer<&IQorRecordAPI::IsOptimizeForThirdEditorOn>(m_recorder, m_answers); }
bool SimRecord::IsAddTimestampOn() { return logAndAnswer<&IQorRecordAPI::IsAddTimestampOn>(m_recorder, m_answers); }
bool SimRecord::IsRecordDuringSharingOn() { return logAndAnswer<&IQorRecordAPI::IsRecordDuringSharingOn>(m_recorder, m_answers); }
bool SimRecord::IsSideBySideRecordOn() { return logAndAnswer<&IQorRecordAPI::IsSideBySideRecordOn>(m_recorder, m_answers); }

void SimRecord::SetRecordAudioTrackOn(bool on)
{
    m_recorder.log<&IQorRecordAPI::SetRecordAudioTrackOn>(on);
    // Writing the getter's answer is what makes the option read back as set. The four setters
    // after this one work the same way, each paired with its own getter.
    m_answers.set(&IQorRecordAPI::IsRecordAudioTrackOn, on);
}

void SimRecord::SetOptimizeForThirdEditorOn(bool on)
{
    m_recorder.log<&IQorRecordAPI::SetOptimizeForThirdEditorOn>(on);
    m_answers.set(&IQorRecordAPI::IsOptimizeForThirdEditorOn, on);
}

void SimRecord::SetAddTimestampOn(bool on)
{
    m_recorder.log<&IQorRecordAPI::SetAddTimestampOn>(on);
    m_answers.set(&IQorRecordAPI::IsAddTimestampOn, on);
}

void SimRecord::SetRecordDuringSharingOn(bool on)
{
    m_recorder.log<&IQorRecordAPI::SetRecordDuringSharingOn>(on);
    m_answers.set(&IQorRecordAPI::IsRecordDuringSharingOn, on);
}

void SimRecord::SetSideBySideRecordOn(bool on)
{
    m_recorder.log<&IQorRecordAPI::SetSideBySideRecordOn>(on);
    m_answers.set(&IQorRecordAPI::IsSideBySideRecordOn, on);
}

// The layout lives only for the call: the recording copies its valid blocks.
void SimRecord::keep(const RecordLayout* layout)
{
    if (!layout)
        return;
    // The copy keeps the count as given, so it can differ from the number of blocks stored.
    SimRecordLayout copy { layout->count, layout->layoutType, {} };
    // The count comes from the caller and bounds a pointer range: -1 becomes 0, and kMaxBlocks + 3
    // becomes kMaxBlocks.
    const int valid = std::clamp(layout->count, 0, RecordLayout::kMaxBlocks);
    // Null blocks leave the copied list empty, whatever the count says.
    if (layout->blocks)
        copy.blocks.assign(layout->blocks, layout->blocks + valid);
    m_lastLayout = std::move(copy);
}

} // namespace sim
