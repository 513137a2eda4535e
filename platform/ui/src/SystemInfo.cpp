/*
 * Holds one process-wide record of the operating system version and of accessibility and
 * permission settings, which callers can both read and set. Accessors go through one mutex and
 * return copies, so a reader keeps no reference into the guarded state. The version type converts
 * to and from dotted text, and the framework version number is derived from the stored version
 * through a table.
 */
#include "ui/SystemInfo.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "base/Singleton.h"

namespace ui {

namespace {

// Reads or writes one member under the lock.
template <class T>
T read(std::mutex& mutex, const T& member)
{
    std::lock_guard lock(mutex);
    return member;
}

template <class T>
void write(std::mutex& mutex, T& member, T value)
{
    std::lock_guard lock(mutex);
    member = value;
}

} // namespace

std::optional<OperatingSystemVersion> OperatingSystemVersion::parse(std::string_view text)
{
    int64_t parts[3] = { 0, 0, 0 };
    size_t count = 0;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (count < 3 && at < end) {
        auto [next, error] = std::from_chars(at, end, parts[count]);
        // "10.15.7" gives 10, 15, 7, and "12beta" gives 12, 0, 0 as the scan stops at a character
        // that is not a dot. Text whose first part is missing, negative or too large for int64_t
        // gives no version.
        if (error != std::errc() || parts[count] < 0)
            break;
        ++count;
        if (next == end || *next != '.')
            break;
        at = next + 1;
    }
    if (count == 0)
        return std::nullopt;
    // A rejected negative part has already been stored: for "10.-3" the -3 is cleared here and the
    // result is 10.0.0.
    if (count < 3)
        std::fill(parts + count, parts + 3, 0);
    return OperatingSystemVersion { parts[0], parts[1], parts[2] };
}

std::string OperatingSystemVersion::toString() const
{
    // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) on "." + std::string at -O2.
    std::string text = std::to_string(majorVersion);
    text.append(".").append(std::to_string(minorVersion));
    // A zero patch is left out: 11.0.0 prints as 11.0, and 10.15.7 in full.
    if (patchVersion != 0)
        text.append(".").append(std::to_string(patchVersion));
    return text;
}

SystemInfo* SystemInfo::shared()
{
    static base::Singleton<SystemInfo> instance([] { return std::make_shared<SystemInfo>(); });
    return instance.get();
}

OperatingSystemVersion SystemInfo::operatingSystemVersion() const { return read(m_mutex, m_version); }
void SystemInfo::setOperatingSystemVersion(OperatingSystemVersion version) { write(m_mutex, m_version, version); }

bool SystemInfo::isOperatingSystemAtLeastVersion(OperatingSystemVersion version) const
{
    return operatingSystemVersion() >= version;
}

std::optional<std::string> SystemInfo::productVersion() const
{
    // One lock covers the flag and the version so both come from the same moment. Calling
    // operatingSystemVersion() here would lock the same std::mutex twice.
    std::lock_guard lock(m_mutex);
    return m_productVersionAvailable ? std::optional(m_version.toString()) : std::nullopt;
}

void SystemInfo::setProductVersionAvailable(bool available) { write(m_mutex, m_productVersionAvailable, available); }

bool SystemInfo::isFullKeyboardAccessEnabled() const { return read(m_mutex, m_fullKeyboardAccess); }
void SystemInfo::setFullKeyboardAccessEnabled(bool enabled) { write(m_mutex, m_fullKeyboardAccess, enabled); }
bool SystemInfo::isScreenReaderEnabled() const { return read(m_mutex, m_screenReader); }
void SystemInfo::setScreenReaderEnabled(bool enabled) { write(m_mutex, m_screenReader, enabled); }
bool SystemInfo::isScreenRecordingPermitted() const { return read(m_mutex, m_screenRecording); }
void SystemInfo::setScreenRecordingPermitted(bool permitted) { write(m_mutex, m_screenRecording, permitted); }
bool SystemInfo::shouldReduceMotion() const { return read(m_mutex, m_reduceMotion); }
void SystemInfo::setReduceMotion(bool reduce) { write(m_mutex, m_reduceMotion, reduce); }

bool SystemInfo::isTouchBarAvailable() const { return read(m_mutex, m_touchBarAvailable); }
void SystemInfo::setTouchBarAvailable(bool available) { write(m_mutex, m_touchBarAvailable, available); }


double SystemInfo::appKitVersionNumber() const
{
    // The framework's number for each minor version of the 10 series.
    static constexpr double kByMinor[] = { 0, 0, 0, 0, 0, 0, 0, 1138, 1187, 1265, 1343, 1404, 1504, 1561, 1671, 1894 };
    constexpr int64_t kKnownMinors = static_cast<int64_t>(std::size(kByMinor));
    const OperatingSystemVersion version = operatingSystemVersion();
    // 10.14 looks up 1671, while 10.16 and 11.0 lie past the table and give 2022. Together with
    // the next test this keeps the index within the table.
    if (version.majorVersion > 10 || (version.majorVersion == 10 && version.minorVersion >= kKnownMinors))
        return 2022;
    if (version.majorVersion < 10 || version.minorVersion < 0)
        return 0;
    return kByMinor[version.minorVersion];
}

} // namespace ui
