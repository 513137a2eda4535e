// The preview run of a text message's links: when a message asks for one,
// putting it in and taking it out, folding and unfolding it, and building it
// again when the crawler reports.
#include <algorithm>
#include <optional>
#include <string>

#include "VCommonUI/VMPTURLPreviewCell.h"
#include "VCommonUI/VMUtil.h"
#include "base/UserDefaults.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/hover/VMChatExpandableButton.h"
#include "chatview/list/LinkPreviewInfo.h"
#include "chatview/list/RunKeys.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/ParagraphStyle.h"
#include "ui/TextBlock.h"
#include "ui/TextStorage.h"

using namespace chat_runs;

namespace {

// Attribute on the whole preview run, holding the XMPP GUID of the message it belongs to. It is
// how a preview is found again for hiding or for a finished download.
constexpr const char* kPreviewID = "previewID";
constexpr double kPreviewTextWidth = 360;
constexpr double kLargePreviewTextWidth = 600;

} // namespace

// End-to-end encrypted messages get no preview, whatever the setting says.
bool VMChatMessagesTextView::isEnableLinkPreviewWithMessage(const MessageRef& message)
{
    const base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults();
    return message && defaults && defaults->boolForKey(link_preview::kVPSettingShowLinkPreview)
        && !message->isE2EMessage;
}

// Puts a preview under a message and returns the number of characters inserted, 0 if there is
// none. The limit counts the links found in the text, including those the messenger knows nothing
// about: five links give no preview even if only one is known.
uint64_t VMChatMessagesTextView::getLinkPreviewWithMessageID(const std::string& guid, const std::string& body)
{
    const std::vector<std::string> links = VMUtil::parseHTTPURLs(body);
    if (isHistory() || links.empty() || links.size() > link_preview::kMostLinks)
        return 0;
    const LinkInfos infos = linkInfosOfText(body, guid, true);
    if (infos.empty())
        return 0;
    return addLinkPreviewForXMPPMessageID(guid, infos, true);
}

// The list is searched by message ID, so the GUID is first translated through the session. A
// message the session does not know gives a range that is not found.
base::Range VMChatMessagesTextView::findMessageRangeWithXMPPGuid(const std::string& guid)
{
    auto session = getChatSession();
    auto message = session && !guid.empty() ? session->getMessageByXMPPGuid(guid) : nullptr;
    if (!message || !message->m_msgID || message->m_msgID->empty())
        return { base::kNotFound, 0 };
    return findMessageRangeWithMessageID(*message->m_msgID);
}

// A preview starts directly behind its message: for a message at { 10, 5 } the character at 15 is
// examined. Any other type there means that the message shows no preview.
std::string VMChatMessagesTextView::previewGuidAfterMessage(const std::string& messageID) const
{
    const base::Range message = findMessageRangeWithMessageID(messageID);
    if (!message.found() || message.max() >= textStorage()->length() || uiTypeAtIndex(message.max()) != kLinkPreview)
        return {};
    const base::Value guid = textStorage()->valueOfAttribute(kPreviewID, message.max());
    return guid.isString() ? guid.stringValue() : std::string();
}


// Collects the links the messenger can already describe and skips the others. With ownership, each
// link must also pass isNeedShowLinkPreview, which may make this message its owner; without it the
// owners are neither asked nor changed.
VMChatMessagesTextView::LinkInfos VMChatMessagesTextView::linkInfosOfText(const std::string& text,
                                                                          const std::string& guid,
                                                                          bool withOwnership)
{
    LinkInfos infos;
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger)
        return infos;
    for (const std::string& link : VMUtil::parseHTTPURLs(text)) {
        const auto known = messenger->fuzzyGetLinkMetaInfoWithURL(link);
        VMPTURLPreviewInfoRef info = known ? link_preview::infoFromValue(base::Value(*known)) : nullptr;
        if (info && (!withOwnership || isNeedShowLinkPreview(info->url, guid)))
            infos.push_back(std::move(info));
    }
    return infos;
}

// Finds the place behind the message and marks the message as expanded before the overload below
// inserts the run. A preview already standing there stops it, so a message does not get two. The
// marking changes attributes only, so the range found at the start still gives the right index.
uint64_t VMChatMessagesTextView::addLinkPreviewForXMPPMessageID(const std::string& guid, const LinkInfos& infos,
                                                                bool shouldDownload)
{
    if (infos.empty())
        return 0;
    const base::Range range = findMessageRangeWithXMPPGuid(guid);
    if (!range.found() || range.max() > textStorage()->length() || uiTypeAtIndex(range.max()) == kLinkPreview)
        return 0;
    textStorage()->addAttribute(kIsPreviewExpanded, true, range);
    setPreviewTextBlock(range);
    const bool followsEnd = shouldAutoScroll();
    const uint64_t length = addLinkPreviewForXMPPMessageID(guid, infos, range.max(), shouldDownload);
    if (followsEnd)
        scrollToEndOfDocument();
    return length;
}

