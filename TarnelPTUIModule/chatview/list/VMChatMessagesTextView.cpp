/*
 * Sets up the conversation list view and answers questions about its text. The text storage is
 * itself the model: runs of whole paragraphs ending in U+2029 carry their message ID and type as
 * attributes, and the queries read these back instead of keeping a separate list. Small helpers
 * build, tag, insert and delete runs, while most lookups by message go through one search that
 * remembers paragraph starts. Headers, files and code snippets are cells hanging on attachment
 * characters, so they are updated in place and then redrawn or laid out again. The session is
 * fetched by its ID whenever it is needed.
 */
#include "chatview/VMChatMessagesTextView.h"

#include <algorithm>
#include <cctype>

#include "VCommonUI/VMPTBaseTextAttachmentCell.h"
#include "VCommonUI/VMPTCodeSnippetCells.h"
#include "VCommonUI/VMPTFileCells.h"
#include "VCommonUI/VMPTIMHeaderCell.h"
#include "base/Log.h"
#include "chatview/VMChatMessagesTextViewDelegate.h"
#include "chatview/drawing/VMChatLayoutManager.h"
#include "chatview/list/RunKeys.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "emoji/VMCodeEditMgr.h"
#include "emoji/VMDownloadMgr.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/LayoutManager.h"
#include "ui/TextContainer.h"

using namespace chat_runs;

// The view is owned by a shared_ptr before didCreate and awakeFromNib run, so both work on a
// complete, owned object. No nib loads it, hence the direct call to awakeFromNib.
std::shared_ptr<VMChatMessagesTextView> VMChatMessagesTextView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatMessagesTextView> view(new VMChatMessagesTextView(frame));
    view->didCreate();
    view->setEditable(false);
    view->awakeFromNib();
    return view;
}

void VMChatMessagesTextView::awakeFromNib()
{
    // The layout manager is replaced first, so that the scaling set below lands on the one that
    // stays.
    textContainer()->replaceLayoutManager(VMChatLayoutManager::create());
    // Attachments wider than their line are scaled to it, each axis on its own.
    layoutManager()->setDefaultAttachmentScaling(ui::ImageScaling::AxesIndependently);
}

// Drops the delegate, the session and the cached identity along with the editing and preview
// state. After this getMyJID has to ask the messenger again.
void VMChatMessagesTextView::cleanUp()
{
    m_listDelegate.reset();
    m_lastMessage.reset();
    m_sessionID.reset();
    m_myJID.reset();
    m_editingMessageID.reset();
    m_undecodedMessages.reset();
    cleanUpHoverButtons();
    releaseEditView();
    cleanUpLinkPreviews();
}

// ---- Helpers ----

VMChatMessagesTextView::Run VMChatMessagesTextView::attachmentRun(
    const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell)
{
    // The run comes to two units, the attachment character and U+2029; code that steps over
    // headers, dates and previews by 2 relies on this.
    Run run = cell->attachmentString();
    run.append(kParagraphEnd, textAttribute());
    return run;
}

// Tags the run from end to end, its U+2029 included, so that any index inside it gives the same ID
// and type. Without an ID only the type is set.
void VMChatMessagesTextView::markRun(Run& run, const Text& messageID, int32_t uiType)
{
    const base::Range whole { 0, run.length() };
    if (messageID)
        run.addAttribute(kMessageID, *messageID, whole);
    run.addAttribute(kUIType, uiType, whole);
}

// An index at or past the end appends, so a location that was the end before a deletion still
// works.
void VMChatMessagesTextView::insertRun(const Run& run, uint64_t index)
{
    if (index >= textStorage()->length())
        textStorage()->appendAttributedString(run);
    else
        textStorage()->insertAttributedString(run, index);
}

// An empty range is skipped; any other must lie within the storage, as it is passed on unchecked.
void VMChatMessagesTextView::deleteRange(base::Range range)
{
    if (range.length > 0)
        textStorage()->deleteCharactersInRange(range);
}

void VMChatMessagesTextView::redrawVisibleRect() { setNeedsDisplayInRect(visibleRect()); }

// Gives nothing for an index past the end or for text without a numeric type, which lets callers
// probe a neighbouring position without checking the length first.
std::optional<int32_t> VMChatMessagesTextView::uiTypeAtIndex(uint64_t index) const
{
    if (index >= textStorage()->length())
        return std::nullopt;
    const base::Value value = textStorage()->valueOfAttribute(kUIType, index);
    if (!value.isNumber())
        return std::nullopt;
    return value.intValue();
}

