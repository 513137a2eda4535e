#pragma once

// Every class of the networking stand-in, declared once, for headers that
// only pass pointers and references.
namespace net {

// Requests, responses and errors
struct Credential;
struct ProxySettings;
struct HttpRequest;
struct HttpResponse;
struct TransferError;

// Transfers
struct ProxyChallenge;
struct HttpResult;
struct HttpTaskHandlers;
class HttpTask;
struct DownloadResult;
struct DownloaderHandlers;
class Downloader;

// Archives, verification and installs
struct ArchiveLimits;
class ZipExtractor;
struct Sha256Digest;
struct Ed25519PublicKey;
struct Ed25519Signature;
struct SignatureCheck;
class PackageVerifier;
struct InstallResult;
class PackageInstaller;
struct PlacedItem;
class ItemSetInstaller;

} // namespace net
