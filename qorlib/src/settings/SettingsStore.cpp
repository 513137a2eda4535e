#include "qorlib/QorSettings.h"

#include "AppContext.h"
#include "AppPropData.h"
#include "SettingsDatabase.h"
#include "base/Singleton.h"
#include "qorlib/UserDataFolder.h"

namespace Qor {

namespace {

// The process's one settings store. Its two store objects live as long as the
// process; only the database connection opens and closes.
struct SettingsStore {
    SettingsDatabase database { GetSettingsStorePath };
    AppContext context { database };
    AppPropData propData { database };
};

SettingsStore& settingsStore()
{
    static SettingsStore store;
    return store;
}

[[maybe_unused]] const bool g_settingsResetRegistered = [] {
    base::SingletonRegistry::add([] { CloseSettingsStore(); });
    return true;
}();

} // namespace

std::filesystem::path GetSettingsStorePath() { return UserDataFolder() / "settings.db"; }

IQorAppContext* GetAppContext()
{
    auto& store = settingsStore();
    return store.database.open() ? &store.context : nullptr;
}

IVelaAppPropData* GetVelaAppPropData()
{
    auto& store = settingsStore();
    return store.database.open() ? &store.propData : nullptr;
}

void CloseSettingsStore() { settingsStore().database.close(); }

} // namespace Qor
