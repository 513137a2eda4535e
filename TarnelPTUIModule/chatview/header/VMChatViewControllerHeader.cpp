// The one-to-one header: presence, encryption, phone button, avatar, title,
// and the layout of its buttons.
#include "chatview/VMChatViewController.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMChatPaneControls.h"
#include "VCommonUI/VMIMImageButton.h"
#include "VCommonUI/VMPTRoundImageView.h"
#include "chatlists/VMPTStatusImage.h"
#include "chatview/header/HeaderSupport.h"
#include "chatview/pane/PaneText.h"
#include "chatview/pane/VMChatPushOnPushOffButton.h"
#include "chatwindows/VMChatWindowLeftDownView.h"
#include "core/VMBuddyAdapter.h"
#include "core/VPAvatarLoader.h"
#include "messaging/VMMessengerAdapter.h"
#include "phone/VMSIPCallHelper.h"
#include "ui/Window.h"

namespace {

// Holds the same number as kAvailable in HeaderSupport.cpp, which is local to that file, so the
// two have to change together.
constexpr int64_t kPresenceAvailable = 3;
constexpr uint32_t kEncryptable = 2;
constexpr double kDisabledAlpha = 0.25;

} // namespace

void VMChatViewController::updateSingleChatUI()
{
    VMMessengerAdapter* adapter = chat_header::messenger();
    auto peer = getBuddyInfo();
    // Without a peer or a messenger nothing below can be worked out, so the header keeps what it
    // shows.
    if (m_isVelaRoom || !peer || !adapter)
        return;
    // Blocked contacts and robots skip presence, encryption and the phone button, because
    // showBlockedHeader and updateToRobotUI set up their headers. The redraw, status, avatar and
    // title steps below still run for them.
    if (!m_isBlocked && !m_isRobot) {
        // The flag takes the result of the request, so a successful request is not repeated while
        // a failed one is tried again on the next update. The isEmpty test also guards the
        // dereference of m_jID.
        if (!m_hasGetPresence && !chat_pane::isEmpty(peer->m_jID))
            m_hasGetPresence = adapter->getBuddiesPresence({ *peer->m_jID }, true);
        if (m_inputTextViewContainer)
            m_inputTextViewContainer->setStatus(kInputNormal);
        // Only the result 2 counts as encrypted; any other result clears m_isEncrypted. It is set
        // before the input container is updated further down.
        m_isEncrypted =
            adapter->checkE2EAbility(static_cast<int32_t>(adapter->getMyE2EOption()), peer->m_jID) == kEncryptable;
        if (m_isEncrypted && !m_contentsButton->isHidden())
            m_contentsButton->setHidden(true);
        updateInputContainer();
        VMSIPCallHelper* phone = chat_header::phone();
        // The button is disabled only while a phone object exists and reports a call. With no
        // phone object it stays enabled here, and whether it is visible is decided elsewhere, in
        // showUnblockedHeader and noticeSipRegisterResult.
        setPhoneButtonEnabled(!(phone && phone->isCallingOrInCall()));
    }
    if (m_inputTextViewContainer)
        m_inputTextViewContainer->setNeedsDisplay(true);
    updateSingleChatOnlineStatus();
    showSingleChatAvatar(*peer);
    setWindowTitleToName();
}

void VMChatViewController::showSingleChatAvatar(const VMBuddyAdapter& peer)
{
    const std::string jid = peer.m_jID.value_or("");
    // The sources are tried in order: downloaded picture, initials from the screen name, initials
    // from the email, then no image. The downloaded flag alone selects the first branch. The jid
    // goes along with either name, and is empty when the peer has none.
    if (peer.m_isPictureDownloaded)
        m_singleChatImage = VPAvatarLoader::imageWithPath(peer.m_localPicturePath);
    else if (!chat_pane::isEmpty(peer.m_screenName))
        m_singleChatImage = VMPTRoundImageView::generateFixedSizeImageWithName(*peer.m_screenName, jid);
    else if (!chat_pane::isEmpty(peer.m_email))
        m_singleChatImage = VMPTRoundImageView::generateFixedSizeImageWithName(*peer.m_email, jid);
    else
        m_singleChatImage = nullptr;
}

