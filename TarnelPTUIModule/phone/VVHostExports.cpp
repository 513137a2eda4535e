#include "phone/VVHostExports.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "base/Singleton.h"

namespace {

struct VVHostTestingState {
    std::mutex mutex;
    vvhost::HostMaker maker;
    std::vector<char> table;
    int count { 0 };
};

VVHostTestingState& vvhostTestingState()
{
    static VVHostTestingState state;
    static std::once_flag registered;
    std::call_once(registered, [] {
        base::SingletonRegistry::add([] { vvhost::setDeviceHostForTesting(nullptr, {}); });
    });
    return state;
}

void vvhostCopyField(char* field, const std::string& text)
{
    const size_t length = std::min(text.size(), static_cast<size_t>(kVVHostSupportedDeviceFieldSize - 1));
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

} // namespace

namespace vvhost {

void setDeviceHostForTesting(HostMaker maker, std::vector<std::pair<std::string, std::string>> supported)
{
    VVHostTestingState& state = vvhostTestingState();
    std::lock_guard lock(state.mutex);
    state.maker = std::move(maker);
    state.count = static_cast<int>(std::min(supported.size(), static_cast<size_t>(kVVHostSupportedDeviceRecords)));
    state.table.assign(static_cast<size_t>(kVVHostSupportedDeviceRecords) * kVVHostSupportedDeviceRecordSize, '\0');
    for (int i = 0; i < state.count; ++i) {
        char* record = state.table.data() + static_cast<size_t>(i) * kVVHostSupportedDeviceRecordSize;
        vvhostCopyField(record, supported[i].first);
        vvhostCopyField(record + kVVHostSupportedDeviceFieldSize, supported[i].second);
    }
}

} // namespace vvhost

extern "C" IVVHost* CreateVVHost(IVVHostCallback* callback)
{
    vvhost::HostMaker maker;
    {
        VVHostTestingState& state = vvhostTestingState();
        std::lock_guard lock(state.mutex);
        maker = state.maker;
    }
    return maker && callback ? maker(callback) : nullptr;
}

extern "C" void DestroyVVHost(IVVHost* host) { delete host; }

extern "C" void VVHost_GetSupportHidDeviceList(const char** table, int* count)
{
    if (!table || !count)
        return;
    VVHostTestingState& state = vvhostTestingState();
    std::lock_guard lock(state.mutex);
    *table = state.count > 0 ? state.table.data() : nullptr;
    *count = state.count;
}

extern "C" void VVHost_GetRecommendAecOption(const char*, const char*, unsigned char*) { }
