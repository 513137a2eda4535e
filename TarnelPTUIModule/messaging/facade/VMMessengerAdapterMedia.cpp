// GIFs, link previews, code snippets and end-to-end encryption of the
// messenger facade.
#include <algorithm>

#include "business/ITNPTAppAPI.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaMessenger.h"
#include "business/LinkCrawler.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/facade/MessengerText.h"

using messenger_text::fromQorList;
using messenger_text::isEmpty;
using messenger_text::QorText;
using messenger_text::toQor;

namespace {

// Used for both the GIF and the code snippet option; any other value counts as off.
constexpr int32_t kMediaOptionOn = 1;
constexpr int32_t kCannotDecode = 37;
// Differs from zero, so a missing messenger is not mistaken for a time of zero minutes.
constexpr int64_t kNoAutoLogout = -1;
// A lone "/" would become an empty text in slashVariant; two characters rule that out.
constexpr size_t kShortestLink = 2;

// YES and the request ID stored when the messenger answered 1 with an ID.
bool storeRequestIfStarted(int32_t answer, const QorText& requestId, VMMessengerAdapter::Text* requestID)
{
    // Both parts are needed: without an ID the caller could not match a later result to its
    // request, so an answer of 1 alone counts as failure.
    if (answer != 1 || requestId.str().empty())
        return false;
    // A caller that does not need the ID may pass null. On failure its text is left untouched.
    if (requestID)
        *requestID = requestId.str();
    return true;
}

// A preview needs its URL and either an image URL or a description. One with only a title and a
// site name gives nil, as if there were no preview.
std::optional<base::Dictionary> previewDictionary(const LinkPreview_s& preview)
{
    if (preview.url.str().empty() || (preview.imageURL.str().empty() && preview.description.str().empty()))
        return std::nullopt;
    return base::Dictionary {
        { "url", base::Value(preview.url.str()) },
        { "siteName", base::Value(preview.siteName.str()) },
        { "title", base::Value(preview.title.str()) },
        { "desc", base::Value(preview.description.str()) },
        { "imageURL", base::Value(preview.imageURL.str()) },
        { "favicon", base::Value(preview.faviconURL.str()) },
        { "imagePath", base::Value(preview.imagePath.str()) },
        { "faviconPath", base::Value(preview.faviconPath.str()) },
    };
}

// The URL with its trailing "/" taken off, or one put on.
std::string slashVariant(const std::string& url)
{
    // Takes off one slash at most: "docs/" becomes "docs", "docs//" becomes "docs/", and "docs"
    // becomes "docs/".
    if (!url.empty() && url.back() == '/')
        return url.substr(0, url.size() - 1);
    return url + "/";
}

// The variant without its first "http://", else its first "https://"; nil
// when it has neither.
std::optional<std::string> withoutScheme(std::string url)
{
    for (const char* scheme : { "http://", "https://" }) {
        const size_t at = url.find(scheme);
        if (at != std::string::npos)
            return url.erase(at, std::string_view(scheme).size());
    }
    return std::nullopt;
}

} // namespace

// ---- GIFs ----

bool VMMessengerAdapter::getHotGiphyInfoWithNum(int64_t count, Text* requestID)
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger)
        return false;
    GiphyRequest_s request;
    request.count = count;
    QorText requestId;
    // The request ID goes into the helper by reference and is read there after the call has filled
    // it, so the order in which the arguments are evaluated does not matter.
    return storeRequestIfStarted(messenger->GetTrendingGiphy(request, requestId), requestId, requestID);
}

bool VMMessengerAdapter::getGiphyInfoByStr(const Text& text, int64_t count, Text* requestID, const Text& sessionID)
{
    IVelaMessenger* messenger = getMessenger();
    // A search needs a session as well as a text, while the trending request above needs neither.
    if (!messenger || isEmpty(text) || isEmpty(sessionID))
        return false;
    GiphyRequest_s request;
    request.searchText = toQor(text);
    request.sessionID = toQor(sessionID);
    request.count = count;
    QorText requestId;
    return storeRequestIfStarted(messenger->SearchGiphy(request, requestId), requestId, requestID);
}

