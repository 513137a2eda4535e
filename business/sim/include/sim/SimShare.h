#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "business/IQorShareAPI.h"
#include "business/IQorShareEventSink.h"
#include "sim/Recorder.h"
#include "sim/Answers.h"
#include "sim/ScriptedRecord.h"
#include "sim/SimShareSource.h"
#include "ui/Event.h"

namespace sim {

// Screen sharing in the running meeting. A test sets its state: the local
// share status, the setting type, the last error, the received share sources
// in their order, whether a start or a capture target is refused, and the
// computer-sound flags; every other query answers what is set for it. Every
// call is recorded. The module's sink is kept, so that a test or a scenario
// raises any share event on it (SimBusinessLayer::raise).
class SimShare final : public IQorShareAPI {
public:
    explicit SimShare(CallLog& log);
    ~SimShare();

    int SetEventSink(IQorShareEventSink* sink) override;
    int SetShareSettingType(int32_t type) override;
    int SetRetinaShare(bool retina) override;
    bool retinaShare() const { return m_retinaShare; }
    int32_t GetShareSettingType() override;
    int32_t GetShareStatus() override;
    bool IsSenderSupportAnnotation(uint32_t sourceId) override;
    int32_t GetLastError() override;
    int32_t StartShare(int32_t reserved) override;
    int StopShare() override;
    int32_t SetCaptureTarget(int64_t sharingType, int64_t targetId, bool restartAnnotation) override;
    uint32_t GetSharingUserId() override;
    int32_t GetCaptureFilterGate() override;
    bool IsSingleShareDisplay() override;
    const ShareRemoteControlStatus_s* GetMyShareRemoteControlStatus() override;
    uint32_t GetShareContentSize(uint32_t sourceId) override;
    int32_t IsReceivingShare() override;
    IQorShareSource* GetShareSourceAt(int32_t index) override;
    IQorShareSource* GetShareSourceByUserId(int32_t userId) override;
    int FilterWindowFromCapture(uint32_t windowNumber, bool filter) override;
    int PrepareDirectShare(int32_t value) override;
    int SetAutoShareController(uint32_t userId) override;
    int SetRenderViewFocus(void* renderView, bool focused) override;
    int Subscribe(void* renderView, uint32_t sourceId, int32_t on) override;
    int32_t IsSourceOneSubscription() override;
    int SetFrameRateLevel(void* renderView, uint8_t level) override;
    int DestroyRender(void* renderView) override;
    int SetViewSize(void* renderView, int32_t x, int32_t y, int32_t width, int32_t height, int32_t flags) override;
    int ExcludeOwnWindowsFromCapture(bool exclude) override;
    int SetVisibleContent(void* renderView, int32_t x, int32_t y, int32_t width, int32_t height, int32_t flags) override;
    int SetViewMode(void* renderView, int32_t mode1, int32_t mode2) override;
    int NotifyRemoteControlEnded(void* renderView) override;
    int NotifyRemoteControlStarted(void* renderView) override;
    int EnableVideoShare(bool videoShare, bool audioShare) override;
    int PauseShare() override;
    int ResumeShare() override;
    bool IsVideoShareEnabled() override;
    int StartPureComputerAudioShare() override;
    int StopPureComputerAudioShare() override;
    int RequestStopPureComputerAudioShare(uint32_t userId) override;
    bool IsComputerAudioShareEnabled() override;
    int SendRemoteControlInput(void* renderView, int32_t kind, void* event, int32_t reserved) override;
    bool IsSharePaused(uint8_t* paused) override;
    bool IsControlRequestAccepted(uint32_t sourceId) override;
    int SetAutoAcceptRemoteControl(bool accept) override;
    bool IsAutoAcceptRemoteControl() override;
    int ConfigureRenderForRemoteControl(void* renderView, int32_t mode) override;
    int EndRemoteControlInput(void* renderView) override;
    int32_t IsSomeoneControllingMyShare() override;
    bool IsRemoteController(uint32_t userId) override;
    int RequestRemoteControl(uint32_t sourceId) override;
    int DeclineRemoteControlRequest(uint32_t userId) override;
    int AssignRemoteControlPrivilege(uint32_t sourceId, uint32_t userId, bool allow) override;
    int GrabRemoteControl(uint32_t sourceId, uint32_t userId, int32_t grab) override;
    bool HasRemoteControlPrivilege(uint32_t sourceId, uint32_t userId) override;
    bool IsSomeoneControlling(uint32_t sourceId) override;
    bool IsUserControlling(uint32_t sourceId, uint32_t userId) override;
    bool IsSendingComputerAudio() override;
    bool IsReceivingComputerAudio() override;
    uint32_t GetPureComputerAudioSharingUserId() override;
    bool IsAttendeeAnnotateLocked() override;
    void SetAttendeeAnnotateLocked(bool locked) override;

    // What the plain queries answer.
    Answers& answers() { return m_answers; }

    // Statistics of the share: answers 0 (not filled) until a test scripts them.
    int32_t GetStatisticInfo(void* record, uint32_t size) override;
    void GetUserStreamInfo(uint32_t userId, void* record, void* second) override;
    void setStatisticRecord(std::vector<uint8_t> bytes, int32_t result = 1) { m_statistics = { std::move(bytes), result }; }
    void setUserStreamRecord(uint32_t userId, std::vector<uint8_t> bytes) { m_userStreams.set(userId, std::move(bytes)); }

