/*
 * Picks the first folder the platform names for a directory and domain, appends the component and
 * creates what is missing. Both failures, no folder named and creation failed, return nullopt and
 * fill the caller's Error if there is one; applicationSupportDirectory passes none and so learns
 * only that it failed.
 */
#include "core/FileManagerDirectoryLocations.h"

#include <system_error>

#include "base/CodeBundle.h"

namespace {

constexpr const char* kNoPathKey = "No path found for directory in domain.";

std::string localizedErrorDescription()
{
    return base::CodeBundle::localizedString(base::CodeBundle::mainBundlePath(), kNoPathKey, " ", "Errors");
}

} // namespace

std::optional<std::filesystem::path> FileManagerDirectoryLocations::findOrCreateDirectory(
    base::SearchPathDirectory directory, uint32_t domainMask, const std::optional<std::string>& component,
    Error* error)
{
    const auto paths = base::searchPathForDirectoriesInDomains(directory, domainMask, true);
    if (paths.empty()) {
        if (error) {
            // The table's empty default reads as empty, not as the key.
            std::string description = localizedErrorDescription();
            if (description == " ")
                description.clear();
            *error = { kErrorDomain, 0,
                       base::Dictionary { { "NSLocalizedDescription", description },
                                          { "NSSearchPathDirectory", static_cast<uint32_t>(directory) },
                                          { "NSSearchPathDomainMask", domainMask } } };
        }
        return std::nullopt;
    }
    auto path = paths.front();
    // An absolute component would replace the folder instead of extending it, as operator/= does,
    // so it has to be relative.
    if (component)
        path /= *component;
    std::error_code failure;
    std::filesystem::create_directories(path, failure);
    // The folder test covers a path that exists as something else without an error being set; the
    // Error then has code 0 and the text "not a folder".
    if (failure || !std::filesystem::is_directory(path)) {
        if (error)
            *error = { failure.category().name(), failure.value(),
                       base::Dictionary { { "NSLocalizedDescription", failure ? failure.message() : std::string("not a folder") } } };
        return std::nullopt;
    }
    // Clears what an earlier call may have left in the same Error.
    if (error)
        *error = {};
    return path;
}

std::optional<std::filesystem::path> FileManagerDirectoryLocations::applicationSupportDirectory()
{
    const auto executable = base::CodeBundle::executablePath(base::CodeBundle::mainBundlePath()).filename().string();
    return findOrCreateDirectory(base::SearchPathDirectory::ApplicationSupport, base::UserDomainMask, executable,
                                 nullptr);
}
