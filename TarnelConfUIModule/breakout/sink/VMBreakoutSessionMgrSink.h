#pragma once

#include "business/IQorBOEventSink.h"

// The breakout interface's event sink: forwards every event unchanged to the
// UI manager's breakout manager, looked up anew each time (nothing without
// one). Holds no data.
class VMBreakoutSessionMgrSink final : public IQorBOEventSink {
public:
    VMBreakoutSessionMgrSink() = default;
    ~VMBreakoutSessionMgrSink() = default;

    void OnBOUserListUpdated(std::vector<tagQorBOUserUpdateInfo>& rooms) override;
    void OnMasterConfUserListUpdated(const std::vector<QorString>& added, const std::vector<QorString>& removed,
                                     const std::vector<QorString>& updated) override;
    void OnMasterConfHostChanged(const QorString& unused, bool isHost) override;
    void OnBOControlStatusChanged(int32_t status) override;
    void OnBOControllerJoinedThisBO() override;
    void OnBOControllerLeftThisBO() override;
    void OnIgnoredEventA() override { }
    void OnBOStoppingTick(int32_t secondsLeft) override;
    void OnHelpRequestReceived(const QorString& guid) override;
    void OnBOStartRequestReceived(IQorBOObject* room) override;
    void OnBOStopRequestReceived(int32_t seconds) override;
    void OnHelpRequestHandleResultReceived(int32_t result) override;
    void OnIgnoredEventB() override { }
    void OnNewBroadcastMessageReceived(const QorString& text, uint32_t senderId) override;
    void OnBOSwitchRequestReceived(IQorBOObject* room) override;
};
