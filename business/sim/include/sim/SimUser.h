/*
 * Keeps what a participant answers in three places: the Info struct, written through info(); an
 * Answers table for the plain queries; and separate members for the picture paths and the call-in
 * and H.323 flags, which have setters of their own. The overrides are the side the program calls,
 * while the lower-case methods let a test prepare and inspect the same object. Those defined
 * inline here touch the members directly and bypass the recorder, so they add nothing to the call
 * log. The user id is fixed at construction, with no setter.
 */
#pragma once

#include <cstdint>

#include "business/IQorUser.h"
#include "sim/Recorder.h"
#include "sim/Answers.h"

namespace sim {

// One participant of the running meeting, by user id; its calls are logged
// as made on "user <id>". A test sets what the participant is through
// info(); the audio and video records are always there.
class SimUser final : public IQorUser {
public:
    // Everything the participant answers.
    struct Info {
        QorString screenName;
        // The three status records have no initializer here, so their starting contents are
        // whatever their own types give them. A test that depends on one of their fields should
        // set it.
        QorAudioStatus_s audioStatus;
        QorVideoStatus_s videoStatus;
        QorShareStatus_s shareStatus;
        bool hidden { false };
        bool viewOnlyAttendee { false };
        bool tempTalkAllowed { false };
        // Independent of coHost: setting one flag does not clear the other, so a test that moves
        // the host role has to update both, and on both participants.
        bool host { false };
        bool coHost { false };
        int32_t silentModeState { 0 };
        bool handRaised { false };
        bool inBreakoutRoom { false };
        bool ccEditor { false };
        QorString identifier;
        bool kubiDevice { false };
        bool cameraControlFlag { false };
        bool sharingComputerAudio { false };
        uint32_t raiseHandOrder { 0 };
        bool moderator { false };
        bool coHostSupported { false };
        // Starts as true, as attentive does, while the other flags here start as false. A test of
        // the refused case has to clear it.
        bool fileTransferSupported { true };
        bool ccSupported { false };
        // Stored apart from the user id given to the constructor; changing it leaves userId() as
        // it was.
        uint32_t participantId { 0 };
        bool attentive { true };
        // Breakout rooms: the user's GUID, client capability bits and the
        // flags of its last update.
        QorString guid;
        uint32_t clientCapabilities { 0 };
        uint32_t updateFlags { 0 };
        int32_t feedback { 0 };
        bool boCoHost { false };
    };

    SimUser(CallLog& log, uint32_t userId);

    uint32_t GetUserId() override;
    const QorAudioStatus_s* GetAudioStatus() override;
    const QorVideoStatus_s* GetVideoStatus() override;
    const QorShareStatus_s* GetShareStatus() override;
    const QorString& GetScreenName() override;
    const QorString& GetBigPicturePath() override;
    const QorString& GetPicturePath() override;
    bool IsPictureDownloaded() override;
    bool IsHiddenUser() override;
    bool IsPureCallInUser() override;
    bool IsH323User() override;
    bool IsViewOnlyAttendee() override;
    bool IsTempTalkAllowed() override;
    bool IsHost() override;
    bool IsCoHost() override;
    int32_t GetSilentModeState() override;
    bool IsHandRaised() override;
    bool IsInBreakoutRoom() override;
    bool IsCCEditor() override;
    uint32_t GetCapabilities() override;
    bool IsGuest() override;
    bool IsHostOrCoHost() override;
    uint32_t GetAttendeeId() override;
    bool CanVideoBeStoppedByHost() override;
    bool CanVideoBeStartedByHost() override;
    bool IsSupportAutoShare() override;
    bool IsSupportAutoReboot() override;

    // What the plain queries answer.
    Answers& answers() { return m_answers; }
    const QorString& GetUserIdentifier() override;
    bool IsKubiDevice() override;
    bool IsCameraControlFlagSet() override;
    bool IsSharingComputerAudio() override;
    uint32_t GetRaiseHandOrder() override;
    bool IsModerator() override;
    uint32_t GetClientCapabilities() override;
    QorString GetUserGUID() override;
    uint32_t GetUpdateFlags() override;
    bool IsCoHostSupported() override;
    bool IsCCSupported() override;
    uint32_t GetParticipantId() override;
    bool IsAttentive() override;
    int32_t GetFeedback() override;
    bool IsBOCoHost() override;
    bool IsFileTransferSupported() override;
    uint32_t GetVideoOrderLevel() override;
    int32_t GetUserType() override;
    bool IsRecordingAllowed() override;
    bool CanRecord() override;
    bool IsRecording() override;
    const QorString& GetVelaId() override;
    bool IsSilentModeEnabled() override;
    QorString GetJID() override;

    uint32_t userId() const { return m_userId; }
    // Hands out the live struct, not a copy: a write changes the stored state at once and notifies
    // nobody. The reference must not outlive the participant.
    Info& info() { return m_info; }
    // Setting a picture path marks the picture downloaded when it is not empty.
    void setPicturePaths(const QorString& picturePath, const QorString& bigPicturePath);
    // Changes the flag alone and leaves the paths as they are. To have a path whose picture is not
    // yet downloaded, call this with false after setPicturePaths, which would otherwise set the
    // flag again.
    void setPictureDownloaded(bool downloaded) { m_pictureDownloaded = downloaded; }
    void setPureCallInUser(bool pureCallIn) { m_pureCallIn = pureCallIn; }
    void setH323User(bool h323) { m_h323 = h323; }
    bool isPureCallInUser() const { return m_pureCallIn; }

private:
    Recorder m_recorder;
    Answers m_answers;
    // Has no default value, so the constructor must set it. It is initialized after m_recorder and
    // m_answers, so their initializers must use the constructor's argument and not this member.
    uint32_t m_userId;
    Info m_info;
    QorString m_picturePath;
    QorString m_bigPicturePath;
    bool m_pictureDownloaded { false };
    bool m_pureCallIn { false };
    bool m_h323 { false };
};

} // namespace sim
