/*
 * Resolves the user data folder from a folder name fixed at compile time.
 */
#include "qorlib/UserDataFolder.h"

#include "base/StandardPaths.h"

namespace Qor {

std::filesystem::path UserDataFolder() { return base::StandardPaths::userDataFolder(QOR_DATA_FOLDER_NAME); }

} // namespace Qor
