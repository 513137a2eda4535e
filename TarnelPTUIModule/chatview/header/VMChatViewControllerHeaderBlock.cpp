// The one-to-one header of a blocked contact and of a robot; blocking,
// unblocking and deleting the contact.
#include "chatview/VMChatViewController.h"

#include <memory>
#include <string>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMChatPaneControls.h"
#include "VCommonUI/VMIMImageButton.h"
#include "base/StringFormat.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/header/HeaderSupport.h"
#include "chatview/pane/PaneText.h"
#include "chatwindows/VMChatInputTextView.h"
#include "chatwindows/VMChatWindowLeftDownView.h"
#include "core/VMBuddyAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "phone/VMSIPCallHelper.h"

namespace {

constexpr int64_t kRobotPlaceholder = 2;
constexpr int64_t kRobotCommandPlaceholder = 0;

// Fitting changes the button's width, and updateMeetingButton lays the row out from those widths.
// Titles therefore have to be set before that call.
void showTitle(VMChatButton& button, const char* key)
{
    button.setTitle(chat_pane::text(key));
    button.sizeToFit();
}

} // namespace

// Reads the block state from the messenger and rebuilds the header only when it differs from
// m_isBlocked, so repeated calls cost little. It returns false for a group or without a messenger,
// leaving m_isBlocked as it was; false therefore does not prove that the contact is unblocked.
bool VMChatViewController::userBlockedUpdate()
{
    VMMessengerAdapter* adapter = chat_header::messenger();
    if (!adapter || isGroupChat())
        return false;
    const bool blocked = adapter->isUserBlocked(m_sessionId);
    if (blocked == m_isBlocked)
        return m_isBlocked;
    // Stored before the header is rebuilt, because the methods called below read it:
    // updateToRobotUI returns early while it is true, and updateSingleChatUI skips the presence
    // part.
    m_isBlocked = blocked;
    auto peer = getBuddyInfo();
    if (peer)
        blocked ? showBlockedHeader(*peer) : showUnblockedHeader(*peer);
    setWindowTitleToName();
    return m_isBlocked;
}

void VMChatViewController::showBlockedHeader(const VMBuddyAdapter& peer)
{
    updateInputContainer();
    if (m_inputTextViewContainer) {
        m_inputTextViewContainer->setName(peer.m_screenName.value_or(""));
        m_inputTextViewContainer->setStatus(kInputBlocked);
    }
    m_startVideoButton->setHidden(true);
    // The meeting button doubles as the unblock button. Its title must agree with the order of
    // tests in onReturnToMeeting, which picks the action from m_isBlocked and m_isRobot and not
    // from the title.
    m_returnToMeeting->setHidden(false);
    showTitle(*m_returnToMeeting, "Unblock Contact");
    m_phoneCallButton->setHidden(true);
    VMMessengerAdapter* adapter = chat_header::messenger();
    // A robot is not offered for deletion; for other contacts the messenger decides, and without a
    // messenger the button stays hidden.
    const bool removable = !peer.isRobot && adapter && adapter->canRemoveBuddy(m_sessionId);
    m_moreButton->setHidden(!removable);
    if (removable) {
        m_moreButton->setShowsTriangle(false);
        showTitle(*m_moreButton, "Delete Contact");
    }
    // Comes after the titles and hidden flags, since both feed the layout.
    updateMeetingButton();
    if (m_inputTextViewContainer)
        m_inputTextViewContainer->setNeedsDisplay(true);
    updateSingleChatOnlineStatus();
}

void VMChatViewController::showUnblockedHeader(const VMBuddyAdapter& peer)
{
    if (peer.isRobot) {
        updateToRobotUI();
        return;
    }
    showTitle(*m_returnToMeeting, "Invite to Meeting");
    m_moreButton->setHidden(false);
    m_moreButton->setShowsTriangle(true);
    showTitle(*m_moreButton, "More");
    VMSIPCallHelper* phone = chat_header::phone();
    // Shown only when a phone object exists, it is registered, and the contact has a number.
    m_phoneCallButton->setHidden(!(phone && phone->isSIPRegistered() && !chat_pane::isEmpty(peer.sipPhoneNumber)));
    updateSingleChatUI();
    updateWindowStatus(m_confStatus);
}

void VMChatViewController::updateToRobotUI()
{
    if (isGroupChat())
        return;
    auto peer = getBuddyInfo();
    m_isRobot = peer && peer->isRobot;
    // A blocked robot keeps the blocked header. m_isRobot has already been refreshed above, so it
    // is right even when this returns, and a missing peer makes it false.
    if (!m_isRobot || m_isBlocked)
        return;
    m_textView->unregisterDraggedTypes();
    if (!chat_header::messenger())
        return;
    updateInputContainer();
    if (m_inputTextView)
        m_inputTextView->setPlaceholderType(chat_pane::isEmpty(peer->robotCmdPrefix) ? kRobotPlaceholder
                                                                                    : kRobotCommandPlaceholder);
    m_startVideoButton->setHidden(true);
    m_returnToMeeting->setHidden(false);
    showTitle(*m_returnToMeeting, "Block Contact");
    m_moreButton->setHidden(true);
    updateMeetingButton();
    updateSingleChatOnlineStatus();
    // Hidden after the layout, which is harmless: More is hidden too, so only the block button
    // remains and no visible button depends on the phone button's place.
    m_phoneCallButton->setHidden(true);
}

void VMChatViewController::showBlockAlert()
{
    auto peer = getBuddyInfo();
    const std::string name = peer ? peer->m_screenName.value_or("") : std::string();
    showChatAlertWithType(kAlertBlockContact,
                          base::stringWithFormat(chat_pane::text("Are you sure you want to block %@?"), { name }),
                          base::stringWithFormat(
                              chat_pane::text("%@ will be blocked in your contacts and will not be able to contact you."),
                              { name }));
}

// Works as a toggle despite its name: it unblocks when m_isBlocked is true and blocks otherwise.
// onReturnToMeeting calls it in the first case, blockContactUnlessBlocked in the second. It leaves
// m_isBlocked alone; userBlockedUpdate changes that once the messenger reports the new state.
void VMChatViewController::unblockUser()
{
    VMMessengerAdapter* adapter = chat_header::messenger();
    if (!adapter || !m_sessionId)
        return;
    if (m_isBlocked)
        adapter->unblockContacts({ *m_sessionId });
    else
        adapter->blockContacts({ *m_sessionId });
}

// Only asks. The removal itself happens in removeContactAfterAlert after the user confirms.
void VMChatViewController::deleteContact() { showChatAlertWithType(kAlertDeleteContact); }
