#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The headset device host's interface: it opens the vendor driver of a
// supported USB headset or speakerphone given its plugin id, passes the
// client's mute and call state to the device's lights, and reports the
// device's buttons to a callback.
//
// Not built yet: no device host exists, so CreateVVHost answers null (unless
// a test put a host in place), the supported-device table is empty, and the
// echo-cancellation recommendation writes nothing (the option keeps the
// caller's value).

// The kinds of state sent to and read from a device; the payload is one byte.
enum VVState : int32_t {
    VVState_MicMute = 0,   // 1 muted, 0 not muted
    VVState_CallState = 1, // 0 an incoming call rings, 1 in a call, 2 no call
};

// What the device host calls back, on the run loop of the thread that set its target.
class IVVHostCallback {
public:
    // 0 the call button was picked up, 1 hung up.
    virtual void OnCallControl(int32_t action) = 0;
    // Kind 0: the device's microphone mute state changed; the value is one byte.
    virtual void OnStateChanged(VVState kind, void* value) = 0;
    virtual ~IVVHostCallback() = default;
};

class IVVHost {
public:
    // Opens the driver of that plugin id (keeps the open one when it is the
    // same and still present); an empty or unknown id closes it.
    virtual void SetTargetPluginID(const char* pluginId) = 0;
    virtual void SendState(VVState kind, const void* payload) = 0;
    // True when the state was read into `payload`.
    virtual bool GetCurState(VVState kind, void* payload) = 0;
    virtual void StartSync() = 0;
    virtual ~IVVHost() = default;
};

// The supported-device table: 16 records of 2048 bytes, each a NUL-terminated
// device name in its first 1024 bytes and a NUL-terminated plugin id in its last 1024.
inline constexpr int kVVHostSupportedDeviceRecords = 16;
inline constexpr int kVVHostSupportedDeviceRecordSize = 2048;
inline constexpr int kVVHostSupportedDeviceFieldSize = 1024;

extern "C" IVVHost* CreateVVHost(IVVHostCallback* callback);
extern "C" void DestroyVVHost(IVVHost* host);
extern "C" void VVHost_GetSupportHidDeviceList(const char** table, int* count);
extern "C" void VVHost_GetRecommendAecOption(const char* microphoneName, const char* speakerName,
                                             unsigned char* option);

namespace vvhost {

using HostMaker = std::function<IVVHost*(IVVHostCallback* callback)>;
// The one injection point while no device host is built: the host CreateVVHost
// makes and the supported devices (name, plugin id) in table order. Reset
// with the platform state between tests.
void setDeviceHostForTesting(HostMaker maker, std::vector<std::pair<std::string, std::string>> supported);

} // namespace vvhost
