/*
 * Connects a downloader's callbacks to a delegate, which is held weakly so that a download can
 * outlive it; events after its end are dropped. Progress is turned from a share into the number of
 * new bytes, and completion into either a failure or a finish.
 */
#include "VCommonUI/VMURLDownloadDelegate.h"

std::shared_ptr<net::Downloader> VMCreateURLDownload(net::HttpRequest request, std::filesystem::path folder,
                                                     std::weak_ptr<VMURLDownloadDelegate> delegate)
{
    // The downloader reports shares of the whole; the delegate hears bytes,
    // each run once, read from the download itself.
    auto download = std::make_shared<std::weak_ptr<net::Downloader>>();
    // Bytes already told to the delegate. If the received length reads 1000 and then 1500, the
    // delegate hears 1000 and then 500.
    auto reported = std::make_shared<int64_t>(0);
    net::DownloaderHandlers handlers;
    handlers.onResponse = [delegate](const net::HttpResponse& response) {
        if (auto told = delegate.lock())
            told->downloadDidReceiveResponse(response.expectedContentLength);
    };
    handlers.onProgress = [delegate, download, reported](double) {
        auto told = delegate.lock();
        auto running = download->lock();
        if (!told || !running)
            return;
        const int64_t received = running->receivedLength();
        const int64_t length = received - *reported;
        *reported = received;
        told->downloadDidReceiveDataOfLength(length);
    };
    handlers.onProxyChallenge = [delegate](const net::ProxyChallenge&) -> std::optional<net::Credential> {
        auto told = delegate.lock();
        // Without a delegate the challenge gets no credential.
        return told ? told->downloadDidReceiveAuthenticationChallenge() : std::nullopt;
    };
    handlers.onComplete = [delegate](const net::DownloadResult& result) {
        auto told = delegate.lock();
        if (!told)
            return;
        if (result.error)
            told->downloadDidFailWithError(result.error);
        else
            told->downloadDidFinish(result.path);
    };
    // The handlers must exist before the downloader does, so their weak link to it is filled in
    // afterwards. Progress before that is skipped without moving the count, and its bytes go into
    // the next report. A strong link would make the downloader and its handlers keep each other
    // alive.
    auto made = net::Downloader::create(std::move(request), std::move(folder), std::move(handlers));
    *download = made;
    return made;
}
