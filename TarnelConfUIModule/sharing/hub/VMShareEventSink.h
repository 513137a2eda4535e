#pragma once

#include "business/IQorShareEventSink.h"

// The sink the sharing hub registers with the share interface. It keeps no
// state: each event goes at once to the hub or to the remote-control manager,
// both looked up at the moment of the call, and reaches nothing when they do
// not exist. A flag passes on as its low byte.
class VMShareEventSink final : public IQorShareEventSink {
public:
    void OnShareSettingTypeChanged(int32_t newType) override;
    void OnShareSourceContentSizeChanged(int32_t userId) override;
    void OnShareSourceSendStatusChanged(int32_t userId) override;
    void OnShareSourceRemoteControlSupportPropertyChanged(int32_t sourceId, int32_t supported) override;
    void OnShareSourceAnnotationSupportPropertyChanged(int32_t sourceId, int32_t supported) override;
    void OnStartSendShare() override;
    void OnStopSendShare() override;
    void OnShareCapturerStatusChanged(int32_t message, int32_t reason, int32_t data) override;
    void OnShareCaptureWindowChanged(int32_t oldWindowId, int32_t newWindowId) override;
    void OnCableShareDeviceTrustChanged(int32_t trusted) override;
    void OnNewShareSourceStarted(int32_t userId) override;
    void OnShareSourceStopped(int32_t userId) override;
    void OnShareSourceContentReceived(int32_t userId) override;
    void OnRemoteControlRequestReceived(int32_t userId) override;
    void OnRemoteControlPrivilegeChanged(int32_t sourceId, int32_t newControlId) override;
    void OnRemoteControllingStatusChanged(int32_t sourceId, int32_t newControlId) override;
    void OnDeclineRemoteControlResponseReceived(int32_t sourceId) override;
    void OnGotRemoteControlPrivilege(int32_t sourceId) override;
    void OnLostRemoteControlPrivilege(int32_t sourceId) override;
    void OnEnterRemoteControllingStatus(int32_t sourceId) override;
    void OnLeaveRemoteControllingStatus(int32_t sourceId) override;
    void OnStartSendPureComputerAudio() override;
    void OnStopSendPureComputerAudio() override;
    void OnStartViewPureComputerAudio(int32_t userId) override;
    void OnStopViewPureComputerAudio(int32_t userId) override;
};
