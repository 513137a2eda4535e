/*
 * Makes a P-256 key and a certificate signed with that same key, then writes both as PEM files.
 * The certificate names itself as issuer and is marked as an authority, so a client can use the
 * one file as its trust root. Any failed step gives nullopt, though a file written before it stays
 * in the folder.
 */
#include "net/test/TestCertificate.h"

#include <cstdio>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace net::test {

namespace {

using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using CertificatePtr = std::unique_ptr<X509, decltype(&X509_free)>;

bool addExtension(X509* certificate, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Issuer and subject are the same certificate, as it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension)
        return false;
    bool added = X509_add_ext(certificate, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

CertificatePtr makeCertificate(EVP_PKEY* key)
{
    CertificatePtr certificate(X509_new(), X509_free);
    X509* c = certificate.get();
    // Versions count from zero, so 2 means X.509 v3, which extensions require.
    X509_set_version(c, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c), 1);
    // Valid from an hour ago, which tolerates a small clock difference, until seven days from now.
    X509_gmtime_adj(X509_getm_notBefore(c), -3600);
    X509_gmtime_adj(X509_getm_notAfter(c), 7 * 24 * 3600);
    X509_set_pubkey(c, key);
    X509_NAME* name = X509_get_subject_name(c);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Loopback Test Authority"), -1, -1, 0);
    X509_set_issuer_name(c, name);
    // The public key must be set by now, because "hash" is computed from it. Signing comes last,
    // since it covers all the fields and extensions.
    bool ok = addExtension(c, NID_basic_constraints, "critical,CA:TRUE") &&
              addExtension(c, NID_key_usage, "critical,keyCertSign,digitalSignature") &&
              addExtension(c, NID_subject_key_identifier, "hash") &&
              addExtension(c, NID_subject_alt_name, "IP:127.0.0.1") && X509_sign(c, key, EVP_sha256()) > 0;
    return ok ? std::move(certificate) : CertificatePtr(nullptr, X509_free);
}

template <class Write>
bool writePem(const std::filesystem::path& path, Write write)
{
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file)
        return false;
    bool ok = write(file) == 1;
    // fclose() runs even after a failed write, and its result counts because buffered data may
    // fail to reach the disk only then.
    return std::fclose(file) == 0 && ok;
}

} // namespace

std::optional<TestCertificate> TestCertificate::create(const std::filesystem::path& folder)
{
    KeyPtr key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    if (!key)
        return std::nullopt;
    CertificatePtr certificate = makeCertificate(key.get());
    TestCertificate files { folder / "certificate.pem", folder / "key.pem" };
    if (!certificate ||
        !writePem(files.certificateFile, [&](FILE* f) { return PEM_write_X509(f, certificate.get()); }) ||
        !writePem(files.keyFile, [&](FILE* f) {
            return PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
        }))
        return std::nullopt;
    return files;
}

} // namespace net::test
