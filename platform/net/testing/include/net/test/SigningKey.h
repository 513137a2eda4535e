#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "net/PackageVerifier.h"

namespace net::test {

// A fresh Ed25519 key pair that signs test packages.
class SigningKey {
public:
    SigningKey();

    Ed25519PublicKey publicKey() const { return m_public; }
    Ed25519Signature sign(std::string_view bytes) const;
    Ed25519Signature signFile(const std::filesystem::path& file) const;

private:
    Ed25519PublicKey m_public;
    std::array<uint8_t, 64> m_secret {};
};

} // namespace net::test