// An empty ID counts as none, just like a missing attribute or an index past the end.
std::optional<std::string> VMChatMessagesTextView::messageIDAtIndex(uint64_t index) const
{
    if (index >= textStorage()->length())
        return std::nullopt;
    const base::Value value = textStorage()->valueOfAttribute(kMessageID, index);
    if (!value.string() || value.string()->empty())
        return std::nullopt;
    return *value.string();
}

// The effective range is sought over the whole storage, so it reaches in both directions as far as
// the same ID goes, wherever in the run the index lies. An index past the end gives kNotFound.
base::Range VMChatMessagesTextView::rangeOfMessageRunAt(uint64_t index) const
{
    base::Range range { base::kNotFound, 0 };
    if (index < textStorage()->length())
        textStorage()->valueOfAttribute(kMessageID, index, &range, { 0, textStorage()->length() });
    return range;
}

// A bit mask over the types 1 to 13, where bit 0 stands for type 1. 0xD5C has bits 2, 3, 4, 6, 8,
// 10 and 11 set, so 3, 4, 5, 7, 9, 11 and 12 are normal while 1, 2, 6, 8, 10 and 13 are not. Types
// from 14 up are normal, and so are 0 and negative ones, because the unsigned subtraction makes
// them large.
bool VMChatMessagesTextView::isNormalMessageType(int32_t uiType)
{
    const uint32_t bit = uint32_t(uiType) - 1;
    return bit > 12 || ((0xD5Cu >> bit) & 1u) != 0;
}

// ---- Queries ----

base::Range VMChatMessagesTextView::findMessageRangeWithMessageID(const std::string& messageID) const
{
    const auto& storage = textStorage();
    const std::u16string& text = storage->characters();
    // The paragraph found last time, when it still starts a paragraph of
    // this message: a pass over many messages (their headers redrawn one
    // by one) then costs one search, not one per message.
    if (auto known = m_messageParagraphs.find(messageID); known != m_messageParagraphs.end()) {
        const uint64_t start = known->second.first;
        // The remembered start is only a hint, since edits move text without updating it. It
        // counts only if it still follows a U+2029, or is 0, and the ID there still matches;
        // otherwise the full search runs.
        if (start < text.size() && (start == 0 || text[start - 1] == 0x2029)) {
            const base::Value value = storage->valueOfAttribute(kMessageID, start);
            if (value.string() && *value.string() == messageID)
                return rangeOfMessageRunAt(start);
        }
    }
    // Otherwise from the end towards the start, one paragraph at a time:
    // every run is whole paragraphs, so the ID at a paragraph's start is the
    // run's, and recent messages are found first. The paragraphs passed on
    // the way are noted (of one message the latest paragraph met in this
    // search), so a pass from the oldest message to the newest searches once.
    const uint64_t search = ++m_paragraphSearches;
    for (uint64_t end = text.size(); end > 0;) {
        // end - 1 is the paragraph's own terminator, so the walk back begins there and stops just
        // after the previous one. In "ab¶cd¶" (¶ for U+2029) end is 6 and start becomes 3; the
        // next round has end 3 and start 0.
        uint64_t start = end - 1;
        while (start > 0 && text[start - 1] != 0x2029)
            --start;
        const base::Value value = storage->valueOfAttribute(kMessageID, start);
        if (const std::string* id = value.string()) {
            auto [noted, added] = m_messageParagraphs.try_emplace(*id, start, search);
            // An entry left by an earlier search may be out of date and is overwritten. One made
            // by this search is kept: the walk goes backwards, so it is the later paragraph of
            // that message.
            if (!added && noted->second.second != search)
                noted->second = { start, search };
            if (*id == messageID)
                return rangeOfMessageRunAt(start);
        }
        end = start;
    }
    // A message without a run is not remembered, so asking for it costs a walk through the whole
    // text each time.
    return { base::kNotFound, 0 };
}

// Gives the file cell only when the run begins with an attachment holding one; a text message or a
// cell of another kind gives null.
std::shared_ptr<VMPTSendFileCell> VMChatMessagesTextView::findCellWithMessageID(const std::string& messageID) const
{
    const base::Range range = findMessageRangeWithMessageID(messageID);
    if (!range.found() || textStorage()->characters()[range.location] != ui::kAttachmentCharacter)
        return nullptr;
    const auto attachment = textStorage()->attributesAtIndex(range.location).attachment;
    return attachment ? std::dynamic_pointer_cast<VMPTSendFileCell>(attachment->cell) : nullptr;
}

