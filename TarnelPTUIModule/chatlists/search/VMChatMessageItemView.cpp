/*
 * Shows one message search hit as a row: sender, text with its match positions, and a line with
 * time and conversation. updateUI rebuilds the text from m_itemInfo, either as the hit alone or as
 * the messages around it, then measures it and stores the height in the item. The strip with the
 * two buttons shows on hover; one button posts a notification to jump to the history, the other
 * asks the messenger for context or has the controller hide it. Context comes in through the
 * item's contextInfo, so updateUI has to run again to show it.
 */
#include "chatlists/VMChatMessageItemView.h"

#include <cmath>

#include "VCommonUI/VMDateAdditions.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Date.h"
#include "base/NotificationCenter.h"
#include "base/StringFormat.h"
#include "base/Strings.h"
#include "chatlists/VMChatSearchMessageInfo.h"
#include "chatwindows/VMChatSearchResultViewCtrl.h"
#include "chatlists/rows/ChatListColors.h"
#include "chatlists/rows/RowActions.h"
#include "chatwindows/VMChatSearchMessageTextView.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "messaging/VMChatMessageItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/Box.h"
#include "ui/Cursor.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/LayoutManager.h"
#include "ui/TextStorage.h"

namespace {

constexpr const char* kHitJumpToHistory = "kIM_JumpToHistory";
// U+2029 is the paragraph separator: it ends the line as a paragraph of its own and takes one
// UTF-16 unit, which the link position in addDateAndOwner counts on.
constexpr const char* kHitLineEnd = "\u2029";

ui::AttributedString hitActionTitle(const std::string& key)
{
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFontOfSize(13);
    attributes.foregroundColor = chatlists::calibratedRGB(100, 160, 225);
    return ui::AttributedString(VPBundleHelper::localizedString(key), attributes);
}

ui::ButtonRef hitActionButton(const std::string& key)
{
    auto button = ui::Button::create(ui::Rect(0, 0, 60, 20));
    button->setBordered(false);
    button->setAttributedTitle(hitActionTitle(key));
    button->sizeToFit();
    return button;
}

// The hit's time in whole seconds since 1970, as the hit's date keeps it.
int64_t hitSeconds(const VMChatSearchMessageInfo& hit) { return hit.timeStamp() / 1000; }

// The hit's text with each line end replaced by one blank.
std::string hitOnOneLine(const std::string& text)
{
    std::string line;
    for (char c : text) {
        // Dropping the carriage return turns a CR LF pair into one blank, not two.
        if (c == '\r')
            continue;
        line += c == '\n' ? ' ' : c;
    }
    return line;
}

} // namespace

std::shared_ptr<VMChatMessageItemView> VMChatMessageItemView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatMessageItemView> row(new VMChatMessageItemView(frame));
    // Runs once a shared pointer owns the row, since it asks for self() to bind the buttons.
    row->awakeFromNib();
    return row;
}

VMChatMessageItemView::~VMChatMessageItemView()
{
    // Used without a null check: awakeFromNib must have made the text view, as create sees to.
    m_myTextView->removeFromSuperview();
    m_myTextView.reset();
    m_controller.reset();
    m_itemInfo.reset();
}

void VMChatMessageItemView::awakeFromNib()
{
    const ui::Size size = frame().size;
    m_actionView = ui::View::create(ui::Rect(size.width - 200, 4, 200, 20));
    m_actionView->setAutoresizingMask(ui::Autoresizing::MinXMargin);
    m_myTextView = VMChatSearchMessageTextView::create(ui::Rect(0, 0, 100, 20));
    m_myTextView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinXMargin
                                      | ui::Autoresizing::MaxXMargin | ui::Autoresizing::MinYMargin);
    m_myTextView->setDrawsBackground(false);
    m_myTextView->setSelectable(true);
    m_myTextView->setEditable(false);
    m_myTextView->setTextContainerInset({ 5, 7 });
    addSubview(m_myTextView);
    addSubview(m_actionView);
    m_jumpToButton = hitActionButton("Jump To");
    m_showContextButton = hitActionButton("Show Context");
    m_line = ui::Box::create(ui::Rect(0, 4, 1, 12));
    m_line->setBoxType(ui::BoxType::Separator);
    for (const ui::ViewRef& view : { ui::ViewRef(m_jumpToButton), ui::ViewRef(m_showContextButton), ui::ViewRef(m_line) })
        m_actionView->addSubview(view);
    auto self = this->self<VMChatMessageItemView>();
    chatlists::bindRowAction(m_jumpToButton, self, &VMChatMessageItemView::jumpTo, "jumpTo:");
    chatlists::bindRowAction(m_showContextButton, self, &VMChatMessageItemView::showContext, "showContext:");
    setWantsLayer(true);
    m_actionView->setWantsLayer(true);
    // Needs both buttons and the line in place, as it lays out the strip from their sizes; the
    // strip then stays hidden until enteredView.
    UpdateActionButton(false);
    m_actionView->setHidden(true);
}

