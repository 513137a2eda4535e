#pragma once

#include <filesystem>
#include <optional>

namespace net::test {

// A self-signed certificate for 127.0.0.1 that is its own authority: the
// loopback server presents it, and a client that trusts the file (and only
// such a client) accepts the connection.
struct TestCertificate {
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;

    // Writes certificate.pem and key.pem into `folder`.
    static std::optional<TestCertificate> create(const std::filesystem::path& folder);
};

} // namespace net::test