void VMChatMessagesTextView::enumerateCellsInRange(base::Range range, const CellVisitor& visit) const
{
    textStorage()->enumerateAttribute(ui::TextAttribute::Attachment, range, ui::AttributedString::Direction::Forwards,
                                      [&](const ui::TextAttributes& attributes, base::Range at) {
                                          // Stretches without a cell are passed over; the visitor
                                          // ends the enumeration by returning false.
                                          return !attributes.attachment || !attributes.attachment->cell
                                                 || visit(attributes.attachment->cell, at);
                                      });
}

// Finds the nearest header before index by walking backwards. Other attachments fail the cast and
// the walk goes on past them; a header at index itself is not considered.
std::shared_ptr<VMPTNewIMHeaderCell> VMChatMessagesTextView::findPreHeadCellFromIndex(uint64_t index) const
{
    std::shared_ptr<VMPTNewIMHeaderCell> header;
    if (index > textStorage()->length())
        return header;
    textStorage()->enumerateAttribute(ui::TextAttribute::Attachment, { 0, index },
                                      ui::AttributedString::Direction::Backwards,
                                      [&](const ui::TextAttributes& attributes, base::Range) {
                                          if (attributes.attachment)
                                              header = std::dynamic_pointer_cast<VMPTNewIMHeaderCell>(
                                                  attributes.attachment->cell);
                                          return header == nullptr;
                                      });
    return header;
}

// A range reaching past the end gives nullopt, whereas a valid range without messages gives an
// empty list. The IDs come in text order.
std::optional<std::vector<std::string>> VMChatMessagesTextView::getMessageIDArrayInRange(base::Range range) const
{
    if (range.max() > textStorage()->length())
        return std::nullopt;
    std::vector<std::string> ids;
    textStorage()->enumerateAttribute(kMessageID, range, ui::AttributedString::Direction::Forwards,
                                      [&](const ui::TextAttributes& attributes, base::Range) {
                                          const base::Value value = attributes.customValue(kMessageID);
                                          if (value.string() && !value.string()->empty())
                                              ids.push_back(*value.string());
                                          return true;
                                      });
    return ids;
}

// Tries the messages of the range from the top, or from the bottom when isFirst is false, and
// stops at the first one with a server time. If none has one, the result is whatever the last
// lookup gave, which may be null or a message whose server time is 0.
VMChatMessagesTextView::MessageRef VMChatMessagesTextView::findFirstOrLastMessageInRange(base::Range range,
                                                                                         bool isFirst)
{
    auto ids = getMessageIDArrayInRange(range);
    if (!ids)
        return nullptr;
    if (!isFirst)
        std::reverse(ids->begin(), ids->end());
    auto session = getChatSession();
    MessageRef message;
    for (const std::string& id : *ids) {
        message = session ? session->getMessageByID(id) : nullptr;
        if (message && message->svrSideTime != 0)
            break;
    }
    return message;
}

// Turns the visible rectangle into container coordinates, then into glyphs and characters. With an
// inset and origin of 10, a view from x 0 and 400 wide becomes x 0 and 380 wide.
base::Range VMChatMessagesTextView::currentVisibleCharRange()
{
    ui::Rect visible = visibleRect();
    const double inset = textContainerInset().width;
    visible.origin.x += inset;
    visible.size.width -= 2 * inset;
    const ui::Point origin = textContainerOrigin();
    visible.origin.x -= origin.x;
    visible.origin.y -= origin.y;
    auto layout = layoutManager();
    const base::Range glyphs = layout->glyphRangeForBoundingRect(visible, textContainer().get());
    return layout->characterRangeForGlyphRange(glyphs);
}

VMChatMessagesTextView::Text VMChatMessagesTextView::oldestMessageID() const
{
    Text oldest;
    textStorage()->enumerateAttribute(kMessageID, { 0, textStorage()->length() },
                                      ui::AttributedString::Direction::Forwards,
                                      [&](const ui::TextAttributes& attributes, base::Range) {
                                          const base::Value value = attributes.customValue(kMessageID);
                                          if (value.string())
                                              oldest = *value.string();
                                          // The list runs from oldest to newest, so the first ID
                                          // met ends the enumeration.
                                          return !oldest;
                                      });
    return oldest;
}

