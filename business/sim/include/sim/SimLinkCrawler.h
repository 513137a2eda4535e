#pragma once

#include <map>

#include "business/LinkCrawler.h"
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

    bool SetUISink(ns_im_crawler::CrawlerUICallback* sink) override;
    bool Crawl(const LinkCrawlRequest_s& request, QorString& text) override;
    bool GetCachedPreview(const QorString& url, LinkPreview_s& preview) override;
    bool FuzzyGetCachedPreview(const QorString& url, LinkPreview_s& preview) override;
    bool AttachPreviews(const QorString& sessionId, const QorString& messageId, const std::vector<LinkPreview_s>& previews, const QorString& sessionId2) override;
    bool DownloadPreviewImage(const LinkPreview_s& preview, const QorString& path, QorString& requestId) override;
    bool DownloadFavicon(const LinkPreview_s& preview, const QorString& path, QorString& requestId) override;

private:
    bool lookUp(const QorString& url, LinkPreview_s& preview) const;
    bool withRequestId(bool answer, QorString& requestId);

    Recorder m_recorder;
    Answers m_answers;
    ns_im_crawler::CrawlerUICallback* m_sink { nullptr };
    std::map<QorString, LinkPreview_s> m_cache;
    uint64_t m_nextRequest { 0 };
};

} // namespace sim
