// GIF messages: filling a GIF run's data from the messenger, its downloads
// and their completions, folding the picture away, and sending a GIF.
#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMPTGiphyCells.h"
#include "base/Notification.h"
#include "base/Value.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatview/giphy/GiphyMessageText.h"
#include "core/PTManagers.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMChatCommonAPI.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/TextStorage.h"

namespace {

// The default title of a GIF without a tag.
constexpr const char* kGiphyTitle = "Giphy";

std::string textOf(const base::Dictionary& info, const char* key) { return info[key].stringValue(); }

// Negative sizes become 0 before the cast; -1 would otherwise turn into the largest 64-bit number.
uint64_t sizeOf(const base::Dictionary& info, const char* key)
{
    const int64_t size = info[key].longLongValue();
    return size > 0 ? uint64_t(size) : 0;
}

// An empty result covers a missing messenger, an empty ID and a GIF the messenger has no data for.
// Callers that get a value may therefore use the messenger without testing it again.
std::optional<base::Dictionary> giphyInfoOf(VMMessengerAdapter* messenger, const std::string& giphyID)
{
    return messenger && !giphyID.empty() ? messenger->getGiphyInfo(giphyID) : std::nullopt;
}

} // namespace

// ---- Sending ----

void VMChatViewController::sendGiphyMessageWithBody(const std::string& body, const std::string& giphyID)
{
    if (body.empty() || giphyID.empty())
        return;
    // The create view also keeps the message as kind 0, with the keys that
    // sendParaDictOfCreateView reads later.
    if (m_isCreateView)
        setParaDictOfCreateChat(base::Dictionary { { "Type", int64_t(0) }, { "Body", body }, { "GiphyID", giphyID } });
    sendMessageWithType(kSendGiphy, body, chat_giphy::giphyIDText(giphyID));
}

// ---- The data of a GIF run ----

VMChatViewController::GiphyFile VMChatViewController::showGiphyFile(VMPTGiphyData& data, const base::Dictionary& info)
{
    // The big picture wins if its file is a valid image, then the small one. With neither, None is
    // returned and the data stays untouched, so the caller decides on the status.
    const bool bigOK = isValidImage(textOf(info, "_bigLocalPath"));
    if (!bigOK && !isValidImage(textOf(info, "_localPath")))
        return GiphyFile::None;
    data.setImageLocalPath(textOf(info, bigOK ? "_bigLocalPath" : "_localPath"));
    // Path and size must come from the same variant, hence the same flag picks both.
    data.setSize(sizeOf(info, bigOK ? "_bigPcSize" : "_pcSize"));
    data.setGiphyUrl(textOf(info, "_webUrl"));
    data.setDownloadStatus(kGiphyShown);
    return bigOK ? GiphyFile::Big : GiphyFile::Small;
}

// Fills the data of a GIF run from what the messenger knows and starts a download when the big
// picture is not on disk. Data without a message ID or GIF ID, or unknown to the messenger, is
// left as it is.
void VMChatViewController::updateGiphyCellContent(const std::shared_ptr<VMPTGiphyData>& data)
{
    const std::string messageID = data ? data->guid().value_or("") : std::string();
    const std::string giphyID = data ? data->giphyID().value_or("") : std::string();
    const auto info = messageID.empty() ? std::nullopt
                                        : giphyInfoOf(ptmanagers::messengerAdapter().get(), giphyID);
    if (!info)
        return;
    const std::string tag = textOf(*info, "_tag");
    data->setGiphyString(tag.empty() ? kGiphyTitle : tag);
    switch (showGiphyFile(*data, *info)) {
    case GiphyFile::Big:
        break;
    // The download's result is ignored here: the small picture is already shown, so a request that
    // does not start is no failure for the user.
    case GiphyFile::Small:
        // The small picture shows while the big one comes.
        downloadGiphy(giphyID, messageID);
        break;
    case GiphyFile::None:
        // The size of the big picture is set although no file is there yet, as that is the variant
        // the download asks for first.
        data->setSize(sizeOf(*info, "_bigPcSize"));
        // Failed is set at once only if no request could be started. Otherwise the outcome is
        // settled when onGiphyDownloaded arrives.
        if (!downloadGiphy(giphyID, messageID))
            data->setDownloadStatus(kGiphyFailed);
        break;
    }
}

// ---- Downloads ----

bool VMChatViewController::downloadGiphy(const std::shared_ptr<VMPTGiphyData>& data)
{
    return data && downloadGiphy(data->giphyID().value_or(""), data->guid().value_or(""));
}