void VMChatMessageItemView::UpdateActionButton(bool showsContext)
{
    m_showContextButton->setAttributedTitle(hitActionTitle(showsContext ? "Hide Context" : "Show Context"));
    m_showContextButton->sizeToFit();
    const ui::Rect area = m_actionView->frame();
    // With buttons 50 and 90 wide the strip is 170: Jump To starts at 107, the line at 98 and the
    // context button at 2, leaving 13 points on the right and 15 between the buttons.
    const double width = m_jumpToButton->frame().size.width + m_showContextButton->frame().size.width + 30;
    m_actionView->setFrame(ui::Rect(frame().size.width - width, area.origin.y, width, area.size.height));
    const double jumpX = width - m_jumpToButton->frame().size.width - 13;
    m_jumpToButton->setFrameOrigin({ jumpX, 0 });
    m_showContextButton->setFrameOrigin({ jumpX - 15 - m_showContextButton->frame().size.width, 0 });
    m_line->setFrameOrigin({ jumpX - 9, m_line->frame().origin.y });
}

// ---- Filling ----

void VMChatMessageItemView::updateUI()
{
    if (!ptmanagers::messengerAdapter() || !m_itemInfo || !m_itemInfo->messageInfo())
        return;
    m_myTextView->setString("");
    m_myTextView->setLastJid(std::nullopt);
    // A context flag without any messages falls back to the plain hit, and fillHit then clears the
    // flag.
    const auto& context = m_itemInfo->contextInfo();
    if (m_itemInfo->isShowContext() && context && !context->empty())
        fillContext();
    else
        fillHit();
    // Measured only after filling, as the height decides the frame: 60 used in a row 100 high puts
    // the text at y 40.
    const float used = layOutText();
    m_itemInfo->setHeight(used);
    m_myTextView->setFrame(ui::Rect(0, frame().size.height - used, frame().size.width, used));
    setNeedsDisplay(true);
}

void VMChatMessageItemView::fillContext()
{
    const VMChatSearchMessageInfo& hit = *m_itemInfo->messageInfo();
    // The messages have arrived, so showContext may send a request again later.
    m_itemInfo->setIsWaiting(false);
    UpdateActionButton(true);
    addDateAndOwner(true);
    for (const base::Value& value : *m_itemInfo->contextInfo()) {
        auto message = value.objectAs<VMMessageAdapter>();
        if (!message)
            continue;
        m_myTextView->addnameWithJID(message->getSenderID());
        // Only the message whose ID equals the hit's gets the match ranges; one without an ID
        // compares unequal.
        const bool isHit = message->m_XMPPGuid == std::optional<std::string>(hit.messageID());
        m_myTextView->addTextMessageContent(message, isHit ? hit.positionArray() : std::vector<base::Range> {});
    }
}

void VMChatMessageItemView::fillHit()
{
    const VMChatSearchMessageInfo& hit = *m_itemInfo->messageInfo();
    UpdateActionButton(false);
    // Cleared also when the flag was set but there is no context to show, so the next click asks
    // for it instead of hiding it.
    m_itemInfo->setIsShowContext(false);
    m_myTextView->addnameWithJID(hit.senderJID());
    m_myTextView->addContent(hitOnOneLine(hit.body()), hit.positionArray());
    addDateAndOwner(false);
}

float VMChatMessageItemView::layOutText()
{
    auto layout = m_myTextView->layoutManager();
    if (!layout)
        return 0;
    // The used rectangle covers only text already laid out, so layout is forced first.
    layout->ensureLayoutForTextContainer(m_myTextView->textContainer().get());
    return static_cast<float>(layout->usedRectForTextContainer(m_myTextView->textContainer().get()).size.height);
}

bool VMChatMessageItemView::isTextViewHeightChanged()
{
    if (!m_itemInfo)
        return false;
    // Compares and stores in one step, so a change is reported once and the caller has to act on
    // it then.
    const float used = layOutText();
    const bool changed = used != m_itemInfo->height();
    m_itemInfo->setHeight(used);
    return changed;
}

// ---- The time and conversation line ----

std::string VMChatMessageItemView::timeText() const
{
    // The item and its message are dereferenced unchecked; addDateAndOwner tests both before it
    // calls.
    const VMChatSearchMessageInfo& hit = *m_itemInfo->messageInfo();
    const base::Date date = base::Date::dateWithTimeIntervalSince1970(static_cast<double>(hitSeconds(hit)));
    // The calendar year ("yyyy"): the week-based year would date the last
    // days of December in the next year.
    if (VMDateAdditions::isSameDayWithDate(date, base::Date::now()))
        return VMDateAdditions::stringWithPattern(date, "hh:mm a") + ", " + VPBundleHelper::localizedString("Today");
    return VMDateAdditions::stringWithPattern(date, "hh:mm a, MM dd, yyyy");
}

