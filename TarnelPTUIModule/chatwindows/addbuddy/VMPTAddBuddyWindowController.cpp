// The add-contact window's searches, outcomes, invitation and countdown.
#include "chatwindows/VMPTAddBuddyWindowController.h"

#include "VCommonUI/StringExtensions.h"
#include "VCommonUI/VMAnotherChatButton.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VMSpeecher.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "base/RunLoop.h"
#include "base/StringFormat.h"
#include "base/Strings.h"
#include "chatwindows/addbuddy/AddBuddyText.h"
#include "chatwindows/addbuddy/VMPTAddBuddyViews.h"
#include "chatwindows/imcontent/IMContentAccess.h"
#include "core/VMBuddyAdapter.h"
#include "core/VPAvatarLoader.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/Pasteboard.h"
#include "ui/Window.h"


namespace {

// The two keys name the delayed calls on the main run loop, so that the notice's call can be
// cancelled without touching the countdown.
constexpr const char* kAddBuddyAutoCloseKey = "autoCloseWithInfo:";
constexpr const char* kAddBuddyHideNotifyKey = "hideNofifyView";
constexpr const char* kAddBuddyFriendDoubleClick = "FriendDoubleClick";
constexpr int kAddBuddyCountdownSeconds = 5;
constexpr double kAddBuddyCountdownStep = 1.0;
constexpr double kAddBuddyNotifyShownFor = 2.0;

std::string addBuddyLocalized(const char* key) { return VPBundleHelper::localizedString(key); }

} // namespace

// Asks for the window only once a shared pointer owns the controller; weak_from_this(), which the
// delayed calls rely on, is empty before that.
std::shared_ptr<VMPTAddBuddyWindowController> VMPTAddBuddyWindowController::create()
{
    std::shared_ptr<VMPTAddBuddyWindowController> made(new VMPTAddBuddyWindowController());
    made->window();
    return made;
}

// The delayed blocks capture a bare this, so pending ones are dropped before the object goes.
VMPTAddBuddyWindowController::~VMPTAddBuddyWindowController() { cancelDelayed(); }

void VMPTAddBuddyWindowController::centerAndShow()
{
    window()->center();
    showWindow();
}

// ---- The form ----

void VMPTAddBuddyWindowController::controlTextDidChange(ui::TextField&)
{
    // An edit makes the last message out of date, so it is hidden while the button is checked
    // again.
    checkButtonStatus();
    if (!m_info->isHidden())
        m_info->setHidden(true);
}

void VMPTAddBuddyWindowController::checkButtonStatus()
{
    // Trimmed just as sendRequest() trims it, so the address validated here is the one that will
    // be searched, and blanks around it do not matter.
    const std::string text = StringExtensions::trimWhitespaceAndNewline(m_search->stringValue());
    m_sendQuestButton->setEnabled(!text.empty() && VMUtil::isValidEmail(text));
}

// Starts the first of two searches. The address is kept in m_email, and both answers are compared
// with it to tell whether they belong to this search.
void VMPTAddBuddyWindowController::sendRequest()
{
    VMMessengerAdapter* im = imcontent::messenger();
    if (!im || !im->isConnectionGood()) {
        showNetworkError();
        return;
    }
    // Left over from an earlier search, this would make showAdded() call a new contact an old one.
    m_isAlreadyFriend = false;
    m_email = StringExtensions::trimWhitespaceAndNewline(m_search->stringValue());
    auto myself = im->getMyself();
    const std::string ownEmail = myself ? myself->m_email.value_or("") : std::string();
    // Looking for one's own address ends here, before the tab changes; an unknown own address does
    // not block the search.
    if (!ownEmail.empty() && ownEmail == m_email)
        return;
    showTab(kAnimationTab);
    // Raised before the call, since onSearchByKeyBack() drops an answer that finds it down.
    m_isSearchingByKey = true;
    im->searchBuddyByKey(m_email);
    m_progress->startAnimation();
}

void VMPTAddBuddyWindowController::showNetworkError()
{
    m_info->setStringValue(addBuddyLocalized("Network error, please try again"));
    m_info->setTextColor(ui::Color::redColor());
    m_info->setHidden(false);
}

