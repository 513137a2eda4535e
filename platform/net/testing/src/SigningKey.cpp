/*
 * Creates a key pair with libsodium and makes detached Ed25519 signatures with its secret half.
 * Files are read whole into memory and signed as bytes.
 */
#include "net/test/SigningKey.h"

#include <fstream>
#include <iterator>
#include <sodium.h>
#include <stdexcept>
#include <string>

namespace net::test {

SigningKey::SigningKey()
{
    // Returns 1 when libsodium is already running, so several keys can be made; a negative result
    // alone is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
    crypto_sign_keypair(m_public.bytes.data(), m_secret.data());
}

Ed25519Signature SigningKey::sign(std::string_view bytes) const
{
    Ed25519Signature signature;
    crypto_sign_detached(signature.bytes.data(), nullptr, reinterpret_cast<const unsigned char*>(bytes.data()),
                         bytes.size(), m_secret.data());
    return signature;
}

Ed25519Signature SigningKey::signFile(const std::filesystem::path& file) const
{
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return sign(bytes);
}

} // namespace net::test
