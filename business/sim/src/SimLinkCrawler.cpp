#include "sim/SimLinkCrawler.h"

namespace sim {

namespace {

const OwnAnswers& simLinkCrawlerOwnAnswers()
{
    static const OwnAnswers table("link crawler", {
        answeredByCall<&LinkCrawler::SetUISink>(),
        answeredByField<&LinkCrawler::GetCachedPreview>("cachePreview(...)"),
        answeredByField<&LinkCrawler::FuzzyGetCachedPreview>("cachePreview(...)"),
    });
    return table;
}

} // namespace

SimLinkCrawler::SimLinkCrawler(CallLog& log)
    : m_recorder(log)
    , m_answers(simLinkCrawlerOwnAnswers())
{
}

bool SimLinkCrawler::lookUp(const QorString& url, LinkPreview_s& preview) const
{
    const auto found = m_cache.find(url);
    if (found == m_cache.end())
        return false;
    preview = found->second;
    return true;
}

bool SimLinkCrawler::withRequestId(bool answer, QorString& requestId)
{
    if (answer)
        requestId = QorString("link-req-" + std::to_string(++m_nextRequest));
    return answer;
}

bool SimLinkCrawler::SetUISink(ns_im_crawler::CrawlerUICallback* sink)
{
    m_recorder.log<&LinkCrawler::SetUISink>(sink);
    m_sink = sink;
    return true;
}

bool SimLinkCrawler::Crawl(const LinkCrawlRequest_s& request, QorString& /*text*/)
{
    return logAndAnswer<&LinkCrawler::Crawl>(m_recorder, m_answers, request);
}

bool SimLinkCrawler::GetCachedPreview(const QorString& url, LinkPreview_s& preview)
{
    m_recorder.log<&LinkCrawler::GetCachedPreview>(url);
    return lookUp(url, preview);
}

// The fuzzy lookup also finds a URL cached with or without its trailing "/".
bool SimLinkCrawler::FuzzyGetCachedPreview(const QorString& url, LinkPreview_s& preview)
{
    m_recorder.log<&LinkCrawler::FuzzyGetCachedPreview>(url);
    if (lookUp(url, preview))
        return true;
    std::string other = url.str();
    if (!other.empty() && other.back() == '/')
        other.pop_back();
    else
        other += '/';
    return lookUp(QorString(other), preview);
}

bool SimLinkCrawler::AttachPreviews(const QorString& sessionId, const QorString& messageId,
                                    const std::vector<LinkPreview_s>& previews, const QorString& sessionId2)
{
    return logAndAnswer<&LinkCrawler::AttachPreviews>(m_recorder, m_answers, sessionId, messageId, previews, sessionId2);
}

bool SimLinkCrawler::DownloadPreviewImage(const LinkPreview_s& preview, const QorString& path, QorString& requestId)
{
    return withRequestId(logAndAnswer<&LinkCrawler::DownloadPreviewImage>(m_recorder, m_answers, preview, path), requestId);
}

bool SimLinkCrawler::DownloadFavicon(const LinkPreview_s& preview, const QorString& path, QorString& requestId)
{
    return withRequestId(logAndAnswer<&LinkCrawler::DownloadFavicon>(m_recorder, m_answers, preview, path), requestId);
}

} // namespace sim
