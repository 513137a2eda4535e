#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace net {

struct Sha256Digest {
    std::array<uint8_t, 32> bytes {};

    // 64 hexadecimal digits, either case; nullopt for anything else.
    static std::optional<Sha256Digest> fromHex(std::string_view text);
    std::string hex() const;
};

struct Ed25519PublicKey {
    std::array<uint8_t, 32> bytes {};

    static std::optional<Ed25519PublicKey> fromHex(std::string_view text);
    static std::optional<Ed25519PublicKey> fromBase64(std::string_view text);
};

struct Ed25519Signature {
    std::array<uint8_t, 64> bytes {};

    static std::optional<Ed25519Signature> fromHex(std::string_view text);
    static std::optional<Ed25519Signature> fromBase64(std::string_view text);
};

// A detached signature over the whole file and the key that must have made it.
struct SignatureCheck {
    Ed25519Signature signature;
    Ed25519PublicKey publicKey;
};

// What a downloaded file must satisfy before it is used: the digest announced
// with it, or a signature by a key the caller trusts. There is no way to ask
// for no check.
using PackageCheck = std::variant<Sha256Digest, SignatureCheck>;

// Checks files against a PackageCheck (libsodium: SHA-256, Ed25519).
class PackageVerifier {
public:
    static std::optional<Sha256Digest> sha256OfFile(const std::filesystem::path& file);
    // Reads the open file from its start without moving its offset.
    static std::optional<Sha256Digest> sha256OfDescriptor(int fd);

    // True when the file passes; otherwise `problem` (when given) says why.
    static bool verify(const std::filesystem::path& file, const PackageCheck& check, std::string* problem = nullptr);
    static bool verify(int fd, const PackageCheck& check, std::string* problem = nullptr);
};

} // namespace net
