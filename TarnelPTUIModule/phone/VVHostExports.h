#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The headset device host's interface, exported from the module as plain C
// symbols: questions about known USB headsets and speakerphones, and a device
// host that drives one device at a time, passing the client's microphone
// mute and call state to the device's lights and reporting the device's
// buttons to a callback.

// The kinds of state sent to and read from a device; the payload is one byte.
enum VVState : int32_t {
    VVState_MicMute = 0,   // 1 muted, 0 not muted
    VVState_CallState = 1, // 0 an incoming call rings, 1 in a call, 2 no call
};

// 5 resets the device (only the Revolabs speakerphone acts on it).
enum VVCommand : int32_t {
    VVCommand_Reset = 5,
};

// What the device host calls back, on the run loop of the thread that set its target.
class IVVHostCallback {
public:
    // Action 0: the call was picked up on the device, 1: hung up; value is null.
    virtual void OnCallControl(int action, void* value) = 0;
    // State 0: the device muted (byte 1) or unmuted (byte 0) the microphone.
    virtual void OnStateChanged(VVState state, const void* value) = 0;
    virtual ~IVVHostCallback() = default;
};

class IVVHost {
public:
    // Opens the control of that plugin id (keeps the open one when it is the
    // same and still present); an empty or unknown id drops it.
    virtual void SetTargetPluginID(const char* pluginId) = 0;
    virtual void SendCommand(VVCommand command, void* value) = 0;
    virtual void SendState(VVState state, void* value) = 0;
    // True when the state was read into `out`.
    virtual bool GetCurState(VVState state, void* out) = 0;
    virtual bool StartSync() = 0;
    // Hosts are destroyed through DestroyVVHost; the destructor is virtual so
    // that a host standing in for the real one in tests is destroyed whole.
    virtual ~IVVHost() = default;
};

// What a device control reports to its owner.
class IHostDeviceSink {
public:
    virtual void OnMute() = 0;
    virtual void OnUnmute() = 0;
    virtual void OnCallPickup() = 0;
    virtual void OnCallHangup() = 0;
    virtual void OnDeviceRemoved() = 0;

protected:
    ~IHostDeviceSink() = default;
};

// One opened device.
class IDeviceHidControl {
public:
    virtual void SendCommand(VVCommand command, void* value) = 0;
    virtual void SendState(VVState state, void* value) = 0;
    virtual bool GetCurState(VVState state, void* out) = 0;
    virtual bool StartSync() = 0;
    virtual ~IDeviceHidControl() = default;
};

// The supported-device table: 16 records of 2048 bytes, each a NUL-terminated
// device name in its first 1024 bytes and a NUL-terminated plugin id in its last 1024.
inline constexpr int kVVHostSupportedDeviceRecords = 16;
inline constexpr int kVVHostSupportedDeviceRecordSize = 2048;
inline constexpr int kVVHostSupportedDeviceFieldSize = 1024;

// Visible to the other modules of the process.
extern "C" __attribute__((visibility("default"))) IVVHost* CreateVVHost(IVVHostCallback* callback);
extern "C" __attribute__((visibility("default"))) void DestroyVVHost(IVVHost* host);
extern "C" __attribute__((visibility("default"))) const void* VVHost_GetSupportHidDeviceList(const void** table, unsigned int* count);
extern "C" __attribute__((visibility("default"))) void VVHost_GetRecommendAecOption(const char* microphoneName, const char* speakerName,
                                                                     unsigned char* option);
extern "C" __attribute__((visibility("default"))) bool VVHost_NeedControlSpeakerVolume(const char* deviceName);
extern "C" __attribute__((visibility("default"))) bool VVHost_IsCaptureCardCamera(const char* cameraName);
extern "C" __attribute__((visibility("default"))) IDeviceHidControl* CreateDeviceHidControl(IHostDeviceSink* sink, const char* pluginId);
extern "C" __attribute__((visibility("default"))) void DestroyDeviceHidControl(IDeviceHidControl* control, const char* pluginId);
extern "C" __attribute__((visibility("default"))) IDeviceHidControl* CreateGeneralDeviceHidControl(IHostDeviceSink* sink, const char* pluginId);
extern "C" __attribute__((visibility("default"))) void DestroyGeneralDeviceHidControl(IDeviceHidControl* control);
extern "C" __attribute__((visibility("default"))) const char* RevolabsName;

namespace vvhost {

using HostMaker = std::function<IVVHost*(IVVHostCallback* callback)>;
// Puts a host of the test's in place of the device host CreateVVHost makes,
// and a supported-device table of the test's in place of the built-in one
// (names and plugin ids in table order); a null maker and an empty table
// restore the real ones. Reset with the platform state between tests.
void setDeviceHostForTesting(HostMaker maker, std::vector<std::pair<std::string, std::string>> supported);

} // namespace vvhost