bool VMMessengerAdapter::downloadGIFFromGiphyByUrl(const std::optional<base::Dictionary>& info, Text* requestID,
                                                   bool isBigPic)
{
    IVelaMessenger* messenger = getMessenger();
    // Only these two keys have to be present; a missing "_session_id" does not stop the download.
    if (!messenger || !info || !info->contains("_giphy_id") || !info->contains("_url"))
        return false;
    GiphyDownload_s download;
    download.giphyID = qorTextFromString((*info)["_giphy_id"].stringValue());
    download.sessionID = qorTextFromString((*info)["_session_id"].stringValue());
    download.url = qorTextFromString((*info)["_url"].stringValue());
    download.isBigPicture = isBigPic;
    QorText requestId;
    return storeRequestIfStarted(messenger->DownloadGiphy(download, requestId), requestId, requestID);
}

std::optional<base::Dictionary> VMMessengerAdapter::getGiphyInfo(const Text& giphyID)
{
    IVelaMessenger* messenger = getMessenger();
    GiphyInfo_s info;
    // The info is used only after an answer of 1, so a failed lookup does not produce a dictionary
    // of blanks.
    if (!messenger || isEmpty(giphyID) || messenger->GetGiphyInfo(toQor(giphyID), info) != 1)
        return std::nullopt;
    // The ID is under "_id" here, while downloadGIFFromGiphyByUrl expects "_giphy_id", so this
    // dictionary cannot be passed on to it unchanged. Of several tags only the first is kept, and
    // without tags "_tag" is an empty string.
    return base::Dictionary {
        { "_id", base::Value(info.id.str()) },
        { "_url", base::Value(info.url.str()) },
        { "_localPath", base::Value(info.localPath.str()) },
        { "_pcSize", base::Value(info.size) },
        { "_bigUrl", base::Value(info.bigURL.str()) },
        { "_bigLocalPath", base::Value(info.bigLocalPath.str()) },
        { "_bigPcSize", base::Value(info.bigSize) },
        { "_webUrl", base::Value(info.webURL.str()) },
        { "_tag", base::Value(info.tags.empty() ? std::string() : info.tags.front().str()) },
    };
}

VMMessengerAdapter::Text VMMessengerAdapter::getGiphyTag(const Text& giphyID)
{
    const auto info = getGiphyInfo(giphyID);
    // Nil means that the GIF is unknown; a known GIF without tags gives an empty text.
    return info ? std::optional<std::string>((*info)["_tag"].stringValue()) : std::nullopt;
}

bool VMMessengerAdapter::checkGiphyFileIsExist(const Text& giphyID)
{
    IVelaMessenger* messenger = getMessenger();
    int32_t value = 0;
    // Only the returned 1 counts; the value handed back beside it is not used.
    return messenger && !isEmpty(giphyID) && messenger->IsGiphyFileExist(toQor(giphyID), value) == 1;
}

bool VMMessengerAdapter::cancelGiphyDownload(const Text& giphyID)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && !isEmpty(giphyID) && messenger->CancelGiphyDownload(toQor(giphyID)) == 1;
}

std::optional<VMMessengerAdapter::JIDs> VMMessengerAdapter::getCachedHotGiphyInfoList()
{
    IVelaMessenger* messenger = getMessenger();
    IVelaMessenger::JIDList ids;
    // Success is 0 in this call, whereas the other GIF requests here answer 1. An empty cache
    // gives nil, not an empty list.
    if (!messenger || messenger->GetCachedTrendingGiphyIDs(ids) != 0 || ids.empty())
        return std::nullopt;
    return fromQorList(ids);
}

bool VMMessengerAdapter::isGiphyOptionEnabled()
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && messenger->GetGiphyOption() == kMediaOptionOn;
}

bool VMMessengerAdapter::isFileTransferDisabled()
{
    ITNPTAppAPI* app = getptAppAPI();
    // Asks the app API, not the messenger. Without an app API the answer is false, which callers
    // read as not disabled.
    return app && app->IsFileTransferDisabled();
}

VMMessengerAdapter::Text VMMessengerAdapter::getEmojiOneJsonString()
{
    IVelaMessenger* messenger = getMessenger();
    return messenger ? stringOrNilFromQorText(messenger->GetEmojiData()) : std::nullopt;
}

// ---- Link previews ----

