// The conversation around a search hit: text messages with their emoji
// pictures and mention chips, and picture messages.
#include <algorithm>
#include <system_error>

#include "VCommonUI/VMPTIMMediaCells.h"
#include "VCommonUI/VMPTTokenCells.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Strings.h"
#include "business/IVelaMessenger.h"
#include "business/MessageStyleRecords.h"
#include "chatwindows/VMChatSearchMessageTextView.h"
#include "chatwindows/searchhits/SearchHitText.h"
#include "chatwindows/views/ChatWindowViewDrawing.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "emoji/BuiltInEmoji.h"
#include "emoji/BuiltInEmojiCell.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/TextReplacement.h"

namespace {

// addTextMessageContent hands these types over to addImageMessage, which turns away the others, so
// both must use the same test.
bool searchHitIsPictureType(int32_t type) { return type == 1 || type == 5 || type == 6; }

bool searchHitFileThere(const std::optional<std::string>& path)
{
    std::error_code error;
    // The form of exists() with an error code does not throw: a path that cannot be checked counts
    // as absent, as do a missing and an empty one.
    return path && !path->empty() && std::filesystem::exists(*path, error);
}

// The first place of the text in the attributed text (UTF-16); kNotFound when absent.
uint64_t searchHitFind(const ui::AttributedString& text, const std::string& what)
{
    // Searching for an empty string would succeed at place 0, so it is ruled out first.
    if (what.empty())
        return base::kNotFound;
    // Ranges of attributed text count UTF-16 units, so both strings are converted before the
    // search. A byte offset would be wrong after the first character outside ASCII: "é" is two
    // bytes but one unit.
    const std::u16string haystack = base::utf8ToUtf16(text.string());
    const size_t at = haystack.find(base::utf8ToUtf16(what));
    return at == std::u16string::npos ? base::kNotFound : at;
}

void searchHitReplace(ui::AttributedString& text, base::Range range, ui::AttributedString token)
{
    // The token usually differs in length from the text it replaces, so places behind it that were
    // worked out earlier no longer hold.
    text = ui::replacingRanges(text, { ui::TextReplacement { range, std::move(token) } });
}

// A mention chip; one that names the user or everyone stands out in blue.
ui::AttributedString searchHitMention(const std::string& name, const std::string& jid, bool highlighted)
{
    auto cell = VMPTAtUserCell::create();
    cell->setName(name);
    cell->setJid(jid);
    ui::AttributedString token = cell->attachmentString();
    if (highlighted) {
        ui::TextAttributes background;
        background.backgroundColor = chat_view_drawing::rgb(45, 140, 255);
        // The background covers the whole chip.
        token.addAttributes(background, { 0, token.length() });
    }
    return token;
}

} // namespace

void VMChatSearchMessageTextView::addTextMessageContent(const std::shared_ptr<VMMessageAdapter>& message,
                                                        const std::vector<base::Range>& positions)
{
    // Picture types are sorted out before the body is checked, because such a message may have no
    // text.
    if (message && searchHitIsPictureType(message->m_msgType)) {
        addImageMessage(*message);
        return;
    }
    // Nothing is appended for a missing message, an empty body or when there is no messenger
    // adapter.
    if (!message || message->m_msgBody.value_or("").empty() || !ptmanagers::messengerAdapter())
        return;
    ui::AttributedString text(*message->m_msgBody + search_hit_text::kParagraphEnd);
    // Matches are marked first, while the text still has the offsets they were worked out for.
    // Attributes do not change its length, so the emoji runs still fit afterwards; the
    // replacements that follow do change it.
    if (!positions.empty()) {
        search_hit_text::markHitMessage(text);
        search_hit_text::highlightMatches(text, positions);
    }
    applyEmojiRuns(*message, text);
    // Mentions are found by searching the text as it now is, so they can follow the emoji
    // replacements.
    applyMentions(*message, text);
    // The body look goes on last so that it also covers the emoji and chips just put in and the
    // paragraph end.
    text.addAttributes(search_hit_text::bodyLook(m_contextparagraphStyle), { 0, text.length() });
    textStorage()->appendAttributedString(text);
}

// The runs come from the sender: a run is applied only inside the text and
// for an emoji of the table, so that no offset or index it gives reaches the
// text or the table unchecked. From the last run to the first, so that the
// places of earlier runs stay where they were.
void VMChatSearchMessageTextView::applyEmojiRuns(const VMMessageAdapter& message, ui::AttributedString& text) const
{
    // The adapter is held in a local variable for as long as the plain messenger pointer taken
    // from it is used.
    auto adapter = ptmanagers::messengerAdapter();
    IVelaMessenger* messenger = adapter ? adapter->getIMMessager() : nullptr;
    if (!messenger || !message.m_extention)
        return;
    std::vector<MessageStyleItem_s> runs;
    messenger->GetMessageStyleItems(static_cast<const MessageExtension_s*>(message.m_extention), runs);
    // The length before any replacement, with the paragraph end counted.
    const uint64_t fullLength = text.length();
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        const built_in_emoji::Entry* entry = built_in_emoji::entry(run->emojiIndex);
        // The sign is tested before the casts below, since -1 would turn into a huge unsigned
        // offset. An empty run such as 3 to 3 is skipped too.
        if (!entry || run->start < 0 || run->end <= run->start)
            continue;
        const auto start = static_cast<uint64_t>(run->start);
        const auto end = static_cast<uint64_t>(run->end);
        // The first test keeps a run from reaching the end of the closing paragraph mark. The
        // second uses the current length, which earlier replacements may have shortened, so a run
        // that no longer fits is skipped.
        if (end >= fullLength || end > text.length())
            continue;
        auto cell = built_in_emoji::makeCell(entry->index, entry->shortName, false);
        // Without a cell the written form of the emoji stays in the text.
        if (cell)
            searchHitReplace(text, { start, end - start }, cell->attachmentString());
    }
}

