/*
 * Checks that a package file is accepted only when its content matches what the caller expects,
 * either a SHA-256 digest or an Ed25519 signature with its public key. Each test writes small
 * files into the temporary folder through file() and passes their paths to
 * PackageVerifier::verify(). Digests, keys and signatures are also parsed from text, where
 * malformed input must give no value.
 */
#include "net/PackageVerifier.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "base/test/PlatformTest.h"
#include "net/test/SigningKey.h"

namespace net {
namespace {

// SHA-256 of "abc", as published with the algorithm.
constexpr const char* kDigestOfAbc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

class PackageVerifierTest : public base::test::PlatformTest {
protected:
    std::filesystem::path file(const std::string& name, std::string_view content)
    {
        auto path = tempDir() / name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed out. Writing the same name again replaces the
        // content.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
};

TEST_F(PackageVerifierTest, TheDigestMustEqualTheAnnouncedOne)
{
    auto path = file("abc", "abc");
    auto digest = PackageVerifier::sha256OfFile(path);
    ASSERT_TRUE(digest);
    EXPECT_EQ(digest->hex(), kDigestOfAbc);

    EXPECT_TRUE(PackageVerifier::verify(path, *Sha256Digest::fromHex(kDigestOfAbc)));
    // Hex digits in capitals must parse to the same digest.
    auto upper = std::string(kDigestOfAbc);
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    EXPECT_TRUE(PackageVerifier::verify(path, *Sha256Digest::fromHex(upper)));

    std::string problem;
    // A well-formed digest of 64 digits, so the refusal comes from the comparison and not from
    // parsing.
    auto other = *Sha256Digest::fromHex(std::string(64, '0'));
    EXPECT_FALSE(PackageVerifier::verify(path, other, &problem));
    EXPECT_NE(problem.find(kDigestOfAbc), std::string::npos) << problem;
    EXPECT_FALSE(PackageVerifier::verify(tempDir() / "missing", other, &problem));
    EXPECT_FALSE(problem.empty());
}

TEST_F(PackageVerifierTest, MalformedDigestsAndKeysAreRefused)
{
    // In order: empty, one digit short, one too long, a letter past 'f', and a space put over one
    // digit so that the length stays 64.
    for (std::string text : { std::string(), std::string(63, 'a'), std::string(65, 'a'), std::string(64, 'g'),
                              std::string(kDigestOfAbc).replace(10, 1, " ") })
        EXPECT_FALSE(Sha256Digest::fromHex(text)) << text;
    EXPECT_FALSE(Ed25519PublicKey::fromBase64("not base64!"));
    // Valid base64, but it decodes to 3 bytes where an Ed25519 key has 32.
    EXPECT_FALSE(Ed25519PublicKey::fromBase64("AAAA"));
    // A signature is 64 bytes, so 128 hex digits; this is one short.
    EXPECT_FALSE(Ed25519Signature::fromHex(std::string(127, '0')));
}

TEST_F(PackageVerifierTest, ASignatureVerifiesOnlyForTheUnchangedFileAndTheTrustedKey)
{
    test::SigningKey trusted;
    test::SigningKey other;
    auto path = file("package.zip", "package bytes");
    SignatureCheck good { trusted.signFile(path), trusted.publicKey() };
    EXPECT_TRUE(PackageVerifier::verify(path, good));

    // Keys and signatures travel as text.
    auto key = trusted.publicKey();
    std::string hex;
    for (uint8_t byte : key.bytes) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        hex += pair;
    }
    ASSERT_TRUE(Ed25519PublicKey::fromHex(hex));
    EXPECT_EQ(Ed25519PublicKey::fromHex(hex)->bytes, key.bytes);

    std::string problem;
    EXPECT_FALSE(PackageVerifier::verify(path, SignatureCheck { good.signature, other.publicKey() }, &problem));
    EXPECT_FALSE(problem.empty());
    // Overwrites the file that was signed: same path, same length, last letter changed.
    auto tampered = file("package.zip", "package bytez");
    EXPECT_FALSE(PackageVerifier::verify(tampered, good));
    // An empty file gets no special treatment: another file's signature fails, one made over zero
    // bytes passes.
    auto empty = file("empty", "");
    EXPECT_FALSE(PackageVerifier::verify(empty, good));
    EXPECT_TRUE(PackageVerifier::verify(empty, SignatureCheck { trusted.sign(""), trusted.publicKey() }));
}

} // namespace
} // namespace net