// Answer to the first search. With people found, the flag stays up, which tells
// updateViewWithJIDArray() that they can be added without approval. With none, the flag goes down
// and the flow continues with the ids already known for the address or, failing that, with the
// second search.
void VMPTAddBuddyWindowController::onSearchByKeyBack(const std::string& key,
                                                     const std::vector<std::shared_ptr<VPFriend>>& result)
{
    // Drops answers that come when no first search is running or that belong to another address.
    if (!m_isSearchingByKey || key != m_email)
        return;
    VMMessengerAdapter* im = imcontent::messenger();
    if (result.empty()) {
        m_isSearchingByKey = false;
        auto known = im ? im->getJidsByEmail(m_search->stringValue()) : std::nullopt;
        if (known && !known->empty()) {
            stopProgress();
            m_isAlreadyFriend = true;
            updateViewWithJIDArray(*known);
        } else if (im) {
            // The spinner keeps turning, as onSearchBuddyBack() will bring the answer to this
            // second search.
            im->searchBuddy(m_email);
        }
        return;
    }
    stopProgress();
    m_info->setTextColor(ui::Color::blackColor());
    m_info->setHidden(false);
    enableForm();
    std::vector<std::string> jids;
    // Null entries and people without a JID are left out, because the next step works on ids
    // alone.
    for (const auto& person : result)
        if (person && person->JID())
            jids.push_back(*person->JID());
    updateViewWithJIDArray(jids);
}

// Answer to the second search. Ids lead to a contact or an approval request; no ids mean the
// address is not registered, and the user is offered an email invitation.
void VMPTAddBuddyWindowController::onSearchBuddyBack(const std::string& key, const std::vector<std::string>& jids)
{
    // An answer for another address than the one searched is not ours.
    if (key != m_email)
        return;
    stopProgress();
    m_info->setTextColor(ui::Color::blackColor());
    if (!jids.empty()) {
        updateViewWithJIDArray(jids);
    } else {
        m_unRegisterInfo->setStringValue(m_email);
        showTab(kUnregisterTab);
        VMSpeecher::speakString(m_unRegisterTitle->stringValue());
    }
    enableForm();
    m_info->setHidden(false);
}

// Chooses the outcome for the ids found. An established contact among them is shown as such.
// Otherwise the first id is used: added directly if the first search found it, or sent a request
// for approval if not. For ids A and B where only B is a contact, B is shown and nothing is added.
void VMPTAddBuddyWindowController::updateViewWithJIDArray(const std::vector<std::string>& jids)
{
    VMMessengerAdapter* im = imcontent::messenger();
    if (jids.empty() || !im)
        return;
    std::string contact;
    for (const auto& candidate : jids) {
        auto buddy = im->isMyContact(candidate) ? im->getBuddyByJID(candidate) : nullptr;
        // A pending buddy has not approved yet, so it does not count as a contact.
        if (buddy && !buddy->isPending) {
            contact = candidate;
            break;
        }
    }
    if (contact.empty() && !m_isSearchingByKey) {
        sendContactRequest(jids.front());
        return;
    }
    const bool isContact = !contact.empty();
    if (!isContact && m_isSearchingByKey) {
        // Lowered once the answer has been used, so a repeated one does not add the person again.
        m_isSearchingByKey = false;
        im->addSameOrgBuddyByJID(jids.front());
    }
    showAdded(isContact ? contact : jids.front(), isContact);
}

// Somebody outside the organisation: a request the other user must approve.
void VMPTAddBuddyWindowController::sendContactRequest(const std::string& jid)
{
    // Used without a null check: updateViewWithJIDArray() returns early when there is no
    // messenger.
    VMMessengerAdapter* im = imcontent::messenger();
    m_approveInfo->setStringValue(m_email);
    showTab(kDoneTab);
    // The full count is shown at once, because the first tick comes a second later.
    m_approveOK->setTitle(addbuddy::countdownTitle(addBuddyLocalized("OK"), kAddBuddyCountdownSeconds));
    auto buddy = im->getBuddyByJID(jid);
    // Name and email are passed on when the messenger already knows the person, and left unset
    // otherwise.
    im->addBuddyByJID(jid, buddy ? buddy->m_screenName : std::nullopt, buddy ? buddy->m_email : std::nullopt);
    im->refreshBuddyVCard(jid, true);
    VMSpeecher::speakString(base::stringWithFormat("%@ %@", { m_approveTitle->stringValue(), m_approveInfo->stringValue() }));
    // The "2" makes each tick retitle this tab's button; "1" stands for the invitation tab's.
    requestAutoClose(kAddBuddyCountdownSeconds, "2");
}

