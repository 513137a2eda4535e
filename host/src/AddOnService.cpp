/*
 * Offers an add-on to the client from a server on the loopback interface. offer() packs the
 * add-on's folder into a zip, signs it, serves package and signature, and then announces the
 * version and address to the business layer. report() is meant to be called repeatedly afterwards:
 * it compares the server's request counts with those of the last call and writes what is new to
 * the transcript. Until offer() has started the server, packageURL() is empty and report() does
 * nothing.
 */
#include "host/AddOnService.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

#include "base/Strings.h"
#include "base/UserDefaults.h"
#include "host/Transcript.h"
#include "net/test/ZipBuilder.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimPTApp.h"

namespace host {

namespace {

constexpr const char* kPackageFolder = "/addons/";

std::string hexOf(const std::array<uint8_t, 32>& bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    // High half first: 0x3f becomes "3f", and the 32 bytes make 64 digits.
    for (uint8_t byte : bytes)
        text += { digits[byte >> 4], digits[byte & 15] };
    return text;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty file gives an empty string; nullopt is kept for a file that cannot be opened or
    // read.
    return in.bad() ? std::nullopt : std::optional<std::string>(std::move(bytes));
}

// A new empty file for the archive in the temporary folder; empty on failure.
std::filesystem::path newArchiveFile()
{
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "vela-addon-XXXXXX.zip").string();
    // The 4 is the length of ".zip", which mkstemps leaves in place while it fills in the XXXXXX
    // inside pattern itself. The file is created at once, which reserves the name after the
    // descriptor is closed.
    const int fd = error ? -1 : mkstemps(pattern.data(), 4);
    if (fd < 0)
        return {};
    close(fd);
    return pattern;
}

} // namespace

AddOnService::AddOnService() = default;

AddOnService::~AddOnService() { m_server.stop(); }

// Every regular file of the folder, under its path relative to the folder,
// keeping whether it may be run.
std::optional<std::string> AddOnService::packedFolder(std::string& problem) const
{
    net::test::ZipBuilder zip;
    std::error_code error;
    size_t files = 0;
    // The error_code forms keep a missing or unreadable folder from throwing; the error ends the
    // loop and is turned into a problem text below it.
    for (auto it = std::filesystem::recursive_directory_iterator(m_addOn.folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error))
            continue;
        auto content = readWholeFile(it->path());
        if (!content) {
            problem = "cannot read " + it->path().string();
            return std::nullopt;
        }
        const auto permissions = it->status(error).permissions();
        // The owner's execute bit alone decides, and the entry is stored as 0755 or 0644, whatever
        // the file's other permissions are.
        const bool runnable = (permissions & std::filesystem::perms::owner_exec) != std::filesystem::perms::none;
        // For a folder /x/tool, the file /x/tool/bin/run is entered as "bin/run", with forward
        // slashes.
        zip.file(std::filesystem::relative(it->path(), m_addOn.folder, error).generic_string(), std::move(*content),
                 runnable ? 0755 : 0644);
        ++files;
    }
    if (error || files == 0) {
        problem = "no add-on files in " + m_addOn.folder.string();
        return std::nullopt;
    }
    const std::filesystem::path archive = newArchiveFile();
    // The builder writes to a file, so the archive is read back into memory. The file can then go
    // whether or not that worked, as only the bytes are served.
    auto bytes = !archive.empty() && zip.write(archive) ? readWholeFile(archive) : std::nullopt;
    std::filesystem::remove(archive, error);
    if (!bytes)
        problem = "cannot write the add-on's archive";
    return bytes;
}

bool AddOnService::offer(const AddOn& addOn, sim::SimBusinessLayer& business, std::string& problem)
{
    m_addOn = addOn;
    // Packing comes before the server starts, so a folder that cannot be packed leaves m_serving
    // as it was, with problem already filled in.
    const auto package = packedFolder(problem);
    if (!package)
        return false;
    if (!m_server.start()) {
        problem = "the add-on server cannot listen on the loopback interface";
        return false;
    }
    m_serving = true;
    // The signature covers exactly the bytes served below; packing again for either one could give
    // a different archive.
    const auto signature = m_key.sign(*package);
    m_server.serveBody(kPackageFolder + m_addOn.packageName, *package);
    m_server.serveBody(kPackageFolder + m_addOn.packageName + kSignatureSuffix, base::base64EncodedString(signature.bytes));
    base::UserDefaults::standardUserDefaults()->setString(hexOf(m_key.publicKey().bytes), kSigningKeySetting);
    // Announced last, so that whoever learns the address finds the package, its signature and the
    // public key already in place.
    business.ptApp().setAddOnRelease(m_addOn.checkCode, { Qor::CStringT<char>(m_addOn.version), Qor::CStringT<char>(packageURL()) });
    return true;
}

std::string AddOnService::packageURL() const
{
    return m_serving ? m_server.url(kPackageFolder + m_addOn.packageName) : std::string();
}

void AddOnService::report(Transcript& transcript)
{
    if (!m_serving)
        return;
    const std::string target = kPackageFolder + m_addOn.packageName;
    const size_t packages = m_server.requestCount(target);
    const size_t signatures = m_server.requestCount(target + kSignatureSuffix);
    // The counts are running totals, so two fetches between reports give one line, and a report
    // without new fetches gives none.
    if (packages > m_reportedPackageFetches)
        transcript.add("add-ons", "the client fetched " + m_addOn.packageName + " (version " + m_addOn.version + ")");
    if (signatures > m_reportedSignatureFetches)
        transcript.add("add-ons", "the client fetched the signature of " + m_addOn.packageName);
    m_reportedPackageFetches = packages;
    m_reportedSignatureFetches = signatures;
    std::error_code error;
    // Written once at most; an empty installedAt turns this check off.
    if (!m_reportedInstalled && !m_addOn.installedAt.empty() && std::filesystem::exists(m_addOn.installedAt, error)) {
        m_reportedInstalled = true;
        transcript.add("add-ons", "installed: " + m_addOn.installedAt.filename().string() + " in " + m_addOn.installedAt.parent_path().string());
    }
}

} // namespace host
