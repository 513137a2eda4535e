#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Object.h"

// The steps every downloaded add-on package goes through before any of it
// is used: the address must be a web address, the package must carry the
// signature of the key the user's settings trust, and it is unpacked only
// with the platform's safe unzip.
namespace addon_package {

bool isWebAddress(std::string_view url);
// Fetches the detached signature served at the package's address followed
// by the signature suffix and checks the package against it and the trusted
// key; `done` hears the result on the main run loop, never before this
// returns. Dropping the answered object cancels the check (`done` is then
// never called).
std::shared_ptr<base::Object> verifySignedPackage(const std::filesystem::path& package, const std::string& url,
                                                  std::function<void(bool verified)> done);
// Fetches the detached signature served at the package's address followed
// by the signature suffix; `done` hears its text, or nullopt when it could
// not be fetched, on the main run loop, never before this returns. Dropping
// the answered object cancels the fetch.
std::shared_ptr<base::Object> fetchSignature(const std::string& url, std::function<void(std::optional<std::string> signature)> done);
// Whether the package matches the signature text (base64 or hexadecimal)
// under the trusted key of the user's settings.
bool isSignedByTrustedKey(const std::filesystem::path& package, std::string_view signature, std::string& problem);
// The package's path without its extension.
std::filesystem::path unpackedFolder(const std::filesystem::path& package);
// Unpacks into `folder`, replacing an earlier one.
bool unpack(const std::filesystem::path& package, const std::filesystem::path& folder, std::string& problem);
// Removes the package and its unpacked folder.
void removePackage(const std::filesystem::path& package);

} // namespace addon_package
