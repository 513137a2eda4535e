#pragma once

#include <vector>

#include "business/MessengerRecords.h"
#include "qorlib/QorString.h"

namespace ns_im_crawler {
class CrawlerUICallback;
}

// The messenger's link crawler: previews of links posted in chats, read from
// its cache or fetched, attached to messages, with their pictures.
// Implemented by the business layer; never deleted through this interface.
class LinkCrawler {
public:
    using QorString = Qor::CStringT<char>;

    // Where fetched previews are reported; null removes it.
    virtual bool SetUISink(ns_im_crawler::CrawlerUICallback* sink) = 0; // 0
    virtual bool Crawl(const LinkCrawlRequest_s& request, QorString& text) = 0; // 1
    // NO on a miss.
    virtual bool GetCachedPreview(const QorString& url, LinkPreview_s& preview) = 0; // 2
    virtual bool FuzzyGetCachedPreview(const QorString& url, LinkPreview_s& preview) = 0; // 3
    virtual bool AttachPreviews(const QorString& sessionId, const QorString& messageId, const std::vector<LinkPreview_s>& previews, const QorString& sessionId2) = 0; // 4
    virtual bool DownloadPreviewImage(const LinkPreview_s& preview, const QorString& path, QorString& requestId) = 0; // 5
    virtual bool DownloadFavicon(const LinkPreview_s& preview, const QorString& path, QorString& requestId) = 0; // 6

protected:
    LinkCrawler() = default;
    LinkCrawler(const LinkCrawler&) = default;
    LinkCrawler& operator=(const LinkCrawler&) = default;
    ~LinkCrawler() = default;
};
