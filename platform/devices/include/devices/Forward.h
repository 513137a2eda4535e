#pragma once

#include <memory>

// Every class of the devices stand-in, declared once, for headers that only
// pass pointers and references.
namespace devices {

// HID devices
struct HIDUsagePair;
struct HIDDeviceDescription;
struct HIDReportDescriptorSummary;
class HIDConnection;
class HIDBackend;
class HIDDevice;
class HIDManager;

// Audio devices
struct AudioStreamState;
struct AudioDeviceInfo;
class AudioBackend;
class AudioDevices;

// Power
class PowerHold;
class PowerBackend;
class PowerAssertion;
class PowerNotices;

// Network
struct NetworkAddressChange;
class NetworkWatch;
class NetworkBackend;
class NetworkMonitor;
class Reachability;

// Displays and windows
struct DisplayDescription;
struct WindowDescription;
class DisplayBackend;
class DisplayServices;

using HIDDeviceRef = std::shared_ptr<HIDDevice>;
using HIDManagerRef = std::shared_ptr<HIDManager>;

} // namespace devices