void VMPTAddBuddyWindowController::showAdded(const std::string& jid, bool isContact)
{
    VMMessengerAdapter* im = imcontent::messenger();
    auto buddy = im ? im->getBuddyByJID(jid) : nullptr;
    std::string name;
    // Falls back to the email when the screen name is missing or empty, so the dereference happens
    // only when a name is there. With no buddy the name stays empty.
    if (buddy)
        name = buddy->m_screenName.value_or("").empty() ? buddy->m_email.value_or("") : *buddy->m_screenName;
    const bool already = isContact || m_isAlreadyFriend;
    m_addedTitle->setAttributedStringValue(
        addbuddy::addedTitle(addbuddy::shortenedName(name, kMostNameCharacters),
                             addBuddyLocalized(already ? "is already a contact." : "is now your contact.")));
    showTab(kAddedTab);
    if (buddy && VPAvatarLoader::isValidImagePath(buddy->m_localPicturePath))
        m_avatar->setImage(VPAvatarLoader::imageWithPath(buddy->m_localPicturePath));
    else
        m_avatar->setImage(VMPTRoundImageView::generateFixedSizeImageWithName(buddy ? buddy->m_screenName.value_or("") : "",
                                                                              jid));
    // Remembered for startChat(), which posts it when the button is clicked; the buddy's own id is
    // preferred to the one searched.
    m_jid = buddy ? buddy->m_jID.value_or(jid) : jid;
    m_imageView->setHidden(m_isAlreadyFriend);
    VMSpeecher::speakString(m_addedTitle->stringValue());
}

// ---- Invitation ----

void VMPTAddBuddyWindowController::sendEmailInvitation()
{
    showTab(kSendTab);
    if (VMMessengerAdapter* im = imcontent::messenger())
        im->addBuddyByEmail(m_email);
    m_OKButton->setTitle(addbuddy::countdownTitle(addBuddyLocalized("OK"), kAddBuddyCountdownSeconds));
    requestAutoClose(kAddBuddyCountdownSeconds, "1");
    VMSpeecher::speakString(base::stringWithFormat("%@ %@", { m_sendedInfo->stringValue(),
                                                            addBuddyLocalized("LN_ACCESSIBILITY_Window_will_close_21244") }));
}

void VMPTAddBuddyWindowController::copyInvitation() { showCopiedNotice(m_notifyView); }
void VMPTAddBuddyWindowController::copyAnotherInvitation() { showCopiedNotice(m_anotherNotifyView); }

// Shows the strip for two seconds, and only if the text really reached the pasteboard.
void VMPTAddBuddyWindowController::showCopiedNotice(const std::shared_ptr<VMPTAddBuddyNotifyView>& notice)
{
    if (!copyToPasteboard())
        return;
    auto* loop = base::RunLoop::main();
    // A second copy restarts the time: copying at 0 and again at 1.5 seconds hides the strip at
    // 3.5, where the first call would have hidden it at 2.
    loop->cancelPerforms(target(), kAddBuddyHideNotifyKey, base::Value());
    notice->setHidden(false);
    loop->performAfterDelay(std::weak_ptr<const void>(weak_from_this()), kAddBuddyHideNotifyKey, base::Value(), kAddBuddyNotifyShownFor,
                            [this] { hideNofifyView(); });
    VMSpeecher::speakString(addBuddyLocalized("Email invitation copied to clipboard"));
}

