/*
 * Answers questions about known USB audio devices by name, and creates and destroys the device
 * host and the per-device controls behind a C interface. Names are matched as case-sensitive
 * substrings, while plugin ids must match exactly and select the control class. The only
 * changeable state behind these functions is a mutex-guarded test override, which CreateVVHost and
 * the supported-device query consult before they fall back to the real host and the built-in
 * table.
 */
#include "phone/VVHostExports.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#include "base/Singleton.h"
#include "phone/vvhost/CHiddeviceControl.h"
#include "phone/vvhost/CJabraControl.h"
#include "phone/vvhost/CLogitechControl.h"
#include "phone/vvhost/CMercuryControl.h"
#include "phone/vvhost/CRevolabControl.h"
#include "phone/vvhost/CVVHostHidImp.h"

namespace {

constexpr const char* kPluginVendor10943 = "27E348E34651450BACF17103E68154C4";
constexpr const char* kPluginVendor1133 = "27E348E34651450BACF17103E68154C5";
constexpr const char* kPluginVendor2830 = "27E348E34651450BACF17103E68154C6";
constexpr const char* kPluginVendor5310 = "27E348E34651450BACF17103E68154C7";
constexpr const char* kPluginVendor1151 = "27E348E34651450BACF17103E68154C8";
constexpr const char* kPluginVendor2397 = "27E348E34651450BACF17103E68154C9";
constexpr const char* kPluginVendor9588 = "27E348E34651450BACF17103E68154CA";

struct PluginFamily {
    const char* pluginID;
    uint32_t vendorID;
};

// Used by CreateGeneralDeviceHidControl to turn a plugin id into the vendor id its control is
// opened with. It covers seven families, of which CreateDeviceHidControl serves the first four.
constexpr PluginFamily kPluginFamilies[] = {
    { kPluginVendor10943, 10943 }, { kPluginVendor1133, 1133 }, { kPluginVendor2830, 2830 }, { kPluginVendor5310, 5310 },
    { kPluginVendor1151, 1151 }, { kPluginVendor2397, 2397 }, { kPluginVendor9588, 9588 },
};

struct SupportedDeviceRecord {
    char name[kVVHostSupportedDeviceFieldSize];
    char pluginID[kVVHostSupportedDeviceFieldSize];
};
// Callers get the table as an untyped pointer and step through it by the record size, so the two
// 1024-byte fields must add up to 2048 with no padding.
static_assert(sizeof(SupportedDeviceRecord) == kVVHostSupportedDeviceRecordSize);

// The ids are spelled out because a char array member can be initialised from a literal but not
// from the pointer constants above; keep the two in step. A seventeenth row would not compile, and
// a missing one would leave a record of empty strings.
const SupportedDeviceRecord kSupportedDevices[kVVHostSupportedDeviceRecords] = {
    { "Revolabs", "27E348E34651450BACF17103E68154C4" },
    { "ConferenceCam CC3000e Speakerph", "27E348E34651450BACF17103E68154C5" },
    { "Logi Group Speakerphone", "27E348E34651450BACF17103E68154C5" },
    { "ConferenceCam Connect", "27E348E34651450BACF17103E68154C5" },
    { "Logitech MeetUp", "27E348E34651450BACF17103E68154C5" },
    { "Logitech H820e", "27E348E34651450BACF17103E68154C5" },
    { "Logitech H570e Stereo", "27E348E34651450BACF17103E68154C5" },
    { "Logitech Stereo H650e", "27E348E34651450BACF17103E68154C5" },
    { "Polycom RealPresence Trio 8500 Speakerphone", "27E348E34651450BACF17103E68154C9" },
    { "Polycom RealPresence Trio 8800 Speakerphone", "27E348E34651450BACF17103E68154C9" },
    { "Trio8500", "27E348E34651450BACF17103E68154C9" },
    { "Trio8800", "27E348E34651450BACF17103E68154C9" },
    { "Jabra SPEAK 810", "27E348E34651450BACF17103E68154C6" },
    { "Jabra Speak 710", "27E348E34651450BACF17103E68154C6" },
    { "Jabra SPEAK 510", "27E348E34651450BACF17103E68154C6" },
    { "Mercury", "27E348E34651450BACF17103E68154C7" },
};

constexpr size_t kVVHostNameFieldSize = 256;
const char kRecommendAecNames[][kVVHostNameFieldSize] = {
    "ConferenceCam Connect", "Revolabs", "ConferenceCam CC3000e Speaker", "Logi Group Speakerphone",
    "Jabra SPEAK 810", "Jabra SPEAK 510", "Crestron Mercury", "Logitech MeetUp", "HDL300", "VB342",
    "Trio 8500", "Trio 8800", "Trio8500", "Trio8800",
};
const char kSpeakerVolumeNames[][kVVHostNameFieldSize] = {
    "Revolabs", "Logi Group Speakerphone", "Jabra SPEAK 810", "Jabra SPEAK 510",
};
constexpr const char* kCaptureCardCameraName = "XI100DUSB-HDMI";

// A null id belongs to no family, so the functions that take a plugin id accept null.
bool isPluginFamily(const char* pluginId, const char* family) { return pluginId && std::strcmp(pluginId, family) == 0; }

// Reads a name's leading number as the standard conversion does (spaces and
// a sign first, 0 without digits), saturating instead of overflowing.
long long deviceNameLeadingNumber(const char* name) { return std::strtoll(name, nullptr, 10); }

struct VVHostTestingState {
    std::mutex mutex;
    vvhost::HostMaker maker;
    std::vector<char> table;
    unsigned int count { 0 };
};

VVHostTestingState& vvhostTestingState()
{
    static VVHostTestingState state;
    static std::once_flag registered;
    // The reset is registered once, on first use. It comes back through this function, so it must
    // not run until call_once has returned.
    std::call_once(registered, [] {
        base::SingletonRegistry::add([] { vvhost::setDeviceHostForTesting(nullptr, {}); });
    });
    return state;
}

// Cuts the text to 1023 bytes so that the terminator fits: a 2000-byte name keeps its first 1023.
// The bytes after the terminator are not touched.
void vvhostCopyField(char* field, const std::string& text)
{
    const size_t length = std::min(text.size(), static_cast<size_t>(kVVHostSupportedDeviceFieldSize - 1));
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

} // namespace

// C linkage and default visibility come from the declaration in the header, so that include has to
// stay.
const char* RevolabsName = "Revolabs";

namespace vvhost {

void setDeviceHostForTesting(HostMaker maker, std::vector<std::pair<std::string, std::string>> supported)
{
    VVHostTestingState& state = vvhostTestingState();
    std::lock_guard lock(state.mutex);
    state.maker = std::move(maker);
    // Pairs after the sixteenth are dropped. A count of 0 is what makes the query return the
    // built-in table.
    state.count = static_cast<unsigned int>(std::min(supported.size(), static_cast<size_t>(kVVHostSupportedDeviceRecords)));
    // Refilled with zeros at full size on each call, so nothing of an earlier, longer table
    // remains behind the new names.
    state.table.assign(static_cast<size_t>(kVVHostSupportedDeviceRecords) * kVVHostSupportedDeviceRecordSize, '\0');
    for (unsigned int i = 0; i < state.count; ++i) {
        char* record = state.table.data() + static_cast<size_t>(i) * kVVHostSupportedDeviceRecordSize;
        vvhostCopyField(record, supported[i].first);
        vvhostCopyField(record + kVVHostSupportedDeviceFieldSize, supported[i].second);
    }
}

} // namespace vvhost

extern "C" IVVHost* CreateVVHost(IVVHostCallback* callback)
{
    if (!callback)
        return nullptr;
    vvhost::HostMaker maker;
    {
        // The maker is copied under the lock and called after it is released, because the mutex is
        // not recursive and a maker that set the overrides itself would otherwise block.
        VVHostTestingState& state = vvhostTestingState();
        std::lock_guard lock(state.mutex);
        maker = state.maker;
    }
    if (maker)
        return maker(callback);
    // When memory runs out the caller gets null instead of an exception crossing the C interface.
    auto* host = new (std::nothrow) VV::CVVHostHidImp();
    if (host)
        host->Init(callback);
    return host;
}

// Deleting through the interface relies on its virtual destructor. A null host is accepted.
extern "C" void DestroyVVHost(IVVHost* host) { delete host; }

// Both outputs are optional, and the returned pointer equals the one stored in table. The memory
// belongs to this module, so callers must not free it.
extern "C" const void* VVHost_GetSupportHidDeviceList(const void** table, unsigned int* count)
{
    const void* list = kSupportedDevices;
    unsigned int records = kVVHostSupportedDeviceRecords;
    {
        VVHostTestingState& state = vvhostTestingState();
        std::lock_guard lock(state.mutex);
        if (state.count > 0) {
            list = state.table.data();
            records = state.count;
        }
    }
    if (table)
        *table = list;
    if (count)
        *count = records;
    return list;
}

// The option stays 1 unless both names contain the same listed name and begin with the same
// number. "2- Jabra SPEAK 510" for both gives 0; "2- Jabra SPEAK 510" with "3- Jabra SPEAK 510"
// gives 1, as they are two units of one model. Names without leading digits both read as 0 and so
// count as equal.
extern "C" void VVHost_GetRecommendAecOption(const char* microphoneName, const char* speakerName, unsigned char* option)
{
    if (!option)
        return;
    *option = 1;
    if (!microphoneName || !speakerName)
        return;
    for (const char* name : kRecommendAecNames) {
        if (std::strstr(microphoneName, name) && std::strstr(speakerName, name)
            && deviceNameLeadingNumber(microphoneName) == deviceNameLeadingNumber(speakerName)) {
            *option = 0;
            return;
        }
    }
}

// Case matters: "Jabra SPEAK 510 USB" matches, "Jabra Speak 710" does not.
extern "C" bool VVHost_NeedControlSpeakerVolume(const char* deviceName)
{
    if (!deviceName)
        return false;
    return std::ranges::any_of(kSpeakerVolumeNames, [deviceName](const char* name) { return std::strstr(deviceName, name) != nullptr; });
}

extern "C" bool VVHost_IsCaptureCardCamera(const char* cameraName)
{
    return cameraName && std::strstr(cameraName, kCaptureCardCameraName) != nullptr;
}

// Ids outside these four families give null, even those the supported-device table lists, such as
// the one on the Trio rows; CreateGeneralDeviceHidControl accepts that one.
extern "C" IDeviceHidControl* CreateDeviceHidControl(IHostDeviceSink* sink, const char* pluginId)
{
    if (isPluginFamily(pluginId, kPluginVendor10943))
        return CRevolabControl::CreateInstance(sink);
    if (isPluginFamily(pluginId, kPluginVendor1133))
        return CLogitechControl::CreateInstance(sink);
    if (isPluginFamily(pluginId, kPluginVendor2830))
        return CJabraControl::CreateInstance(sink);
    if (isPluginFamily(pluginId, kPluginVendor5310))
        return CMercuryControl::CreateInstance(sink);
    return nullptr;
}

// Pass the id the control was created with. With a null id or one outside the four families
// nothing happens and the control stays alive, so this list must grow together with the one in
// CreateDeviceHidControl.
extern "C" void DestroyDeviceHidControl(IDeviceHidControl* control, const char* pluginId)
{
    const bool vendorFamily = isPluginFamily(pluginId, kPluginVendor10943) || isPluginFamily(pluginId, kPluginVendor1133)
                              || isPluginFamily(pluginId, kPluginVendor2830) || isPluginFamily(pluginId, kPluginVendor5310);
    if (vendorFamily)
        VV::CHidControlBase::DestroyInstance(control);
}

// One class serves all seven families here, told apart by vendor id. Its controls are released
// without an id, through DestroyGeneralDeviceHidControl.
extern "C" IDeviceHidControl* CreateGeneralDeviceHidControl(IHostDeviceSink* sink, const char* pluginId)
{
    for (const auto& family : kPluginFamilies) {
        if (isPluginFamily(pluginId, family.pluginID))
            return CHiddeviceControl::CreateInstance(sink, family.vendorID);
    }
    return nullptr;
}

extern "C" void DestroyGeneralDeviceHidControl(IDeviceHidControl* control) { VV::CHidControlBase::DestroyInstance(control); }