void VMChatViewController::setWindowTitleToName()
{
    if (ui::WindowRef window = paneWindow())
        window->setTitle(windowName());
}

void VMChatViewController::updateSingleChatOnlineStatus()
{
    if (isGroupChat())
        return;
    auto peer = getBuddyInfo();
    if (!peer)
        return;
    // Runs once per request, when the contact becomes available. The flag is cleared before
    // decoding so that a status update arriving during it does not start it again. This stands
    // ahead of the hidden test below because decoding does not depend on a visible status line.
    if (m_shoudDecodeWhenSomeoneOnline && peer->imPresence == kPresenceAvailable) {
        m_shoudDecodeWhenSomeoneOnline = false;
        decodeVisableUndecodedMessages();
    }
    if (m_statusString->isHidden())
        return;
    showPresence(*peer);
}

void VMChatViewController::showPresence(const VMBuddyAdapter& peer)
{
    VMMessengerAdapter* adapter = chat_header::messenger();
    // A block overrides presence, so this branch returns before any presence field is read. It
    // asks the messenger rather than m_isBlocked, so the line follows the messenger's current
    // state.
    if (adapter && adapter->isUserBlocked(peer.m_jID)) {
        if (m_statusImage) {
            m_statusImage->setIsBlcoked(true);
            m_statusImage->setNeedsDisplay(true);
        }
        const chat_header::PresenceWord blocked = chat_header::blockedWord();
        m_statusString->setStringValue(chat_pane::text(blocked.key));
        m_statusString->setTextColor(blocked.color);
        return;
    }
    if (m_statusImage) {
        // The blocked mark has to be taken off here, since the same image view may have shown a
        // blocked contact before.
        m_statusImage->setIsBlcoked(false);
        m_statusImage->setPresencStatus(peer.imPresenceStatus);
        m_statusImage->setIsPresenceSynced(peer.isPresenceSynced);
        // The mobile mark needs both conditions: presence 3 with no desktop online sets it, while
        // presence 1 with no desktop online does not.
        m_statusImage->setIsMobile(peer.imPresence == kPresenceAvailable && !peer.isDesktopOnline);
        m_statusImage->setStatus(peer.imPresence);
        m_statusImage->setNeedsDisplay(true);
    }
    const auto word = chat_header::presenceWord(peer.imPresence, peer.imPresenceStatus);
    if (!word) {
        m_statusString->setStringValue("");
        return;
    }
    m_statusString->setStringValue(chat_pane::text(word->key));
    m_statusString->setTextColor(word->color);
}

void VMChatViewController::setPhoneButtonEnabled(bool enabled)
{
    m_phoneCallButton->setEnabled(enabled);
    m_phoneCallButton->setAlphaValue(enabled ? 1.0 : kDisabledAlpha);
}

// The first button keeps its place; the phone and More buttons follow it.
void VMChatViewController::updateMeetingButton()
{
    // Positions run left to right from whichever first button is visible. If it starts at x 10
    // with width 80 and the gap is g, a phone button 30 wide goes to 90 + g and More to 120 + 2g.
    // With the phone button hidden, More goes to 90 + g and leaves no hole.
    const ui::ViewRef first = m_returnToMeeting->isHidden() ? ui::ViewRef(m_startVideoButton) : ui::ViewRef(m_returnToMeeting);
    double next = first->frame().origin.x + first->frame().size.width + kHeaderButtonGap;
    if (!m_phoneCallButton->isHidden()) {
        // The height comes from the More button, so the two share a baseline whatever the phone
        // button's own y was.
        m_phoneCallButton->setFrameOrigin(ui::Point(next, m_moreButton->frame().origin.y));
        next += m_phoneCallButton->frame().size.width + kHeaderButtonGap;
    }
    m_moreButton->setFrameOrigin(ui::Point(next, m_moreButton->frame().origin.y));
}