// True means that a request was accepted and noted under its ID, not that the picture has arrived.
// The messenger needs the GIF's data, a session and a URL, and any of these missing gives false.
bool VMChatViewController::downloadGiphy(const std::string& giphyID, const std::string& messageID)
{
    auto messenger = ptmanagers::messengerAdapter();
    const auto info = messageID.empty() || sessionId().empty() ? std::nullopt : giphyInfoOf(messenger.get(), giphyID);
    if (!info)
        return false;
    const std::string bigUrl = textOf(*info, "_bigUrl");
    // The big URL is preferred and the small one is the fallback; the last argument of the
    // download call tells the messenger which of them it got.
    const std::string url = bigUrl.empty() ? textOf(*info, "_url") : bigUrl;
    if (url.empty())
        return false;
    const base::Dictionary request { { "_giphy_id", giphyID }, { "_session_id", sessionId() }, { "_url", url } };
    Text requestID = std::string();
    // The request ID is filled in by the call. Without one the completion could not be matched to
    // its message, so an absent or empty ID counts as a failure.
    if (!messenger->downloadGIFFromGiphyByUrl(request, &requestID, !bigUrl.empty()) || !requestID
        || requestID->empty())
        return false;
    // The key is the request ID and the value the message ID, the other way round from the
    // member's name. The completion carries only the former, so the lookup has to go this way.
    m_giphyGuid2ReqidDict.set(*requestID, messageID);
    return true;
}

// The completion's "_result" is not looked at: the files on disk decide.
void VMChatViewController::onGiphyDownloaded(const base::Notification& notification)
{
    if (!ptmanagers::messengerAdapter() || !notification.userInfo())
        return;
    const base::Dictionary& info = *notification.userInfo();
    const std::string requestID = textOf(info, "_req_id");
    const base::Value* waiting = requestID.empty() ? nullptr : m_giphyGuid2ReqidDict.find(requestID);
    // The text is copied out because the entry it comes from is removed below. An unknown request
    // leaves it empty, and the update then does nothing.
    const std::string messageID = waiting ? waiting->stringValue() : std::string();
    updateGiphyAttachmentContent(textOf(info, "_giphy_id"), messageID);
    // Each completion uses up its entry, so a second one for the same request finds no message.
    if (!messageID.empty())
        m_giphyGuid2ReqidDict.remove(requestID);
}

// Refreshes the run of one message after a download. True means that the run was found and
// redrawn, also when the GIF ends up as failed; false means that there was nothing to update.
bool VMChatViewController::updateGiphyAttachmentContent(const std::string& giphyID, const std::string& messageID)
{
    auto messenger = ptmanagers::messengerAdapter();
    if (giphyID.empty() || messageID.empty() || !messenger || !m_textView)
        return false;
    const auto info = messenger->getGiphyInfo(giphyID);
    std::shared_ptr<VMPTGiphyHeaderCell> header;
    const base::Range range = findGiphyCellByGuid(messageID, &header);
    const auto data = header ? header->giphyData() : nullptr;
    if (!data)
        return false;
    // A finished request is no proof of a picture: without data or a valid file the run is marked
    // as failed. If only the small file is valid, it is shown and no further download is started
    // here.
    if (!info || showGiphyFile(*data, *info) == GiphyFile::None)
        data->setDownloadStatus(kGiphyFailed);
    m_textView->updateGiphyCellContent(header, range);
    return true;
}

// ---- The run ----

base::Range VMChatViewController::findGiphyCellByGuid(const std::string& messageID,
                                                      std::shared_ptr<VMPTGiphyHeaderCell>* cell)
{
    if (messageID.empty() || !m_textView)
        return { base::kNotFound, 0 };
    const base::Range range = m_textView->findMessageRangeWithMessageID(messageID);
    const auto& storage = m_textView->textStorage();
    // The attachment is looked up only if the message's first character is the attachment
    // placeholder. The caller's cell is written only when a GIF header is found, so callers start
    // with null and test it; the range is returned either way.
    if (cell && range.found() && storage->characters()[range.location] == char16_t(ui::kAttachmentCharacter)) {
        base::Range effective;
        const auto attachment = storage->attributeAtIndex(ui::TextAttribute::Attachment, range.location, &effective,
                                                          range).attachment;
        if (auto header = attachment ? std::dynamic_pointer_cast<VMPTGiphyHeaderCell>(attachment->cell) : nullptr)
            *cell = header;
    }
    return range;
}

void VMChatViewController::expandOrCollapsedGiphyImg(const std::string& messageID)
{
    std::shared_ptr<VMPTGiphyHeaderCell> header;
    const base::Range range = findGiphyCellByGuid(messageID, &header);
    // Both tests are needed: the range can be found for a message that has no GIF header.
    if (header && range.found())
        m_textView->expandOrCollapseGiphyImg(header, range);
}

bool VMChatViewController::isValidImage(const std::string& path) { return VMChatCommonAPI::isValidImage(path); }

std::optional<std::string> VMChatViewController::giphyImgPathByGiphyID(const Text& giphyID)
{
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger)
        return std::nullopt;
    const auto info = giphyInfoOf(messenger.get(), giphyID.value_or(""));
    if (!info)
        return std::nullopt;
    const std::string big = textOf(*info, "_bigLocalPath");
    // Picks by whether the big path is filled in and, unlike showGiphyFile, does not test the
    // file. The result can be an empty string when the messenger has neither path.
    return big.empty() ? textOf(*info, "_localPath") : big;
}