void VMChatMessageItemView::addDateAndOwner(bool heading)
{
    auto facade = ptmanagers::messengerAdapter();
    if (!facade || !m_itemInfo || !m_itemInfo->messageInfo())
        return;
    const std::string time = timeText();
    if (time.empty())
        return;
    const std::string& sessionID = m_itemInfo->messageInfo()->sessionID();
    auto session = facade->getSessionByID(sessionID);
    // No session or an empty title leaves the time alone, without a link.
    std::string title = session ? session->getSessionTitle().value_or("") : std::string();
    if (base::utf16Length(title) > kMaxTitleLength)
        title = base::substringWithRange(title, { 0, kMaxTitleLength }) + "...";
    const bool withTitle = session && !title.empty();
    std::string line = time;
    if (withTitle)
        line = base::stringWithFormat(VPBundleHelper::localizedString(session->isGroup() ? "%@ in %@" : "%@ with %@"),
                                      { time, title });
    ui::TextAttributes attributes;
    attributes.foregroundColor = chatlists::calibratedRGB(153, 153, 153);
    attributes.font = ui::Font::systemFontOfSize(12);
    attributes.paragraphStyle = heading ? m_myTextView->headInfoStyle() : m_myTextView->textParagraphStyle();
    ui::AttributedString text(line + kHitLineEnd, attributes);
    if (withTitle) {
        ui::TextAttributes link;
        link.underlineStyle = 1;
        link.cursor = ui::Cursor::pointingHandCursor();
        // The link holds the session ID, as the visible title may be cut.
        link.link = sessionID;
        const uint64_t length = base::utf16Length(title);
        // Counts back from the end over the paragraph separator, so the title must come last in
        // the line, also in translated formats: "10:15 AM, Today in Team" has 24 units with the
        // separator, and the link starts at 24 - 1 - 4 = 19.
        text.addAttributes(link, { text.length() - 1 - length, length });
    }
    m_myTextView->textStorage()->appendAttributedString(text);
}

// ---- Actions ----

std::string VMChatMessageItemView::peerOfHit() const
{
    // A session ID that is the user's own JID does not name the other side, so the sender is
    // taken; otherwise, or without a messenger, the session ID stands.
    const VMChatSearchMessageInfo& hit = *m_itemInfo->messageInfo();
    auto facade = ptmanagers::messengerAdapter();
    return facade && facade->isMyJID(hit.sessionID()) ? hit.senderJID() : hit.sessionID();
}

void VMChatMessageItemView::jumpTo(const base::Object*)
{
    auto facade = ptmanagers::messengerAdapter();
    if (!facade || !m_itemInfo || !m_itemInfo->messageInfo())
        return;
    const std::string peer = peerOfHit();
    // Milliseconds are cut: a hit at 1500999 asks with 1500000 and posts 1500.
    const int64_t seconds = hitSeconds(*m_itemInfo->messageInfo());
    std::optional<std::string> requestID;
    // Nothing is posted unless the request went out with an ID, since the notification carries
    // that ID.
    if (!facade->searchMessageContextWith(peer, &requestID, seconds * 1000, kJumpCount) || !requestID || requestID->empty())
        return;
    base::Dictionary info;
    info.set("sessionID", base::Value(peer));
    info.set("requestID", base::Value(*requestID));
    info.set("date", base::Value(static_cast<double>(seconds)));
    base::NotificationCenter::defaultCenter()->post(kHitJumpToHistory, base::Value(), std::move(info));
}

void VMChatMessageItemView::showContext(const base::Object*)
{
    if (!m_itemInfo || !m_itemInfo->messageInfo())
        return;
    // The button works as a toggle: shown context is handed to the controller to hide, and no
    // request is sent.
    if (m_itemInfo->isShowContext()) {
        if (auto pane = controller())
            pane->hideContext(m_itemInfo);
        return;
    }
    auto facade = ptmanagers::messengerAdapter();
    if (m_itemInfo->isWaiting() || !facade)
        return;
    std::optional<std::string> requestID;
    const bool issued = facade->searchMessageContextWith(peerOfHit(), &requestID,
                                                         hitSeconds(*m_itemInfo->messageInfo()) * 1000, kContextCount);
    // Set only for a request that went out, so after a failure the button can be tried again.
    if (issued)
        m_itemInfo->setIsWaiting(true);
    // A failed try also drops the ID of any earlier request.
    m_itemInfo->setRequestID(issued ? requestID : std::nullopt);
}

// ---- Hover ----

void VMChatMessageItemView::enteredView()
{
    if (isLastEnteredView())
        return;
    VMChatGroupListBaseView::enteredView();
    setNeedsDisplay(true);
    m_actionView->setHidden(false);
}

void VMChatMessageItemView::existedView()
{
    VMChatGroupListBaseView::existedView();
    setNeedsDisplay(true);
    m_actionView->setHidden(true);
}

void VMChatMessageItemView::drawRect(const ui::Rect& dirtyRect)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // The tint stays without hover while context is shown.
    const bool tinted = (m_itemInfo && m_itemInfo->isShowContext()) || entered();
    context->setFillColor(tinted ? chatlists::calibratedRGB(244, 249, 253) : ui::Color::whiteColor());
    context->fillRect(dirtyRect);
}
