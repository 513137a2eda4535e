/*
 * Holds one participant's identity, roles and media state as plain values: the setters store what
 * they are given, check nothing and notify nobody. The video and audio states are small value
 * objects inside the record, reached by reference, so a caller fills them in place instead of
 * setting them as a whole. The constructor is protected, so a record is obtained through create()
 * as a shared pointer, while a subclass can still build on it. A view that keeps a record sees
 * later changes only if someone writes to that same record.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "ui/Forward.h"
#include "ui/Image.h"

// A participant as the list views show it: who the user is, the user's roles
// and the state of the user's video and audio. Filled by the meeting's query
// helper from the business layer; a snapshot, not a live view.
class VPUserListVideoUserInfo : public base::Object {
public:
    // The user's video: a video source exists, video is sent.
    class VideoStatus {
    public:
        bool isSource() const { return m_isSource; }
        void setIsSource(bool source) { m_isSource = source; }
        bool isSending() const { return m_isSending; }
        void setIsSending(bool sending) { m_isSending = sending; }

    private:
        // The two flags are independent: setIsSending(true) leaves isSource() as it was, so
        // whoever fills the record has to set both.
        bool m_isSource { false };
        bool m_isSending { false };
    };

    // The user's audio: how the user joined audio (0 computer, 1 telephone,
    // 2 none), muted, talking now.
    class AudioStatus {
    public:
        int32_t type() const { return m_type; }
        void setType(int32_t type) { m_type = type; }
        bool isMuted() const { return m_isMuted; }
        void setIsMuted(bool muted) { m_isMuted = muted; }
        bool isTalking() const { return m_isTalking; }
        void setIsTalking(bool talking) { m_isTalking = talking; }

    private:
        // Starts at 2, so a record whose audio was never filled reads as "no audio joined"; 0
        // would read as joined by computer.
        int32_t m_type { 2 };
        bool m_isMuted { false };
        bool m_isTalking { false };
    };

    static std::shared_ptr<VPUserListVideoUserInfo> create();

    uint32_t userID() const { return m_userID; }
    void setUserID(uint32_t userID) { m_userID = userID; }
    uint32_t attendeeID() const { return m_attendeeID; }
    void setAttendeeID(uint32_t attendeeID) { m_attendeeID = attendeeID; }
    // nullopt says that the user has no JID, which a reader can tell apart from a JID that is an
    // empty string.
    const std::optional<std::string>& JID() const { return m_JID; }
    void setJID(std::optional<std::string> jid) { m_JID = std::move(jid); }
    const std::string& userName() const { return m_userName; }
    void setUserName(std::string name) { m_userName = std::move(name); }
    const ui::ImageRef& avatar() const { return m_avatar; }
    void setAvatar(ui::ImageRef avatar) { m_avatar = std::move(avatar); }

    // The role flags do not exclude each other here: making a user host does not clear co-host.
    bool isHost() const { return m_isHost; }
    void setIsHost(bool host) { m_isHost = host; }
    bool isCoHost() const { return m_isCoHost; }
    void setIsCoHost(bool coHost) { m_isCoHost = coHost; }
    bool canRecord() const { return m_canRecord; }
    void setCanRecord(bool canRecord) { m_canRecord = canRecord; }
    bool isRecording() const { return m_isRecording; }
    void setIsRecording(bool recording) { m_isRecording = recording; }
    bool isPureCallInUser() const { return m_isPureCallInUser; }
    void setIsPureCallInUser(bool pureCallIn) { m_isPureCallInUser = pureCallIn; }
    bool isH323User() const { return m_isH323User; }
    void setIsH323User(bool h323) { m_isH323User = h323; }
    // A person, not a user the meeting makes up.
    bool isTrueUser() const { return m_isTrueUser; }
    void setIsTrueUser(bool trueUser) { m_isTrueUser = trueUser; }
    bool isRaiseHand() const { return m_isRaiseHand; }
    void setIsRaiseHand(bool raised) { m_isRaiseHand = raised; }
    bool isInBOMeeting() const { return m_isInBOMeeting; }
    void setIsInBOMeeting(bool inBreakout) { m_isInBOMeeting = inBreakout; }

    // Refers to the object inside this record, so videoStatus().setIsSending(true) changes the
    // record itself. Bind the result to a reference, since a copy would take the change and leave
    // the record alone; the reference ends with the record.
    VideoStatus& videoStatus() { return m_videoStatus; }
    const VideoStatus& videoStatus() const { return m_videoStatus; }
    AudioStatus& audioStatus() { return m_audioStatus; }
    const AudioStatus& audioStatus() const { return m_audioStatus; }

protected:
    VPUserListVideoUserInfo() = default;

private:
    uint32_t m_userID { 0 };
    uint32_t m_attendeeID { 0 };
    std::optional<std::string> m_JID;
    std::string m_userName;
    ui::ImageRef m_avatar;
    bool m_isHost { false };
    bool m_isCoHost { false };
    bool m_canRecord { false };
    bool m_isRecording { false };
    bool m_isPureCallInUser { false };
    bool m_isH323User { false };
    // False until set, so a freshly created record does not count as a person.
    bool m_isTrueUser { false };
    bool m_isRaiseHand { false };
    bool m_isInBOMeeting { false };
    VideoStatus m_videoStatus;
    AudioStatus m_audioStatus;
};