// The URL as given, then with its trailing "/" changed, then that without
// its scheme.
std::optional<base::Dictionary> VMMessengerAdapter::getLinkMetaInfoWithURL(const Text& url)
{
    LinkCrawler* crawler = getLinkCrawler();
    if (!crawler || !url || url->size() < kShortestLink)
        return std::nullopt;
    LinkPreview_s preview;
    // The first form found in the cache ends the search, even if previewDictionary then rejects it
    // for lack of content and the result is nil.
    if (crawler->GetCachedPreview(toQor(url), preview))
        return previewDictionary(preview);
    const std::string variant = slashVariant(*url);
    if (crawler->GetCachedPreview(qorTextFromString(variant), preview))
        return previewDictionary(preview);
    // The scheme is cut from the variant, so the third form has the changed slash too. For "docs"
    // the forms are "docs" and "docs/"; having no scheme, it gets no third.
    const auto bare = withoutScheme(variant);
    if (bare && crawler->GetCachedPreview(qorTextFromString(*bare), preview))
        return previewDictionary(preview);
    return std::nullopt;
}

std::optional<base::Dictionary> VMMessengerAdapter::fuzzyGetLinkMetaInfoWithURL(const Text& url)
{
    LinkCrawler* crawler = getLinkCrawler();
    LinkPreview_s preview;
    // One lookup only: the crawler does the loose matching, so no variants are built here.
    if (!crawler || !url || url->size() < kShortestLink || !crawler->FuzzyGetCachedPreview(toQor(url), preview))
        return std::nullopt;
    return previewDictionary(preview);
}

// Attaches the previews already in the cache to the message and takes their URLs out of the
// caller's list. What stays in the list is what the cache could not supply.
void VMMessengerAdapter::sendLinkMetaInfoWithSessionID(const Text& sessionID, const Text& messageID, JIDs* urls)
{
    LinkCrawler* crawler = getLinkCrawler();
    if (!crawler || isEmpty(sessionID) || isEmpty(messageID) || !urls || urls->empty())
        return;
    std::vector<LinkPreview_s> found;
    // Runs from the back so that erasing an entry does not shift those still to be visited; the
    // test before the decrement ends the loop at zero without wrapping round. From a, b, c with a
    // and c cached, found holds c, then a, and the list keeps b.
    for (size_t i = urls->size(); i-- > 0;) {
        LinkPreview_s preview;
        if (crawler->GetCachedPreview(qorTextFromString((*urls)[i]), preview)) {
            found.push_back(std::move(preview));
            urls->erase(urls->begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // With nothing found, the crawler is not called and the list is unchanged.
    if (!found.empty())
        crawler->AttachPreviews(toQor(sessionID), toQor(messageID), found, toQor(sessionID));
}

// The session, the message and a list with at least one entry are all required before anything is
// sent.
bool VMMessengerAdapter::crawlLinkMetaInfoWithInfo(const base::Dictionary& info)
{
    LinkCrawler* crawler = getLinkCrawler();
    const std::string sessionID = info["sessionID"].stringValue();
    const std::string messageID = info["messageID"].stringValue();
    const base::Array* urls = info["urlsArray"].array();
    if (!crawler || sessionID.empty() || messageID.empty() || !urls || urls->empty())
        return false;
    LinkCrawlRequest_s request;
    request.sessionID = qorTextFromString(sessionID);
    request.messageID = qorTextFromString(messageID);
    // Blank entries are left out and the rest keep their order.
    for (const base::Value& url : *urls) {
        if (!url.stringValue().empty())
            request.urls.push_back(qorTextFromString(url.stringValue()));
    }
    QorText ignored;
    // The request ID is dropped, so the caller learns only whether the crawler accepted the
    // request.
    return crawler->Crawl(request, ignored);
}

VMMessengerAdapter::Text VMMessengerAdapter::downloadLinkPreviewImageWithURL(const Text& imageURL,
                                                                             const Text& originalURL, const Text& path)
{
    LinkCrawler* crawler = getLinkCrawler();
    if (!crawler || isEmpty(imageURL) || isEmpty(originalURL) || isEmpty(path))
        return std::nullopt;
    // The preview serves as the request here: only the page URL and the image URL are filled in.
    LinkPreview_s preview;
    preview.url = toQor(originalURL);
    preview.imageURL = toQor(imageURL);
    QorText requestId;
    const bool started = crawler->DownloadPreviewImage(preview, toQor(path), requestId);
    // The text returned identifies the request; it is not the path of the image.
    return started ? stringOrNilFromQorText(requestId) : std::nullopt;
}

VMMessengerAdapter::Text VMMessengerAdapter::downloadLinkPreviewFaviconWithURL(const Text& faviconURL,
                                                                               const Text& originalURL,
                                                                               const Text& path)
{
    LinkCrawler* crawler = getLinkCrawler();
    if (!crawler || isEmpty(faviconURL) || isEmpty(originalURL) || isEmpty(path))
        return std::nullopt;
    // Works like the image download, but the address goes into the favicon field and another
    // crawler call is used.
    LinkPreview_s preview;
    preview.url = toQor(originalURL);
    preview.faviconURL = toQor(faviconURL);
    QorText requestId;
    const bool started = crawler->DownloadFavicon(preview, toQor(path), requestId);
    return started ? stringOrNilFromQorText(requestId) : std::nullopt;
}

// ---- Code snippets ----

VMMessengerAdapter::Text VMMessengerAdapter::downloadFileForEditCodeSnippetWithFileId(const Text& webFileID,
                                                                                      const Text& localPath,
                                                                                      uint64_t fileSize)
{
    IVelaMessenger* messenger = getMessenger();
    // A size of zero is refused just like a missing ID or path.
    if (!messenger || isEmpty(webFileID) || isEmpty(localPath) || fileSize == 0)
        return std::nullopt;
    QorText requestId;
    const int32_t answer = messenger->DownloadFileForCodeSnippetEdit(toQor(webFileID), toQor(localPath), requestId, fileSize);
    // An ID is handed out only with the answer 1, so whatever a failed call left in it is not
    // passed on.
    return answer == 1 ? stringOrNilFromQorText(requestId) : std::nullopt;
}

VMMessengerAdapter::Text VMMessengerAdapter::editCodeSnippetMsgWithFileId(const Text& webFileID, const Text& fileName,
                                                                          const Text& localPath, bool isOnlyNameChanged)
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger || isEmpty(webFileID) || isEmpty(fileName))
        return std::nullopt;
    CodeSnippetEdit_s edit;
    // Kind 1 marks a change of name alone, and 3 any other edit. The file name is required for
    // both.
    edit.kind = isOnlyNameChanged ? 1 : 3;
    // The path is optional and is sent whenever it is given, even if only the name changed.
    if (!isEmpty(localPath))
        edit.localPath = toQor(localPath);
    edit.webFileID = toQor(webFileID);
    edit.fileName = toQor(fileName);
    QorText requestId;
    const int32_t answer = messenger->EditCodeSnippetMessage(edit, requestId);
    return answer == 1 ? stringOrNilFromQorText(requestId) : std::nullopt;
}

bool VMMessengerAdapter::isCodeSnippetOptionEnabled()
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && messenger->GetCodeSnippetOption() == kMediaOptionOn;
}