    void setShareStatus(int32_t status) { m_shareStatus = status; }
    void setShareSettingType(int32_t type) { m_settingType = type; }
    void setLastError(int32_t error) { m_lastError = error; }
    // StartShare answers 0 (and the status stays) while refused; otherwise it
    // answers 1 and the status becomes 1 (starting).
    void setStartRefused(bool refused) { m_startRefused = refused; }
    // SetCaptureTarget answers 0 while refused.
    void setCaptureTargetRefused(bool refused) { m_captureTargetRefused = refused; }
    void setSendingComputerAudio(bool sending) { m_sendingComputerAudio = sending; }
    void setReceivingComputerAudio(bool receiving) { m_receivingComputerAudio = receiving; }

    // A user starts or stops sharing (a source without being received: the
    // local user's own share, for one).
    void setSharing(int32_t userId, bool sharing);
    // A share this client receives, appended to the received sources (in the
    // order GetShareSourceAt hands them out); removing one also drops its source.
    SimShareSource& addReceivedSource(uint32_t userId);
    void removeReceivedSource(uint32_t userId);
    const std::vector<uint32_t>& receivedSources() const { return m_received; }
    // What GetShareContentSize answers for a source: width in the low 16
    // bits, height in the high 16 bits (0 until set: no size known).
    void setContentSize(uint32_t sourceId, uint32_t packedSize) { m_contentSizes[sourceId] = packedSize; }
    void setContentSize(uint32_t sourceId, uint16_t width, uint16_t height)
    {
        setContentSize(sourceId, static_cast<uint32_t>(width) | (static_cast<uint32_t>(height) << 16));
    }
    // The share of a sharing user; null when the user shares nothing.
    SimShareSource* source(int32_t userId);
    // The sink the module registered; null when none.
    IQorShareEventSink* eventSink() const { return m_eventSink; }

    // The service answers a start of the user's own share a moment later
    // (SimPTApp::kReportDelay, on the main run loop): the status becomes
    // sending (2) and the sink hears OnStartSendShare; a stop of a started
    // share answers with OnStopSendShare. Off (the default), nothing answers.
    void setAnswersSending(bool answers) { m_answersSending = answers; }
    // A participant starts sharing their screen: a received source whose
    // content has arrived (content state 1, receiving), of the content size
    // set for it or else SimShareFrame::kDefaultContentSize. The sink hears of
    // the new source at once and of its first content a moment later. False
    // (and nothing changes) without a sink or when the user shares already.
    bool participantStartsSharing(uint32_t userId);
    // The participant's share stops: its source goes, then the sink hears
    // of it. False (and nothing changes) without a sink or such a share.
    bool participantStopsSharing(uint32_t userId);
    // Whose name a received share shows (none: "Shared screen").
    using NameOfUser = std::function<std::string(uint32_t userId)>;
    void setNameOfUser(NameOfUser nameOfUser) { m_nameOfUser = std::move(nameOfUser); }
    // The source a render view is subscribed to (0 for none).
    uint32_t subscribedSource(const void* renderView) const;
    // The view mode that fits a share into its view; a view in another mode
    // shows the share at its own size, a view never told fits it.
    static constexpr int32_t kFitViewMode = 2;
    bool fitsShare(const void* renderView) const;

    // Remote-control input goes to the sharer only from a render view in
    // remote-control mode: one configured to control (2) or told that remote
    // control on it started, until it is configured to view (0), told that
    // remote control ended or its input ended. Input from any other view,
    // or without an event, is refused (-1) and dropped.
    bool isRemoteControlView(void* renderView) const { return m_remoteControlViews.count(renderView) != 0; }
    // Copies of the events that went to the sharer, in order.
    const std::vector<ui::EventRef>& deliveredRemoteControlInput() const { return m_deliveredInput; }
    void clearDeliveredRemoteControlInput() { m_deliveredInput.clear(); }

private:
    // Calls the sink SimPTApp::kReportDelay seconds later, while this share
    // and a sink are there.
    void reportLater(std::function<void(IQorShareEventSink&)> report);
    // Draws the subscribed source's share into the view, or takes it out.
    void repaint(void* renderView);

    Recorder m_recorder;
    Answers m_answers;
    ScriptedRecord m_statistics;
    ScriptedUserRecords m_userStreams;
    IQorShareEventSink* m_eventSink { nullptr };
    int32_t m_shareStatus { 0 };
    bool m_paused { false };
    ShareRemoteControlStatus_s m_myRemoteControlStatus;
    int32_t m_settingType { 0 };
    int32_t m_lastError { 0 };
    bool m_startRefused { false };
    bool m_captureTargetRefused { false };
    bool m_sendingComputerAudio { false };
    bool m_receivingComputerAudio { false };
    std::map<int32_t, std::unique_ptr<SimShareSource>> m_sources;
    std::vector<uint32_t> m_received;
    std::map<uint32_t, uint32_t> m_contentSizes;
    std::set<void*> m_remoteControlViews;
    std::vector<ui::EventRef> m_deliveredInput;
    bool m_answersSending { false };
    bool m_attendeeAnnotateLocked { false };
    NameOfUser m_nameOfUser;
    std::map<const void*, uint32_t> m_subscriptions;
    std::map<const void*, int32_t> m_viewModes;
    std::shared_ptr<bool> m_liveness { std::make_shared<bool>(true) };
    bool m_retinaShare { false };
};

} // namespace sim