// Builds the preview run and inserts it at the index, returning its length. The infos are shared
// pointers, so the paths and states that preparePreviewPicture writes are the ones the cell sees.
uint64_t VMChatMessagesTextView::addLinkPreviewForXMPPMessageID(const std::string& guid, const LinkInfos& infos,
                                                                uint64_t index, bool shouldDownload)
{
    if (guid.empty() || infos.empty())
        return 0;
    // Must exist before the loop, because preparePreviewPicture writes accepted requests straight
    // into it.
    if (!m_previewImagesDownloadInfo)
        m_previewImagesDownloadInfo.emplace();
    for (const VMPTURLPreviewInfoRef& info : infos) {
        preparePreviewPicture(*info, false, guid, shouldDownload);
        preparePreviewPicture(*info, true, guid, shouldDownload);
    }
    auto cell = VMPTURLPreviewCell::create();
    cell->setJid(guid);
    cell->setPreviewInfos(infos);
    Run run = attachmentRun(cell);
    const base::Range whole { 0, run.length() };
    ui::TextAttributes style;
    style.paragraphStyle = getParagraphStyleForCurrentMessageType(kLinkPreview, int64_t(index));
    run.addAttributes(style, whole);
    run.addAttribute(kUIType, int32_t(kLinkPreview), whole);
    run.addAttribute(kPreviewID, guid, whole);
    insertRun(run, index);
    // The text behind the preview now has a different neighbour above it, so its paragraph style
    // is worked out again: a run of 2 inserted at 15 means from 17 on. At the end of the text
    // there is nothing to update.
    if (index + run.length() < textStorage()->length())
        updateContentParagraphStyleFromIndex(index + run.length());
    return run.length();
}

// Limits the text of a message with a preview to a fixed width, 600 in the large view and 360
// otherwise. It keeps the rest of each paragraph's style and replaces only the text blocks.
void VMChatMessagesTextView::setPreviewTextBlock(base::Range messageRun)
{
    const auto& storage = textStorage();
    const double width = m_isLargeView ? kLargePreviewTextWidth : kPreviewTextWidth;
    for (uint64_t at = messageRun.location; at < messageRun.max() && at < storage->length();) {
        const base::Range paragraph = storage->paragraphRangeForRange({ at, 0 });
        ui::ParagraphStyle style = storage->attributesAtIndex(at).paragraphStyle.value_or(
            ui::ParagraphStyle::defaultParagraphStyle());
        style.setTextBlocks({ ui::TextBlock(width, ui::TextBlockValueType::Absolute) });
        ui::TextAttributes attributes;
        attributes.paragraphStyle = style;
        storage->addAttributes(attributes, paragraph);
        // Goes on to the next paragraph, and by at least one character, so that an empty paragraph
        // range cannot hold the loop in place. Paragraphs { 10, 8 } and { 18, 12 } of a message at
        // { 10, 20 } take it from 10 to 18 to 30, where it ends.
        at = std::max(paragraph.max(), at + 1);
    }
}

// Searches from the end of the text, so the lowest matching preview wins. The range is written
// only on success; callers that pass one must set it to a sensible value first.
std::shared_ptr<VMPTURLPreviewCell> VMChatMessagesTextView::findPreviewCellWithMessageID(const std::string& guid,
                                                                                         base::Range* range) const
{
    const auto& storage = textStorage();
    std::shared_ptr<VMPTURLPreviewCell> found;
    storage->enumerateAttribute(kPreviewID, { 0, storage->length() }, ui::TextStorage::Direction::Backwards,
                                [&](const ui::TextAttributes& attributes, base::Range run) {
                                    const base::Value id = attributes.customValue(kPreviewID);
                                    // The GUID marks the whole run, but the cell hangs on the
                                    // attachment character, so a run that does not start with one
                                    // is passed over.
                                    if (!id.isString() || id.stringValue() != guid
                                        || storage->characters()[run.location] != ui::kAttachmentCharacter)
                                        return true;
                                    const auto attachment = storage->attributesAtIndex(run.location).attachment;
                                    found = attachment ? std::dynamic_pointer_cast<VMPTURLPreviewCell>(attachment->cell)
                                                       : nullptr;
                                    if (found && range)
                                        *range = run;
                                    return !found;
                                });
    return found;
}

