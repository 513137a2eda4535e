/*
 * Chooses where the two module libraries are loaded from: a folder given by option or environment,
 * or else the files the build passed in.
 */
#include "host/ModulePaths.h"

#include <cstdlib>
#include <filesystem>

// The build passes the module files it made; a build without the modules passes none.
#ifndef VELA_PTUI_MODULE_PATH
#define VELA_PTUI_MODULE_PATH ""
#endif
#ifndef VELA_CONFUI_MODULE_PATH
#define VELA_CONFUI_MODULE_PATH ""
#endif

namespace host {

ModulePaths ModulePaths::fromBuild() { return { VELA_PTUI_MODULE_PATH, VELA_CONFUI_MODULE_PATH }; }

ModulePaths ModulePaths::inFolder(const std::string& folder)
{
    const std::filesystem::path base(folder);
    return { (base / kPreMeetingFile).string(), (base / kInMeetingFile).string() };
}

// The option wins over the environment variable, and an empty value in either counts as not given,
// so the search moves on.
ModulePaths ModulePaths::resolve(const std::optional<std::string>& folderOption)
{
    if (folderOption && !folderOption->empty())
        return inFolder(*folderOption);
    const char* fromEnvironment = std::getenv(kFolderVariable);
    if (fromEnvironment && *fromEnvironment)
        return inFolder(fromEnvironment);
    return fromBuild();
}

} // namespace host