// ---- End-to-end encryption ----

int64_t VMMessengerAdapter::getMyE2EOption()
{
    IVelaMessenger* messenger = getMessenger();
    // Zero is also the answer without a messenger, so it does not prove that one was asked.
    return messenger ? messenger->GetMyE2EOption() : 0;
}

int64_t VMMessengerAdapter::getMyE2EState()
{
    IVelaMessenger* messenger = getMessenger();
    return messenger ? messenger->GetMyE2EState() : 0;
}

int64_t VMMessengerAdapter::getE2EAutoLogoutMinutes()
{
    IVelaMessenger* messenger = getMessenger();
    // A missing messenger gives -1 here, not the 0 of the two methods above.
    return messenger ? static_cast<int64_t>(messenger->GetE2EAutoSignoutMinutes()) : kNoAutoLogout;
}

uint32_t VMMessengerAdapter::checkE2EAbility(int32_t kind, const Text& jid)
{
    IVelaMessenger* messenger = getMessenger();
    IVelaBuddy* buddy = messenger && !isEmpty(jid) ? messenger->GetBuddyByJID(toQor(jid), 0, 0) : nullptr;
    // Zero stands both for no ability and for a JID that finds no buddy.
    return buddy ? buddy->GetE2EAbility(kind) : 0;
}

bool VMMessengerAdapter::isFTEWithJID(const Text& jid)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && !isEmpty(jid) && messenger->CheckFTE(toQor(jid));
}

// False means missing arguments, no messenger, or the one answer 37. Every other answer gives
// true, so true does not prove that the message was decoded.
bool VMMessengerAdapter::tryDecodeMessage(const Text& messageID, const Text& sessionID)
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger || isEmpty(messageID) || isEmpty(sessionID))
        return false;
    // The messenger takes the session first and the message second, the reverse of this method's
    // own parameters.
    return messenger->TryDecodeMessage(toQor(sessionID), toQor(messageID)) != kCannotDecode;
}
