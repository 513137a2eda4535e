#pragma once

#include <map>
#include <string>
#include <vector>

#include "business/LinkCrawler.h"
#include "business/MessengerUIRecords.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// The link crawler: a cache of previews by URL (exact and fuzzy lookups read
// it), the previews attached to messages, and answers set with setAnswer for
// crawls and picture downloads. Every call is recorded.
class SimLinkCrawler final : public LinkCrawler {
public:
    explicit SimLinkCrawler(CallLog& log);

    template <class M, class V>
    void setAnswer(M operation, V&& value) { m_answers.set(operation, std::forward<V>(value)); }
    Answers& answers() { return m_answers; }
    // A preview kept under the URL (the preview's own URL may differ).
    void cachePreview(const QorString& url, LinkPreview_s preview) { m_cache[url] = std::move(preview); }
    ns_im_crawler::CrawlerUICallback* sink() const { return m_sink; }
    // The crawler read the links of a message: the UI sink hears it. NO without a sink.
    bool reportCrawl(const CrawlResult_s& crawl);
    // A picture or icon download that started ends: on success (0) its file is
    // written at the download's path, then the UI sink hears the result. NO
    // for a request that is not running.
    bool finishDownload(const QorString& requestId, uint32_t result, const std::string& bytes = "picture");
    // The request IDs of the downloads still running, oldest first.
    std::vector<QorString> runningDownloads() const;

    bool SetUISink(ns_im_crawler::CrawlerUICallback* sink) override;
    bool Crawl(const LinkCrawlRequest_s& request, QorString& text) override;
    bool GetCachedPreview(const QorString& url, LinkPreview_s& preview) override;
    bool FuzzyGetCachedPreview(const QorString& url, LinkPreview_s& preview) override;
    bool AttachPreviews(const QorString& sessionId, const QorString& messageId, const std::vector<LinkPreview_s>& previews, const QorString& sessionId2) override;
    bool DownloadPreviewImage(const LinkPreview_s& preview, const QorString& path, QorString& requestId) override;
    bool DownloadFavicon(const LinkPreview_s& preview, const QorString& path, QorString& requestId) override;

private:
    bool lookUp(const QorString& url, LinkPreview_s& preview) const;
    bool withRequestId(bool answer, QorString& requestId, const QorString& path, bool isImage);

    struct Download {
        QorString requestId;
        QorString path;
        bool isImage { true };
    };

    Recorder m_recorder;
    Answers m_answers;
    ns_im_crawler::CrawlerUICallback* m_sink { nullptr };
    std::map<QorString, LinkPreview_s> m_cache;
    uint64_t m_nextRequest { 0 };
    std::vector<Download> m_downloads;
};

} // namespace sim