void VMChatSearchMessageTextView::applyMentions(const VMMessageAdapter& message, ui::AttributedString& text) const
{
    const std::vector<std::string> mentioned = message.m_atList.value_or(std::vector<std::string>());
    // A message without a list can still address everyone, so both are checked.
    if (mentioned.empty() && !message.m_atEveryone)
        return;
    auto adapter = ptmanagers::messengerAdapter();
    const std::string me = adapter ? adapter->getMySelfJID() : std::string();
    for (const std::string& jid : mentioned) {
        const std::string name = adapter ? adapter->getFriendNameByJID(jid).value_or("") : std::string();
        // Without a known name there is nothing to look for, and the mention stays plain text.
        if (name.empty())
            continue;
        // For the name "Ann" the text is searched for "@Ann", and the first place found becomes
        // the chip. The chip is highlighted if the jid is the user's own or the one for everyone.
        const std::string shown = "@" + name;
        const uint64_t at = searchHitFind(text, shown);
        if (at != base::kNotFound)
            searchHitReplace(text, { at, base::utf16Length(shown) },
                             searchHitMention(shown, jid, jid == me || jid == kEveryoneJID));
    }
    if (!message.m_atEveryone)
        return;
    const std::string localizedAll = VPBundleHelper::localizedString("@all");
    // The spellings are tried in this order and the first one found is replaced; the loop then
    // ends, so one chip for everyone is made here.
    for (const std::string& written : { std::string("@all"), std::string("@everyone"), localizedAll }) {
        const uint64_t at = searchHitFind(text, written);
        if (at == base::kNotFound)
            continue;
        // The localized word keeps its own form on the chip. A written "@everyone" is shown as
        // "@all" unless it is also the localized word.
        const std::string name = written == localizedAll && written != "@all" ? localizedAll : std::string("@all");
        searchHitReplace(text, { at, base::utf16Length(written) }, searchHitMention(name, kEveryoneJID, true));
        return;
    }
}

void VMChatSearchMessageTextView::addImageMessage(const VMMessageAdapter& message)
{
    if (!searchHitIsPictureType(message.m_msgType))
        return;
    ui::TextAttachment attachment;
    // Type 6 is shown from the file itself, but only once it is downloaded and still on disk.
    // Until then it takes the other branch and gets a preview or the placeholder.
    if (message.m_msgType == 6 && message.m_isFileDownloaded && searchHitFileThere(message.m_localFilePath)) {
        auto file = VMPTFileWrapper::initWithPath(*message.m_localFilePath);
        if (file) {
            file->setFilename(*message.m_localFilePath);
            file->setFilePath(message.m_localFilePath);
            file->setMessageID(message.m_msgID);
            file->setPreferredFilename(std::filesystem::path(*message.m_localFilePath).filename().string());
            attachment.image = ui::Image::imageWithData(file->regularFileContents());
        }
        attachment.fileWrapper = file;
    } else {
        ui::ImageRef picture;
        // The flag alone is not enough, as the file may have been removed since the download. The
        // full file is tried only if no downloaded preview is on disk.
        if (message.m_isPreviewPicDownloaded && searchHitFileThere(message.m_picturePreviewPath))
            picture = ui::Image::imageWithContentsOfFile(*message.m_picturePreviewPath);
        else if (message.m_isFileDownloaded && searchHitFileThere(message.m_localFilePath))
            picture = ui::Image::imageWithContentsOfFile(*message.m_localFilePath);
        // A picture that could not be loaded ends here as well, so the message still gets a line.
        if (!picture)
            picture = VPBundleHelper::getImageByName("image_placeholder");
        auto cell = VMPTIMImageCell::initImageCell(picture);
        // The cell gets both paths and both download flags whichever picture it shows, the
        // placeholder included.
        cell->setMessageID(message.m_msgID);
        cell->setPreviewPath(message.m_picturePreviewPath);
        cell->setPath(message.m_localFilePath);
        cell->setIsDownloaded(message.m_isFileDownloaded);
        cell->setIsPreviewDownloaded(message.m_isPreviewPicDownloaded);
        attachment.cell = cell;
    }
    ui::AttributedString line = ui::AttributedString::withAttachment(std::move(attachment));
    // The paragraph end is added before the style is applied, so the style covers it and whatever
    // is appended next starts a new paragraph.
    line.append(search_hit_text::kParagraphEnd);
    ui::TextAttributes look;
    look.paragraphStyle = m_contextparagraphStyle;
    line.addAttributes(look, { 0, line.length() });
    textStorage()->appendAttributedString(line);
}