// Fails when there is no messenger, no invitation text or the pasteboard refuses the string.
bool VMPTAddBuddyWindowController::copyToPasteboard()
{
    VMMessengerAdapter* im = imcontent::messenger();
    const std::string text = im ? im->getAddBuddyEmail().value_or("") : std::string();
    if (text.empty())
        return false;
    ui::Pasteboard* board = ui::Pasteboard::generalPasteboard();
    // Cleared only after the text is known to exist, so a failed lookup leaves the user's
    // clipboard as it was.
    board->clearContents();
    return board->setString(text);
}

// Hides both strips, since one delayed call serves whichever of them was shown.
void VMPTAddBuddyWindowController::hideNofifyView()
{
    m_notifyView->setHidden(true);
    m_anotherNotifyView->setHidden(true);
}

// ---- Closing ----

void VMPTAddBuddyWindowController::startChat()
{
    VMMessengerAdapter* im = imcontent::messenger();
    if (im && im->isIMChatDisabled()) {
        close();
        return;
    }
    if (m_jid.empty())
        return;
    // The chat is opened by whoever observes this notification; the controller only supplies the
    // id that showAdded() stored.
    base::NotificationCenter::defaultCenter()->post(kAddBuddyFriendDoubleClick, base::Value(self<base::Object>()),
                                                    base::Dictionary { { "JID", base::Value(m_jid) } });
    close();
}

// The typed address stays in the field, so it can be corrected and searched again.
void VMPTAddBuddyWindowController::back() { showTab(kMainTab); }
void VMPTAddBuddyWindowController::onOK() { close(); }

// Schedules a single tick one second ahead. The second passed is the number on the button now, and
// the tick schedules the next one itself.
void VMPTAddBuddyWindowController::requestAutoClose(int second, const char* button)
{
    const base::Dictionary info { { "second", base::Value(static_cast<int64_t>(second)) },
                                  { "button", base::Value(std::string(button)) } };
    base::RunLoop::main()->performAfterDelay(std::weak_ptr<const void>(weak_from_this()), kAddBuddyAutoCloseKey, base::Value(info),
                                             kAddBuddyCountdownStep, [this, info] { autoCloseWithInfo(info); });
}

void VMPTAddBuddyWindowController::autoCloseWithInfo(const base::Dictionary& info)
{
    const base::Value* second = info.find("second");
    const base::Value* button = info.find("button");
    // Incomplete information ends the countdown without closing the window, as no further tick is
    // scheduled.
    if (!second || !button || second->isNull() || button->isNull())
        return;
    const int64_t left = second->longLongValue();
    // Starting from 5, the ticks show 4, 3, 2 and 1, and the fifth, arriving with 1, closes the
    // window, so zero is never displayed.
    if (left < 2) {
        close();
        return;
    }
    const bool sendTab = button->stringValue() == "1";
    (sendTab ? m_OKButton : m_approveOK)->setTitle(addbuddy::countdownTitle(addBuddyLocalized("OK"), left - 1));
    requestAutoClose(static_cast<int>(left - 1), sendTab ? "1" : "2");
}

// Runs for a click and for the countdown's end alike, and prepares the window for its next
// showing.
void VMPTAddBuddyWindowController::windowWillClose(ui::Window&)
{
    // A tick left pending would go on counting and close the window after it was opened again.
    cancelDelayed();
    m_notifyView->setHidden(true);
    m_search->setStringValue("");
    m_sendQuestButton->setEnabled(false);
    stopProgress();
    m_info->setHidden(true);
    showTab(kMainTab);
}

void VMPTAddBuddyWindowController::cleanUp()
{
    stopProgress();
    cancelDelayed();
}

// Gives no key, so the countdown and the notice's hiding are both dropped.
void VMPTAddBuddyWindowController::cancelDelayed()
{
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(target());
}

void VMPTAddBuddyWindowController::stopProgress()
{
    // Can be reached through cleanUp(), so a spinner not made yet is tolerated.
    if (m_progress)
        m_progress->stopAnimation();
}

void VMPTAddBuddyWindowController::enableForm()
{
    m_sendQuestButton->setEnabled(true);
    m_search->setEnabled(true);
}

// The loaded check goes first, so that window() is not asked before there is one.
bool VMPTAddBuddyWindowController::isWindowVisible() { return isWindowLoaded() && window()->isVisible(); }
