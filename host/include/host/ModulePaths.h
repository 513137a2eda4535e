#pragma once

#include <optional>
#include <string>

namespace host {

// Where the host finds the two module libraries: the files the build made,
// unless a folder holding both is named on the command line or in the
// environment variable VELA_MODULE_DIR (the command line wins).
struct ModulePaths {
    static constexpr const char* kPreMeetingFile = "libTarnelPTUIModule.so";
    static constexpr const char* kInMeetingFile = "libTarnelConfUIModule.so";
    static constexpr const char* kFolderVariable = "VELA_MODULE_DIR";

    std::string preMeeting;
    std::string inMeeting;

    // The libraries as the build made them (empty when the build had no modules).
    static ModulePaths fromBuild();
    static ModulePaths inFolder(const std::string& folder);
    static ModulePaths resolve(const std::optional<std::string>& folderOption);
};

} // namespace host
