/*
 * Declares a table of share notifications that a receiver overrides one by one. Each event has a
 * fixed place in the virtual table, and the caller reaches it through that place, so the order of
 * declarations is part of the contract and the trailing numbers record it. Handlers return
 * nothing, so a receiver has no way to report failure to the caller.
 */
#pragma once

#include <cstdint>

// What the business layer tells the in-meeting module about shares: the
// setting type, the local share, received share sources, remote control and
// computer sound. Implemented by the module and registered with the share
// interface; the layer calls it on the main thread, by position. Flags arrive
// as integers. Every operation's body does nothing, so an implementation
// answers only what it handles.
class IQorShareEventSink {
public:
    // Takes two entries under the Itanium C++ ABI, the complete and the deleting destructor, which
    // is why the first event is number 2. Removing it would move every event up by two.
    virtual ~IQorShareEventSink() = default;                                              // 0, 1
    virtual void OnShareSettingTypeChanged(int32_t newType) { (void)newType; }            // 2
    virtual void OnActiveShareSourceChanged(int32_t sourceId) { (void)sourceId; }         // 3
    // The id is signed here, while IQorUser::GetUserId is unsigned: 0x80000001 arrives as
    // -2147483647 and converts back to the same value as uint32_t.
    virtual void OnShareSourceContentSizeChanged(int32_t userId) { (void)userId; }        // 4
    virtual void OnShareSourceSendStatusChanged(int32_t userId) { (void)userId; }         // 5
    virtual void OnShareSourceContentTypeChanged(int32_t sourceId, int32_t contentType)   // 6
    {
        (void)sourceId, (void)contentType;
    }
    // An override must keep int32_t for the flag. With bool it would be a new virtual function in
    // a later entry, and this empty body would still run; the override keyword makes the compiler
    // reject that.
    virtual void OnShareSourceRemoteControlSupportPropertyChanged(int32_t sourceId, int32_t supported) // 7
    {
        (void)sourceId, (void)supported;
    }
    virtual void OnShareSourceAnnotationSupportPropertyChanged(int32_t sourceId, int32_t supported) // 8
    {
        (void)sourceId, (void)supported;
    }
    virtual void OnShareSourceAudioSharingPropertyChanged(int32_t sourceId, int32_t enabled) // 9
    {
        (void)sourceId, (void)enabled;
    }
    virtual void OnShareSourceVideoSharingPropertyChanged(int32_t sourceId, int32_t enabled) // 10
    {
        (void)sourceId, (void)enabled;
    }
    virtual void OnStartSendShare() { }                                                   // 11
    virtual void OnStopSendShare() { }                                                    // 12
    virtual void OnShareCapturerStatusChanged(int32_t message, int32_t reason, int32_t data) // 13
    {
        (void)message, (void)reason, (void)data;
    }
    // The old window comes first; both are plain integers, so the compiler cannot notice a swap.
    virtual void OnShareCaptureWindowChanged(int32_t oldWindowId, int32_t newWindowId)    // 14
    {
        (void)oldWindowId, (void)newWindowId;
    }
    virtual void OnCableShareDeviceTrustChanged(int32_t trusted) { (void)trusted; }       // 15
    // An event the module ignores.
    virtual void OnShareEventUnused() { }                                                 // 16
    virtual void OnNewShareSourceStarted(int32_t userId) { (void)userId; }                // 17
    virtual void OnShareSourceStopped(int32_t userId) { (void)userId; }                   // 18
    virtual void OnShareSourceContentReceived(int32_t userId) { (void)userId; }           // 19
    virtual void OnRemoteControlRequestReceived(int32_t userId) { (void)userId; }         // 20
    virtual void OnRemoteControlPrivilegeChanged(int32_t sourceId, int32_t newControlId)  // 21
    {
        (void)sourceId, (void)newControlId;
    }
    // Has the same parameters as entry 21, so exchanging the two declarations would still compile
    // but deliver each event to the other's handler.
    virtual void OnRemoteControllingStatusChanged(int32_t sourceId, int32_t newControlId) // 22
    {
        (void)sourceId, (void)newControlId;
    }
    virtual void OnDeclineRemoteControlResponseReceived(int32_t sourceId) { (void)sourceId; } // 23
    virtual void OnGotRemoteControlPrivilege(int32_t sourceId) { (void)sourceId; }        // 24
    virtual void OnLostRemoteControlPrivilege(int32_t sourceId) { (void)sourceId; }       // 25
    virtual void OnEnterRemoteControllingStatus(int32_t sourceId) { (void)sourceId; }     // 26
    virtual void OnLeaveRemoteControllingStatus(int32_t sourceId) { (void)sourceId; }     // 27
    virtual void OnStartSendPureComputerAudio() { }                                       // 28
    virtual void OnStopSendPureComputerAudio() { }                                        // 29
    virtual void OnStartViewPureComputerAudio(int32_t userId) { (void)userId; }           // 30
    // The last entry: a new event belongs after it, as number 32, so that the existing numbers
    // stay valid.
    virtual void OnStopViewPureComputerAudio(int32_t userId) { (void)userId; }            // 31
};
