/*
 * Plays the link preview service without a network. Previews come from a cache keyed by URL, and
 * downloads are accepted, given an id and held in m_downloads until finishDownload() ends them.
 * Crawl results and finished downloads are reported to the sink given to SetUISink(), which
 * therefore has to be set before results are expected. Whether a crawl or a download is accepted
 * comes from the prepared answers.
 */
#include "sim/SimLinkCrawler.h"

#include <algorithm>
#include <fstream>

#include "business/MessengerServiceSinks.h"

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

// On a miss the preview is left as it was, so the fuzzy lookup can try a second URL with the same
// output.
bool SimLinkCrawler::lookUp(const QorString& url, LinkPreview_s& preview) const
{
    const auto found = m_cache.find(url);
    if (found == m_cache.end())
        return false;
    preview = found->second;
    return true;
}

// Only an accepted request gets an id and an entry; a refused one leaves requestId untouched.
// Images and favicons share the counter, so their ids never clash: after "link-req-4" for an
// image, a favicon gets "link-req-5".
bool SimLinkCrawler::withRequestId(bool answer, QorString& requestId, const QorString& path, bool isImage)
{
    if (answer) {
        requestId = QorString("link-req-" + std::to_string(++m_nextRequest));
        m_downloads.push_back({ requestId, path, isImage });
    }
    return answer;
}

// False tells the caller that no sink is set and the result went nowhere.
bool SimLinkCrawler::reportCrawl(const CrawlResult_s& crawl)
{
    if (!m_sink)
        return false;
    m_sink->OnURLCrawled(crawl);
    return true;
}

bool SimLinkCrawler::finishDownload(const QorString& requestId, uint32_t result, const std::string& bytes)
{
    const auto download = std::find_if(m_downloads.begin(), m_downloads.end(),
                                       [&](const Download& d) { return d.requestId == requestId; });
    if (download == m_downloads.end())
        return false;
    // Copied because erasing the entry ends the iterator, while the path and the kind are still
    // needed. The entry is gone before the sink is called, so finishing the same id again returns
    // false.
    const Download done = *download;
    m_downloads.erase(download);
    // Only result 0 writes the file, and it does so before the sink hears of it, so the sink can
    // open the path at once. Other results are passed on without a file.
    if (result == 0)
        std::ofstream(done.path.str(), std::ios::binary) << bytes;
    if (m_sink && done.isImage)
        m_sink->OnPreviewImageDownloaded(result, requestId);
    else if (m_sink)
        m_sink->OnFaviconDownloaded(result, requestId);
    // True means the download was known and is now over, even when there was no sink to tell.
    return true;
}

std::vector<SimLinkCrawler::QorString> SimLinkCrawler::runningDownloads() const
{
    // The ids are copies, so a caller can walk this list and finish the downloads while
    // m_downloads shrinks.
    std::vector<QorString> ids;
    for (const Download& download : m_downloads)
        ids.push_back(download.requestId);
    return ids;
}

bool SimLinkCrawler::SetUISink(ns_im_crawler::CrawlerUICallback* sink)
{
    m_recorder.log<&LinkCrawler::SetUISink>(sink);
    // The latest sink replaces the one before, and null stops the reports.
    m_sink = sink;
    return true;
}

bool SimLinkCrawler::Crawl(const LinkCrawlRequest_s& request, QorString& /*text*/)
{
    // The text output is not written; only the request is logged and the prepared answer returned.
    // A result follows when reportCrawl() is called.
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
    // The exact URL has already missed, so one other spelling is tried: "a/b/" becomes "a/b", and
    // "a/b" becomes "a/b/". An empty URL becomes "/".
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
    // The flag at the end is remembered with the download and later picks the sink method, image
    // here and favicon below.
    return withRequestId(logAndAnswer<&LinkCrawler::DownloadPreviewImage>(m_recorder, m_answers, preview, path), requestId,
                         path, true);
}

bool SimLinkCrawler::DownloadFavicon(const LinkPreview_s& preview, const QorString& path, QorString& requestId)
{
    return withRequestId(logAndAnswer<&LinkCrawler::DownloadFavicon>(m_recorder, m_answers, preview, path), requestId,
                         path, false);
}

} // namespace sim
