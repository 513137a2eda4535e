#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/SearchPaths.h"
#include "base/Value.h"

// Finds a standard folder of the user and makes it when it is missing.
class FileManagerDirectoryLocations {
public:
    static constexpr const char* kErrorDomain = "DirectoryLocationDomain";

    struct Error {
        std::string domain;
        int64_t code { 0 };
        base::Dictionary userInfo;
    };

    // The first folder the platform names for the directory in the domain,
    // with `component` appended when given, made with every missing parent.
    // Nullopt on failure, with the reason in `error` when it is given: the
    // creation's own error, or one of kErrorDomain when no folder is named.
    static std::optional<std::filesystem::path> findOrCreateDirectory(base::SearchPathDirectory directory,
                                                                      uint32_t domainMask,
                                                                      const std::optional<std::string>& component,
                                                                      Error* error);
    // The user's application-support folder named after the program's
    // executable, made when missing; nullopt on failure.
    static std::optional<std::filesystem::path> applicationSupportDirectory();
};