bool VMChatMessagesTextView::isTimedChatMsgAdded() const
{
    bool found = false;
    textStorage()->enumerateAttribute(kUIType, { 0, textStorage()->length() },
                                      ui::AttributedString::Direction::Forwards,
                                      [&](const ui::TextAttributes& attributes, base::Range) {
                                          const base::Value value = attributes.customValue(kUIType);
                                          // Each run overwrites the answer, which works because
                                          // the enumeration stops at the first match.
                                          found = value.isNumber() && value.intValue() == kTimedChat;
                                          return !found;
                                      });
    return found;
}

// Gives null when there is no messenger, so callers check the result before using it.
std::shared_ptr<VMMessageSessionAdapter> VMChatMessagesTextView::getChatSession()
{
    auto messenger = ptmanagers::messengerAdapter();
    return messenger ? messenger->getSessionByID(m_sessionID) : nullptr;
}

std::string VMChatMessagesTextView::xmppGuidOfMessageID(const std::string& messageID)
{
    auto session = getChatSession();
    auto message = session && !messageID.empty() ? session->getMessageByID(messageID) : nullptr;
    return message ? message->m_XMPPGuid.value_or(std::string()) : std::string();
}

std::string VMChatMessagesTextView::getMyJID()
{
    if (!m_myJID) {
        auto messenger = ptmanagers::messengerAdapter();
        // Without a messenger nothing is cached, so a later call can still obtain the JID.
        if (!messenger)
            return {};
        m_myJID = messenger->getMySelfJID();
    }
    return *m_myJID;
}

bool VMChatMessagesTextView::isOutgoingForMessage(const MessageRef& message)
{
    auto messenger = ptmanagers::messengerAdapter();
    if (!message || !messenger)
        return false;
    const std::string mine = messenger->getMySelfJID();
    // As long as the own JID is unknown no message counts as outgoing; without this check an empty
    // sender would match an empty JID.
    return !mine.empty() && message->m_senderID == mine;
}

bool VMChatMessagesTextView::isDisableShare()
{
    auto delegate = listDelegate();
    // Sharing counts as allowed when there is no delegate or the delegate gives no answer.
    return delegate ? delegate->isDisableShare().value_or(false) : false;
}

VMChatMessagesTextView::Text VMChatMessagesTextView::getMeetingUrlWithNum(const Text& meetingNumber)
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    const Text domain = util ? util->getProductDomain() : std::nullopt;
    if (!domain || domain->empty() || !meetingNumber || meetingNumber->empty())
        return std::nullopt;
    return *domain + "/j/" + *meetingNumber;
}

namespace {

// Characters that cannot stand in an address as it is written.
bool isUnsafeInAddress(unsigned char c)
{
    // Covers control characters, the space, DEL and the listed signs. Bytes from 0x80 up pass, so
    // UTF-8 text outside ASCII is accepted; the unsigned parameter keeps them from comparing as
    // negative.
    return c <= 0x20 || c == 0x7F || std::string_view("<>\"{}|\\^`").find(char(c)) != std::string_view::npos;
}

// The scheme as written ("HTTPS" of "HTTPS://x"): a letter, then letters,
// digits, "+", "-" or ".", up to the first ":"; empty when there is none.
std::string schemeOf(const std::string& url)
{
    const size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
        return {};
    for (size_t i = 1; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return {};
    }
    return url.substr(0, colon);
}

} // namespace

