#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "net/test/LoopbackServer.h"
#include "net/test/SigningKey.h"

namespace sim {
class SimBusinessLayer;
}

namespace host {

class Transcript;

// The web service's add-on downloads as the stand-in host offers them: an
// add-on's folder, as the build lays it out, packed into a zip archive and
// served from a loopback HTTP server together with its detached signature
// (base64, at the package's address followed by ".sig"). The signing key is
// made fresh for each run; its public half goes into the user's settings as
// the key the client trusts for add-ons, and the simulated web service names
// the package as the newest release of the add-on's check code. Runs on the
// main thread; the server answers on threads of its own.
class AddOnService {
public:
    struct AddOn {
        // The web service's check code of the add-on.
        int32_t checkCode { 0 };
        std::string version;
        // Packed with the paths of its files relative to it.
        std::filesystem::path folder;
        // The package's file name on the server ("Scintilla.zip").
        std::string packageName;
        // The folder the client installs it into, reported once it is there.
        std::filesystem::path installedAt;
    };

    // The user-default key of the trusted public key (64 hexadecimal digits)
    // and the suffix of a package's signature address, as the client reads them.
    static constexpr const char* kSigningKeySetting = "VMAddOnSigningPublicKey";
    static constexpr const char* kSignatureSuffix = ".sig";

    AddOnService();
    ~AddOnService();
    AddOnService(const AddOnService&) = delete;
    AddOnService& operator=(const AddOnService&) = delete;

    // Packs and serves the add-on, trusts this run's key and announces the
    // release; false, with `problem` saying why, when the folder cannot be
    // packed or the server cannot start (then nothing is announced).
    bool offer(const AddOn& addOn, sim::SimBusinessLayer& business, std::string& problem);
    // The package's address; empty before a successful offer.
    std::string packageURL() const;
    // Adds to the transcript what happened since the last report: the package
    // or its signature fetched, the add-on found installed.
    void report(Transcript& transcript);

    const net::test::SigningKey& signingKey() const { return m_key; }

private:
    std::optional<std::string> packedFolder(std::string& problem) const;

    net::test::SigningKey m_key;
    net::test::LoopbackServer m_server;
    AddOn m_addOn;
    bool m_serving { false };
    size_t m_reportedPackageFetches { 0 };
    size_t m_reportedSignatureFetches { 0 };
    bool m_reportedInstalled { false };
};

} // namespace host