// Rebuilds the preview of a message from what the messenger knows now. The expanded mark has three
// states: absent means there was no preview yet and one may be added, false means it is folded and
// stays so, true means the old one is taken out first.
void VMChatMessagesTextView::reloadLinkPreviewForMessageID(const std::string& guid)
{
    base::Range range = findMessageRangeWithXMPPGuid(guid);
    if (!range.found())
        return;
    const base::Value expanded = textStorage()->valueOfAttribute(kIsPreviewExpanded, range.location);
    if (!expanded.isNull()) {
        if (!expanded.boolValue())
            return;
        // Hidden, not removed, so the message keeps its links and passes the ownership check
        // below. The range is looked up again because text was deleted.
        hideLinkPreviewWithID(guid, false);
        range = findMessageRangeWithXMPPGuid(guid);
    }
    const LinkInfos infos = linkInfosOfText(textStorage()->attributedSubstring(range).string(), guid, true);
    if (infos.empty())
        return;
    const bool followsEnd = shouldAutoScroll();
    addLinkPreviewForXMPPMessageID(guid, infos, true);
    auto session = getChatSession();
    if (auto message = session ? session->getMessageByXMPPGuid(guid) : nullptr)
        updateHeadForMessage(message, true);
    if (followsEnd)
        scrollToEndOfDocument();
}

// Deletes the first preview run of this message. With shouldRemove the message is left as if it
// had had no preview: the mark goes and its links are free for other messages. Otherwise the mark
// becomes false and the links stay its own, which is what folding needs.
void VMChatMessagesTextView::hideLinkPreviewWithID(const std::string& guid, bool shouldRemove)
{
    if (guid.empty())
        return;
    const auto& storage = textStorage();
    std::optional<base::Range> preview;
    storage->enumerateAttribute(kPreviewID, { 0, storage->length() }, ui::TextStorage::Direction::Forwards,
                                [&](const ui::TextAttributes& attributes, base::Range run) {
                                    const base::Value id = attributes.customValue(kPreviewID);
                                    if (id.isString() && id.stringValue() == guid)
                                        preview = run;
                                    return !preview;
                                });
    if (!preview)
        return;
    deleteRange(*preview);
    // After the deletion this index belongs to whatever followed the preview, and that text gets
    // its paragraph style worked out anew.
    if (preview->location < storage->length() && uiTypeAtIndex(preview->location))
        updateContentParagraphStyleFromIndex(preview->location);
    const base::Range message = findMessageRangeWithXMPPGuid(guid);
    if (!message.found() || message.max() > storage->length())
        return;
    if (shouldRemove) {
        storage->removeAttribute(kIsPreviewExpanded, message);
        removeLink2MsgItemBy(guid);
    } else {
        // reloadLinkPreviewForMessageID reads this false as folded and leaves the message alone
        // until it is unfolded.
        storage->addAttribute(kIsPreviewExpanded, false, message);
    }
}

// The button's state is flipped first, so the old state is kept to choose the branch. Folding
// hides the preview but leaves the link owners as they are.
void VMChatMessagesTextView::expandOrCollapseLinkPreview(VMChatExpandableButton& sender)
{
    const bool followsEnd = shouldAutoScroll();
    const bool wasExpanded = sender.isExpanded();
    sender.setIsExpanded(!wasExpanded);
    const std::string guid = sender.messageID();
    if (wasExpanded) {
        hideLinkPreviewWithID(guid, false);
    } else if (!guid.empty()) {
        const base::Range range = findMessageRangeWithXMPPGuid(guid);
        if (range.found() && range.max() <= textStorage()->length()) {
            const std::string text = textStorage()->attributedSubstring(range).string();
            // Unfolding skips the ownership check, so a message can show its preview again even if
            // a later one has taken over the link. It also starts no downloads: pictures appear
            // only if their files are already there.
            const LinkInfos infos = linkInfosOfText(text, guid, false);
            if (!infos.empty())
                addLinkPreviewForXMPPMessageID(guid, infos, false);
            // Set even when no link could be described, so a later reload does not take the
            // message for a folded one. The range is looked up again after the insertion.
            textStorage()->addAttribute(kIsPreviewExpanded, true, findMessageRangeWithXMPPGuid(guid));
        }
    }
    redrawVisibleRect();
    if (followsEnd)
        scrollToEndOfDocument();
}

// The observation ends before the maps it works on are dropped. Requests already handed to the
// messenger are not cancelled here; their results just no longer reach this view.
void VMChatMessagesTextView::cleanUpLinkPreviews()
{
    m_previewDownloadObservation.cancelAll();
    m_previewImagesDownloadInfo.reset();
    m_link2MSGGuidDict.reset();
}
