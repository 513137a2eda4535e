// End-to-end encrypted messages: asking the messenger to decrypt what is in
// view or everything collected, redrawing runs as it reports states, and the
// notice over the list that tells why messages stay encrypted.
#include "chatview/VMChatViewController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/pane/PaneListDelegate.h"
#include "chatwindows/VMChatNotifyView.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"

namespace {

// `m_e2eNotiType`: no notice yet, the one naming who must be online, the
// generic one, and closed for good.
constexpr uint64_t kNoE2ENotice = 0;
constexpr uint64_t kNamedE2ENotice = 1;
constexpr uint64_t kGenericE2ENotice = 2;
constexpr uint64_t kE2ENoticeClosed = 3;

// The state a message the messenger decrypted at once is redrawn with.
constexpr uint32_t kDecodedAtOnce = 7;

} // namespace

// Moves `m_e2eNotiType` on by at most one step a call, going by the undecrypted messages now in
// view: no notice to the named or generic one, named to generic, or a shown notice closed once
// none are left in view. After `kE2ENoticeClosed` nothing here brings a notice back.
void VMChatViewController::checkE2EPromotedBar()
{
    if (m_e2eNotiType == kE2ENoticeClosed || !m_textView)
        return;
    using Visible = VMChatMessagesTextView::VisibleUndecoded;
    const Visible visible = m_textView->getVisableUndecodedMessagesIncludeDecoding(true);
    const int64_t type = visible.e2eType;
    if (type != Visible::kNoneInView && m_e2eNotiType == kNoE2ENotice) {
        // State eleven among the messages in view picks the generic notice, so `kNoE2ENotice`
        // becomes `kGenericE2ENotice`; another type gives `kNamedE2ENotice`.
        const bool generic = type == Visible::kStateElevenInView;
        m_e2eNotiType = generic ? kGenericE2ENotice : kNamedE2ENotice;
        showNotificationWithType(generic ? kNoticeDecryptGeneric : kNoticeDecryptNamed, e2eNoticeName(), false, 0);
        m_shoudDecodeWhenSomeoneOnline = true;
        return;
    }
    // Runs one way: a named notice gives way to the generic one when state eleven comes into view.
    // It does not turn back to a named one while it stays up, since the step above needs
    // `kNoE2ENotice`.
    if (!visible.array.empty() && type == Visible::kStateElevenInView && m_e2eNotiType == kNamedE2ENotice) {
        m_e2eNotiType = kGenericE2ENotice;
        showNotificationWithType(kNoticeDecryptGeneric, std::nullopt, false, 0);
        return;
    }
    if (visible.array.empty() && (m_e2eNotiType == kNamedE2ENotice || m_e2eNotiType == kGenericE2ENotice))
        closeNotifyView();
}

// Gives a name for one-to-one chats alone; a group, or a contact not known, yields nullopt and the
// notice is shown without a name.
std::optional<std::string> VMChatViewController::e2eNoticeName()
{
    if (isGroupChat())
        return std::nullopt;
    auto contact = getBuddyInfo();
    if (!contact)
        return std::nullopt;
    // The test is whether a screen name is set, not whether it has text: a set but empty one still
    // wins over the email.
    return contact->getScreenName() ? contact->getScreenName() : contact->getEmail();
}

void VMChatViewController::decodeVisableUndecodedMessages()
{
    if (!m_shouldCheckE2EBar || !m_textView)
        return;
    // Held as a copy, so the redraws `decodeMessages` sets off in the list cannot change the IDs
    // while they are walked.
    const IDs inView = m_textView->getVisableUndecodedMessagesIncludeDecoding(false).array;
    if (!inView.empty())
        decodeMessages(inView);
    // Comes after the decrypting, so that messages decrypted at once are already updated when the
    // notice is worked out.
    checkE2EPromotedBar();
}

void VMChatViewController::decodeAllMessages()
{
    if (!m_textView)
        return;
    const IDs collected = m_textView->undecodedMessagesArray().value_or(IDs());
    if (collected.empty())
        return;
    decodeMessages(collected);
    // Emptied after the walk, so the next call starts with the messages collected since then.
    m_textView->cleanUndecodeMessagesArray();
}

void VMChatViewController::decodeMessages(const IDs& messageIDs)
{
    auto messenger = ptmanagers::messengerAdapter();
    if (messageIDs.empty() || !messenger)
        return;
    // Redraws just the messages the messenger answers YES for; the others keep their look until a
    // state is reported for them.
    for (const std::string& messageID : messageIDs)
        if (messenger->tryDecodeMessage(messageID, m_sessionId))
            updateE2EMessageStatus(messageID, kDecodedAtOnce);
}

void VMChatViewController::updateE2EMessageStatus(const std::string& messageID, uint32_t /*state*/)
{
    if (m_textView)
        m_textView->updateE2EMessageWithID(messageID, false);
}

void VMChatViewController::updateE2EStatus(uint32_t /*state*/) { updateUI(); }

// Adds the line to encrypted chats alone. Without a contact or a screen name, an empty string
// takes the place of `%@`.
void VMChatViewController::addEncryptionInfo()
{
    if (!m_isEncrypted)
        return;
    auto contact = getBuddyInfo();
    const std::string name = contact ? contact->getScreenName().value_or("") : std::string();
    addLocalNotice(base::stringWithFormat(VPBundleHelper::localizedString("You can start end to end chat with %@ now"),
                                          { name }));
}

void PaneListDelegate::resetE2EBarCheckValue()
{
    // The delegate holds the pane weakly, so a call that comes after the pane is gone does
    // nothing.
    if (auto pane = m_pane.lock())
        pane->resetE2EBarCheckValue();
}

void PaneListDelegate::checkE2EPromotedBar()
{
    if (auto pane = m_pane.lock())
        pane->checkE2EPromotedBar();
}
