#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace devices {

enum class HIDReportType { Input = 0, Output = 1, Feature = 2 };

// Usage pages and usages the callers look for.
inline constexpr uint32_t kHIDPageGenericDesktop = 0x01;
inline constexpr uint32_t kHIDPageLEDs = 0x08;
inline constexpr uint32_t kHIDPageTelephony = 0x0B;
inline constexpr uint32_t kHIDPageConsumer = 0x0C;
inline constexpr uint32_t kHIDUsageTelephonyPhone = 0x01;
inline constexpr uint32_t kHIDUsageTelephonyHeadset = 0x05;

// Device property keys, as matching dictionaries and getProperty use them.
inline constexpr const char* kHIDVendorIDKey = "VendorID";
inline constexpr const char* kHIDProductIDKey = "ProductID";
inline constexpr const char* kHIDVersionNumberKey = "VersionNumber";
inline constexpr const char* kHIDProductKey = "Product";
inline constexpr const char* kHIDManufacturerKey = "Manufacturer";
inline constexpr const char* kHIDSerialNumberKey = "SerialNumber";
inline constexpr const char* kHIDTransportKey = "Transport";
inline constexpr const char* kHIDPrimaryUsagePageKey = "PrimaryUsagePage";
inline constexpr const char* kHIDPrimaryUsageKey = "PrimaryUsage";
inline constexpr const char* kHIDDeviceUsagePairsKey = "DeviceUsagePairs";
inline constexpr const char* kHIDDeviceUsagePageKey = "DeviceUsagePage";
inline constexpr const char* kHIDDeviceUsageKey = "DeviceUsage";
inline constexpr const char* kHIDReportDescriptorKey = "ReportDescriptor";
inline constexpr const char* kHIDMaxInputReportSizeKey = "MaxInputReportSize";

struct HIDUsagePair {
    uint32_t usagePage { 0 };
    uint32_t usage { 0 };
    bool operator==(const HIDUsagePair&) const = default;
};

// What the system knows of one HID device before it is opened. `path` is the
// backend's handle for it (the device node on Linux) and names it uniquely.
struct HIDDeviceDescription {
    std::string path;
    uint32_t vendorID { 0 };
    uint32_t productID { 0 };
    uint32_t versionNumber { 0 };
    std::string product;
    std::string manufacturer;
    std::string serialNumber;
    std::string transport;
    // The application collections of the report description, the first one
    // being the primary usage.
    std::vector<HIDUsagePair> usagePairs;
    std::vector<uint8_t> reportDescriptor;
    // Reports start with their report id byte.
    bool usesReportIDs { false };
    uint32_t maxInputReportSize { 0 };
};

} // namespace devices
