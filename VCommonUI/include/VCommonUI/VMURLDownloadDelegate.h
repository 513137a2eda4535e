#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "net/Downloader.h"

// What a window that downloads one file hears of its download, in the order
// the platform's URL download tells its delegate: the response's announced
// length (-1 unknown), each run of data received by its length, the proxy's
// challenge, and the end (the file in place, or why it failed).
class VMURLDownloadDelegate {
public:
    virtual ~VMURLDownloadDelegate() = default;

    virtual void downloadDidReceiveResponse(int64_t expectedLength) = 0;
    virtual void downloadDidReceiveDataOfLength(int64_t length) = 0;
    // Nullopt declines: the transfer goes on without credentials.
    virtual std::optional<net::Credential> downloadDidReceiveAuthenticationChallenge() = 0;
    virtual void downloadDidFinish(const std::filesystem::path& path) = 0;
    virtual void downloadDidFailWithError(const net::TransferError& error) = 0;
};

// Makes a download of the request into the folder whose news goes to the
// delegate (not retained: nothing is told once it is gone). Not started.
std::shared_ptr<net::Downloader> VMCreateURLDownload(net::HttpRequest request, std::filesystem::path folder,
                                                     std::weak_ptr<VMURLDownloadDelegate> delegate);
