// The profile card's live parts: links that exist only while the pointer is
// on them, and what a click on each does.
#include "chatlists/profile/VMUserProfileView.h"

#include "base/Value.h"
#include "core/PTManagers.h"
#include "core/VPPTSinkEventHandler.h"
#include "messaging/VPFriend.h"
#include "phone/VMSIPCallHelper.h"
#include "ui/LayoutManager.h"
#include "ui/OutsideAddress.h"
#include "ui/TextContainer.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

namespace {

// The range is half open: location 10 with length 5 holds 10 to 14, not 15, and an empty range
// holds no index.
bool isInProfileRange(uint64_t index, base::Range range)
{
    return range.length > 0 && index >= range.location && index < range.max();
}

} // namespace

// Takes the pointer from window to view to text container coordinates, then asks the layout for
// the character there. No value means the pointer is on no character, including when the view has
// no window.
std::optional<uint64_t> VMUserProfileView::characterUnderPointer()
{
    auto card = m_textView->window();
    if (!card)
        return std::nullopt;
    // The pointer's current position is asked of the window rather than taken from an event, and a
    // null source view means window coordinates.
    const ui::Point inView = m_textView->convertPointFromView(card->mouseLocationOutsideOfEventStream(), nullptr);
    const ui::Point origin = m_textView->textContainerOrigin();
    const ui::Point inText { inView.x - origin.x, inView.y - origin.y };
    const auto& container = m_textView->textContainer();
    const ui::Size size = container->containerSize();
    if (inText.x < 0 || inText.y < 0 || inText.x > size.width || inText.y > size.height)
        return std::nullopt;
    auto layout = m_textView->layoutManager();
    const uint64_t index = layout->characterIndexForPoint(inText, container.get());
    // The index can equal the length when the text is empty or the point lies past its end, and a
    // one-character range there would be invalid.
    if (index >= m_textView->textStorage()->length())
        return std::nullopt;
    // The layout may answer a character near the point, as in the blank after a short line, so
    // only a point inside the glyph's own box counts.
    const ui::Rect glyph = layout->boundingRectForGlyphRange(layout->glyphRangeForCharacterRange({ index, 1 }), container.get());
    if (!ui::rectContainsPoint(glyph, inText))
        return std::nullopt;
    return index;
}

void VMUserProfileView::textViewMouseMove()
{
    if (m_emailRange.length == 0 && m_linkRange.length == 0 && m_sipPhoneRange.length == 0)
        return;
    const std::optional<uint64_t> index = characterUnderPointer();
    if (!index) {
        removeLiveLinks();
        return;
    }
    // Each link is set or cleared on its own, so moving straight from the e-mail to the web link
    // ends one and starts the other in the same call.
    setLiveLink(m_emailRange, m_emailURL, isInProfileRange(*index, m_emailRange));
    setLiveLink(m_linkRange, m_linkURL, isInProfileRange(*index, m_linkRange));
    setLiveSipNumber(isInProfileRange(*index, m_sipPhoneRange));
}

void VMUserProfileView::textViewMouseExited() { removeLiveLinks(); }

void VMUserProfileView::removeLiveLinks()
{
    auto storage = m_textView->textStorage();
    for (base::Range range : { m_emailRange, m_linkRange, m_sipPhoneRange })
        if (range.length > 0)
            storage->removeAttribute(ui::TextAttribute::Link, range);
}

// The link attribute covers the whole range, not just the character under the pointer. A range
// without a URL stays plain text.
void VMUserProfileView::setLiveLink(base::Range range, const std::optional<std::string>& url, bool pointerOn)
{
    if (range.length == 0)
        return;
    auto storage = m_textView->textStorage();
    if (pointerOn && url) {
        ui::TextAttributes link;
        link.link = *url;
        storage->addAttributes(link, range);
    } else {
        storage->removeAttribute(ui::TextAttribute::Link, range);
    }
}

void VMUserProfileView::setLiveSipNumber(bool pointerOn)
{
    if (m_sipPhoneRange.length == 0)
        return;
    auto storage = m_textView->textStorage();
    if (pointerOn && canDial(true)) {
        ui::TextAttributes live;
        // This only makes the number behave as a link: clickedOnLink ignores the link's text and
        // decides by character index.
        live.link = kSipLinkPlaceholder;
        live.toolTip = m_friendInfo->sipPhoneNumber();
        storage->addAttributes(live, m_sipPhoneRange);
    } else {
        storage->removeAttribute(ui::TextAttribute::Link, m_sipPhoneRange);
    }
}

// The contact has an internal number and no SIP call is being placed or
// running; the pointer asks for a registered service, a click for the SIP
// feature.
bool VMUserProfileView::canDial(bool requireRegistered) const
{
    auto sip = ptmanagers::sipCallHelper();
    // The null checks come first because the later terms use both objects. A missing number counts
    // as an empty one.
    if (!sip || !m_friendInfo || m_friendInfo->sipPhoneNumber().value_or("").empty() || sip->isCallingOrInCall())
        return false;
    return requireRegistered ? sip->isSIPRegistered() : sip->isSIPFeatureEnabled();
}

// Works out the target from the clicked index and the stored ranges. The dial check is repeated
// here because a call may have started since the pointer made the number live.
bool VMUserProfileView::clickedOnLink(ui::TextView& /*textView*/, const std::string& /*link*/, uint64_t charIndex)
{
    if (isInProfileRange(charIndex, m_emailRange) && m_emailURL) {
        ui::openOutsideAddress(*m_emailURL, ui::OutsideAddressKinds::WebPagesAndMail, "chat");
    } else if (isInProfileRange(charIndex, m_linkRange) && m_linkURL) {
        ui::openOutsideAddress(*m_linkURL, ui::OutsideAddressKinds::WebPagesAndMail, "chat");
    } else if (isInProfileRange(charIndex, m_sipPhoneRange) && canDial(false)) {
        // The number can be dereferenced because canDial has just found it present and not empty.
        VPPTSinkEventHandler::notifyObjectObject(kDialInMeetingNotification, base::Value(*m_friendInfo->sipPhoneNumber()),
                                                 base::Value(std::string()));
        // Only dialling runs the close handler; opening an address does not.
        if (m_closeHandler)
            m_closeHandler();
    }
    // Every click is reported as handled, even one that did nothing, so the text view does not try
    // to open the link itself.
    return true;
}