VMChatMessagesTextView::Text VMChatMessagesTextView::simpleURLString(const std::string& url)
{
    if (url.empty() || std::any_of(url.begin(), url.end(), [](char c) { return isUnsafeInAddress(c); }))
        return std::nullopt;
    std::string simple = url;
    const std::string scheme = schemeOf(url);
    if (!scheme.empty()) {
        const std::string prefix = scheme + "://";
        // Erases the prefix wherever it occurs, not just at the start, but only in the same letter
        // case, since lowercasing comes later.
        for (size_t at = simple.find(prefix); at != std::string::npos; at = simple.find(prefix, at))
            simple.erase(at, prefix.size());
    }
    if (!simple.empty() && simple.back() == '/')
        simple.pop_back();
    std::transform(simple.begin(), simple.end(), simple.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return simple;
}

int VMChatMessagesTextView::getButtonTypePSO(int /*buttonType*/) { return 1; }

// ---- Code snippets ----

bool VMChatMessagesTextView::isNeedShowCodeSnippetCellDownloadTip()
{
    // The tip is for a missing component: once it is installed, the editor setting no longer
    // matters.
    if (VMDownloadMgr::isInstalledForType(1))
        return false;
    return VMCodeEditMgr::isCodeEditorEnabled();
}

void VMChatMessagesTextView::refreshCodeSnippetMsgItem(const std::string& messageID)
{
    const base::Range range = findMessageRangeWithMessageID(messageID);
    if (!range.found())
        return;
    const auto attachment = textStorage()->attributesAtIndex(range.location).attachment;
    auto cell = attachment ? std::dynamic_pointer_cast<VMPTCodeSnippetCell>(attachment->cell) : nullptr;
    const bool needTip = isNeedShowCodeSnippetCellDownloadTip();
    // Layout is invalidated only when the tip really appears or goes away, so repeated refreshes
    // cost little.
    if (!cell || cell->needShowDownloadUI() == needTip)
        return;
    cell->setNeedShowDownloadUI(needTip);
    layoutManager()->invalidateLayoutForCharacterRange(range);
}

// ---- Size and hover ----

void VMChatMessagesTextView::setFrame(const ui::Rect& frame)
{
    // The base class resizes first, so that the container width read below is the new one.
    VMChatTextView::setFrame(frame);
    if (isHistoryMode())
        return;
    const bool large = textContainer()->containerSize().width >= kLargeViewWidth;
    // Only crossing kLargeViewWidth in either direction restyles the previews; other width changes
    // end here.
    if (large == m_isLargeView)
        return;
    m_isLargeView = large;
    updateViewWhenSizeChange();
}

void VMChatMessagesTextView::updateViewWhenSizeChange()
{
    const auto& storage = textStorage();
    // The ranges are collected before any is restyled, so that the storage is not changed while it
    // is being enumerated.
    std::vector<base::Range> expanded;
    storage->enumerateAttribute(kIsPreviewExpanded, { 0, storage->length() },
                                ui::AttributedString::Direction::Forwards,
                                [&](const ui::TextAttributes& attributes, base::Range range) {
                                    // The presence of the attribute is what counts; a stored false
                                    // is collected too.
                                    if (!attributes.customValue(kIsPreviewExpanded).isNull())
                                        expanded.push_back(range);
                                    return true;
                                });
    for (const base::Range range : expanded)
        setPreviewTextBlock(range);
}

void VMChatMessagesTextView::moreButtonHiddenDidChange(bool hidden)
{
    // Reset first, so that each early return below leaves no message hovered.
    m_hoveredIndex = 0;
    if (hidden) {
        redrawVisibleRect();
        return;
    }
    const ui::Point point = mouseLocationInTextContiner();
    auto layout = layoutManager();
    const uint64_t index = layout->characterIndexForPoint(point, textContainer().get());
    if (index >= textStorage()->length() || uiTypeAtIndex(index) != kText)
        return;
    // The message leading a block is skipped; insertHeaderAndUpdateStyleForMessage takes its hover
    // time away as well.
    if (textStorage()->valueOfAttribute(kIsFirstMessage, index).boolValue())
        return;
    const base::Value hover = textStorage()->valueOfAttribute(kHoverIndex, index);
    if (!hover.isNumber())
        return;
    m_hoveredIndex = hover.unsignedLongLongValue();
    redrawVisibleRect();
}

// Brings all headers of this friend up to date, so the enumeration never stops early. The cells
// are changed in place and no text moves, which is why a redraw is enough.
void VMChatMessagesTextView::updateHeaderInfoWithFriendInfo(const std::shared_ptr<VPFriend>& info)
{
    if (!info || textStorage()->length() == 0)
        return;
    auto delegate = listDelegate();
    textStorage()->enumerateAttribute(
        ui::TextAttribute::Attachment, { 0, textStorage()->length() }, ui::AttributedString::Direction::Forwards,
        [&](const ui::TextAttributes& attributes, base::Range) {
            auto cell = attributes.attachment
                ? std::dynamic_pointer_cast<VMPTNewIMHeaderCell>(attributes.attachment->cell)
                : nullptr;
            if (!cell || !cell->JID() || cell->JID() != info->JID())
                return true;
            // An empty name or a missing avatar leaves what the header already shows.
            if (info->friendName() && !info->friendName()->empty())
                cell->setName(info->friendName());
            if (delegate)
                if (auto avatar = delegate->getImageByFriendID(*cell->JID()))
                    cell->setAvatar(*avatar);
            return true;
        });
    redrawVisibleRect();
}
