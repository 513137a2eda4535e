/*
 * Takes a downloaded add-on package through its signature check, unpacking and removal. The check
 * fetches a detached signature from the package's address plus a suffix, tests the package against
 * it under the key held in the user defaults, and hands a yes or no to a callback. The unpacking
 * step does not ask for that result, so callers have to wait for it themselves. No state is kept
 * between calls; the key is read afresh for each check.
 */
#include "emoji/AddOnPackage.h"

#include <system_error>

#include "base/Log.h"
#include "base/RunLoop.h"
#include "base/UserDefaults.h"
#include "emoji/VMDownloadMgr.h"
#include "net/HttpTask.h"
#include "net/PackageVerifier.h"
#include "net/ZipExtractor.h"

namespace addon_package {

namespace {

// A signature file holds one signature: a few hundred bytes at most.
constexpr size_t kAddOnSignatureLimit = 1024;

// The result is a view into the caller's text and must not outlive it.
std::string_view addOnPackageTrimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Blank text has to leave here, since substr would throw when given npos as its start.
    if (first == std::string_view::npos)
        return {};
    // For " ab\n" the first kept position is 1 and the last is 2, so the length is 2 - 1 + 1 = 2.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

bool isWebAddress(std::string_view url) { return url.starts_with("https://") || url.starts_with("http://"); }

bool isSignedByTrustedKey(const std::filesystem::path& package, std::string_view signatureText, std::string& problem)
{
    const std::string keyText = base::UserDefaults::standardUserDefaults()->stringForKey(VMDownloadMgr::kAddOnSigningKeySetting).value_or("");
    const auto key = net::Ed25519PublicKey::fromHex(keyText);
    const std::string_view trimmed = addOnPackageTrimmed(signatureText);
    // Base64 is tried first; the hexadecimal reading is used only when that yields nothing.
    auto signature = net::Ed25519Signature::fromBase64(trimmed);
    if (!signature)
        signature = net::Ed25519Signature::fromHex(trimmed);
    // Tested before the signature, so a missing key is what gets reported when both are unusable.
    if (!key) {
        problem = "no trusted add-on key is set";
        return false;
    }
    if (!signature) {
        problem = "the signature is not readable";
        return false;
    }
    return net::PackageVerifier::verify(package, net::SignatureCheck { *signature, *key }, &problem);
}

std::shared_ptr<base::Object> fetchSignature(const std::string& url, std::function<void(std::optional<std::string> signature)> done)
{
    net::HttpRequest request;
    request.url = url + VMDownloadMgr::kSignatureSuffix;
    request.maxBodyInMemory = kAddOnSignatureLimit;
    net::HttpTaskHandlers handlers;
    handlers.onComplete = [done](const net::HttpResult& result) {
        if (result.error)
            done(std::nullopt);
        else
            done(result.body);
    };
    auto task = net::HttpTask::create(std::move(request), std::move(handlers));
    task->start();
    return task;
}

std::shared_ptr<base::Object> verifySignedPackage(const std::filesystem::path& package, const std::string& url,
                                                  std::function<void(bool verified)> done)
{
    return fetchSignature(url, [package, done](std::optional<std::string> signature) {
        // This text survives only when no signature arrived, because the && below then skips the
        // check that would replace it.
        std::string problem = "the signature could not be fetched";
        const bool verified = signature && isSignedByTrustedKey(package, *signature, problem);
        if (!verified)
            base::Log::warning("addons", "add-on package refused: " + problem);
        done(verified);
    });
}

std::filesystem::path unpackedFolder(const std::filesystem::path& package)
{
    // Only the last extension goes: "pack.1.zip" becomes "pack.1".
    std::filesystem::path folder = package;
    return folder.replace_extension();
}

bool unpack(const std::filesystem::path& package, const std::filesystem::path& folder, std::string& problem)
{
    std::error_code error;
    // Clears the earlier folder so that files absent from the new package do not linger among the
    // new ones.
    std::filesystem::remove_all(folder, error);
    return net::ZipExtractor::extract(package, folder, {}, &problem);
}

void removePackage(const std::filesystem::path& package)
{
    std::error_code error;
    if (package.empty() || !std::filesystem::exists(package, error))
        return;
    std::filesystem::remove(package, error);
    // The folder's path comes from the package's name alone, so it can still be worked out after
    // the file is gone.
    std::filesystem::remove_all(unpackedFolder(package), error);
}

} // namespace addon_package
