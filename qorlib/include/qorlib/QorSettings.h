#pragma once

#include <filesystem>

#include "qorlib/IQorAppContext.h"
#include "qorlib/IVelaAppPropData.h"

// The process's settings store: the application context and the application
// property data, one of each per process, kept in one SQLite database in the
// user's data folder (see UserDataFolder.h). Every write is its own committed,
// fully synced transaction, so a value is on disk once its write returns.
//
// A database file that cannot be read as one is never emptied: it is reported
// in the log as damaged and renamed with the suffix ".damaged-<n>" beside a
// fresh database. A folder or file that cannot be opened for another reason is
// reported and left alone; the accessors then answer null.
namespace Qor {

// Open the store on first use; null when it cannot be opened.
IQorAppContext* GetAppContext();
IVelaAppPropData* GetVelaAppPropData();

// Closes the database; the next read or write opens it again. The two store
// objects live as long as the process, so pointers handed out stay valid.
void CloseSettingsStore();

std::filesystem::path GetSettingsStorePath();

} // namespace Qor
