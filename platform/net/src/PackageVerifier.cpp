/*
 * Checks a file against either an announced SHA-256 digest or an Ed25519 signature, and parses
 * digests, keys and signatures from text. What the PackageCheck holds decides which check verify
 * runs. Digests are computed by reading in blocks, signatures over a mapping of the whole file;
 * neither moves the descriptor's read position, so a caller can go on using it. Failures,
 * including a cryptography library that cannot start, come back as false or an empty optional.
 */
#include "net/PackageVerifier.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sodium.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include "ProblemText.h"

namespace net {

namespace {

bool sodiumReady()
{
    // The library is started once, on first use, and the outcome is kept; a result of 1 means it
    // was already running.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

template <size_t N>
std::optional<std::array<uint8_t, N>> bytesFromHex(std::string_view text)
{
    std::array<uint8_t, N> bytes {};
    size_t length = 0;
    const char* end = nullptr;
    // Because an end pointer is passed, a bad character can stop the parsing without an error, so
    // the written length must be compared too. For 32 bytes the text must have exactly 64 digits.
    if (text.size() != 2 * N ||
        sodium_hex2bin(bytes.data(), N, text.data(), text.size(), nullptr, &length, &end) != 0 || length != N)
        return std::nullopt;
    return bytes;
}

template <size_t N>
std::optional<std::array<uint8_t, N>> bytesFromBase64(std::string_view text)
{
    std::array<uint8_t, N> bytes {};
    size_t length = 0;
    const char* end = nullptr;
    // Parsing must have reached the end of the text, or anything after a complete value would be
    // ignored. This variant wants padding, so 32 bytes take 44 characters and 64 bytes take 88.
    if (sodium_base642bin(bytes.data(), N, text.data(), text.size(), nullptr, &length, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        length != N || end != text.data() + text.size())
        return std::nullopt;
    return bytes;
}

template <class T, class Bytes>
std::optional<T> wrap(const std::optional<Bytes>& bytes)
{
    if (!bytes)
        return std::nullopt;
    return T { *bytes };
}

// A read-only mapping of a whole open file.
class MappedFile {
public:
    explicit MappedFile(int fd)
    {
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
            return;
        m_size = static_cast<size_t>(info.st_size);
        m_ok = true;
        // mmap refuses a length of zero, so an empty file stays valid without a mapping and data()
        // gives an empty string.
        if (m_size == 0)
            return;
        void* data = ::mmap(nullptr, m_size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (data == MAP_FAILED) {
            m_ok = false;
            return;
        }
        m_data = static_cast<const unsigned char*>(data);
    }
    ~MappedFile()
    {
        if (m_data)
            ::munmap(const_cast<unsigned char*>(m_data), m_size);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool ok() const { return m_ok; }
    const unsigned char* data() const { return m_data ? m_data : reinterpret_cast<const unsigned char*>(""); }
    size_t size() const { return m_size; }

private:
    const unsigned char* m_data { nullptr };
    size_t m_size { 0 };
    bool m_ok { false };
};

bool verifyDigest(int fd, const Sha256Digest& expected, std::string* problem)
{
    auto actual = PackageVerifier::sha256OfDescriptor(fd);
    if (!actual)
        return say(problem, "cannot read the file"), false;
    if (sodium_memcmp(actual->bytes.data(), expected.bytes.data(), expected.bytes.size()) != 0)
        return say(problem, "the SHA-256 digest " + actual->hex() + " is not the announced " + expected.hex()), false;
    return true;
}

bool verifySignature(int fd, const SignatureCheck& check, std::string* problem)
{
    // The library call takes the message as one block of memory, hence the mapping instead of
    // block reads.
    MappedFile file(fd);
    if (!file.ok())
        return say(problem, "cannot read the file"), false;
    if (crypto_sign_verify_detached(check.signature.bytes.data(), file.data(), file.size(),
                                    check.publicKey.bytes.data()) != 0)
        return say(problem, "the signature does not verify with the trusted key"), false;
    return true;
}

} // namespace

std::optional<Sha256Digest> Sha256Digest::fromHex(std::string_view text)
{
    return wrap<Sha256Digest>(bytesFromHex<32>(text));
}

std::string Sha256Digest::hex() const
{
    // sodium_bin2hex writes a terminating zero, so 32 bytes need 65 characters, and the last is
    // dropped afterwards.
    std::string text(2 * bytes.size() + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
    text.pop_back();
    return text;
}

std::optional<Ed25519PublicKey> Ed25519PublicKey::fromHex(std::string_view text)
{
    return wrap<Ed25519PublicKey>(bytesFromHex<32>(text));
}

std::optional<Ed25519PublicKey> Ed25519PublicKey::fromBase64(std::string_view text)
{
    return wrap<Ed25519PublicKey>(bytesFromBase64<32>(text));
}

std::optional<Ed25519Signature> Ed25519Signature::fromHex(std::string_view text)
{
    return wrap<Ed25519Signature>(bytesFromHex<64>(text));
}

std::optional<Ed25519Signature> Ed25519Signature::fromBase64(std::string_view text)
{
    return wrap<Ed25519Signature>(bytesFromBase64<64>(text));
}

std::optional<Sha256Digest> PackageVerifier::sha256OfFile(const std::filesystem::path& file)
{
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    auto digest = sha256OfDescriptor(fd);
    ::close(fd);
    return digest;
}

std::optional<Sha256Digest> PackageVerifier::sha256OfDescriptor(int fd)
{
    if (!sodiumReady())
        return std::nullopt;
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    std::vector<unsigned char> buffer(64 * 1024);
    off_t offset = 0;
    for (;;) {
        // Reading at an explicit offset starts at byte zero whatever the descriptor's position,
        // and leaves that position alone.
        ssize_t got = ::pread(fd, buffer.data(), buffer.size(), offset);
        // A signal interrupted the read before any data came, so the same offset is read again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        crypto_hash_sha256_update(&state, buffer.data(), static_cast<unsigned long long>(got));
        offset += got;
    }
    Sha256Digest digest;
    crypto_hash_sha256_final(&state, digest.bytes.data());
    return digest;
}

bool PackageVerifier::verify(const std::filesystem::path& file, const PackageCheck& check, std::string* problem)
{
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        say(problem, "cannot open " + file.string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = verify(fd, check, problem);
    ::close(fd);
    return ok;
}

bool PackageVerifier::verify(int fd, const PackageCheck& check, std::string* problem)
{
    // verifySignature relies on this check, while sha256OfDescriptor makes its own because it can
    // be called directly.
    if (!sodiumReady())
        return say(problem, "the cryptography library cannot start"), false;
    if (const auto* digest = std::get_if<Sha256Digest>(&check))
        return verifyDigest(fd, *digest, problem);
    return verifySignature(fd, std::get<SignatureCheck>(check), problem);
}

} // namespace net
