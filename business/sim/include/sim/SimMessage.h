/*
 * Plays a chat message behind the IVelaMessage interface. Most getters answer from a store keyed
 * by the getter itself, which setAnswer fills and read consults after logging the call. Operations
 * that report through out-parameters and a bool do not fit that scheme, so their values sit in
 * optional fields, where an empty one stands for failure.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "business/IVelaMessage.h"
#include <optional>
#include <utility>
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// A chat message; every getter answers what a test sets with setAnswer,
// and the setters write what their getters answer.
class SimMessage final : public IVelaMessage {
public:
    SimMessage(CallLog& log, std::string object);

    // Bypasses the recorder, so a test's preparation stays out of the call log.
    template <class M, class V>
    void setAnswer(M getter, V&& value) { m_answers.set(getter, std::forward<V>(value)); }
    Answers& answers() { return m_answers; }
    template <class M>
    auto& answer(M getter) { return m_answers.get(getter); }
    // What the out-parameter operations fill; an unset one answers NO.
    void setAudioLength(uint32_t length) { m_audioLength = length; }
    void setVideoLength(uint32_t length) { m_videoLength = length; }
    // Size and name are set together, so GetFileInfo never has one without the other.
    void setFileInfo(uint32_t size, const QorString& name) { m_fileInfo = { size, name }; }
    void setUploadProgress(ChatUploadProgress_s progress) { m_uploadProgress = progress; }

    const QorString& GetMessageID() override;
    const QorString& GetXMPPGuid() override;
    int32_t GetMessageType() override;
    int32_t GetMessageState() override;
    bool IsPending() override;
    bool IsSendingFailed() override;
    bool IsOffline() override;
    bool IsHistorySyncMessage() override;
    bool IsUnread() override;
    // Opposite in sense to its getter: SetRead(true) goes with IsUnread answering false.
    void SetRead(bool read) override;
    bool IsPlayed() override;
    void SetPlayed(bool played) override;
    const QorString& GetReceiverID() override;
    const QorString& GetSenderID() override;
    const QorString& GetSenderName() override;
    const QorString& GetSessionID() override;
    Qor::Time GetTimeStamp() override;
    uint64_t GetServerSideTime() override;
    uint64_t GetPrevMsgServerSideTime() override;
    int64_t GetEditTime() override;
    const QorString& GetBody() override;
    QorString GetGiphyID() override;
    // Returned by value, so the caller owns its list and may change it without touching the stored
    // answer.
    std::vector<QorString> GetAtList() override;
    bool IsAtEveryone() override;
    QorString GetLocalFilePath() override;
    QorString GetPicturePreviewPath() override;
    bool IsFileDownloaded() override;
    bool IsPreviewPicDownloaded() override;
    bool GetAudioLength(uint32_t& length) override;
    bool GetVideoLength(uint32_t& length) override;
    bool GetFileInfo(uint32_t& size, QorString& name) override;
    bool IsFileUploaded() override;
    bool GetUploadProgress(ChatUploadProgress_s& progress) override;
    void* GetExtension() override;
    bool IsE2EMessage() override;
    bool IsStickerMessage() override;
    bool IsSupportedMessage() override;
    bool IsNeedTriggerUpdate() override;
    int32_t GetFilterType() override;

private:
    template <auto Getter>
    auto& read()
    {
        m_recorder.log<Getter>();
        // Returned by reference because getters such as GetBody pass a const QorString& on to
        // their caller.
        return m_answers.get(Getter);
    }

    Recorder m_recorder;
    Answers m_answers;
    // Zero counts as set: after setAudioLength(0) the optional holds 0, which is different from
    // nullopt.
    std::optional<uint32_t> m_audioLength;
    std::optional<uint32_t> m_videoLength;
    std::optional<std::pair<uint32_t, QorString>> m_fileInfo;
    std::optional<ChatUploadProgress_s> m_uploadProgress;
};

} // namespace sim
