// The alert catalogue: the meeting itself and the host's controls over participants.
#include "dialogs/VPAlertManager.h"

#include "base/Strings.h"
#include "breakout/VMLeaveBOWindowController.h"
#include "business/IVelaQABuddy.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "dialogs/alerts/AlertMessageBuilder.h"
#include "dialogs/alerts/VMAlert.h"
#include "dialogs/join/VMRegisterWebinarWindowController.h"
#include "participants/VMClaimHostWindowController.h"
#include "participants/VMRenameWindowController.h"
#include "ui/Window.h"

namespace {

// These two results get special treatment in showClaimHostAlertWithResult: 3036 selects the
// invalid-key message, and -1 opens the window with its key view reset.
constexpr int32_t kHostKeyInvalid = 3036;
constexpr int32_t kClaimHostFreshEntry = -1;
constexpr int kAllowTempTalkErrorType = 43;

} // namespace

void VPAlertManager::showCloseOtherMeetingAlert()
{
    VMAlert& shown = prepareFieldAlert(AlertField::CloseOtherMeeting, 6,
                                       alertText("You have a meeting that is currently in-progress. Please end it to start a new meeting."),
                                       "End Other Meeting", "Cancel");
    placeAndShow(shown, Placement::Centred, false);
}

void VPAlertManager::showNoHostAlert(int32_t minutes)
{
    // The number is put in by plain text replacement of "%d", unlike the "%@" texts that go
    // through alertFormat. With 5 the text reads "This meeting will end in 5 minutes because the
    // host has not joined". A zero or negative value would be inserted unchanged.
    showOneBtnAlertWithContextText(
        base::stringByReplacingOccurrencesOfString(alertText("This meeting will end in %d minutes because the host has not joined"),
                                                   "%d", std::to_string(minutes)),
        {});
}

// Serves both the first opening and the return after a failed check: the result decides whether
// the key view is reset or an error is shown in it.
void VPAlertManager::showClaimHostAlertWithResult(int32_t result)
{
    if (!m_claimHostAlert)
        m_claimHostAlert = makeClaimHostAlert();
    if (!m_claimHostAlert)
        return;
    // Centred only while hidden. A window that is already open stays where the user put it when an
    // error is added.
    if (auto window = m_claimHostAlert->window(); window && !window->isVisible())
        window->center();
    // 0 and -1 reset the view, 3036 reports an invalid key, and every other value, such as 5, asks
    // the user to check the network.
    if (result == 0 || result == kClaimHostFreshEntry)
        m_claimHostAlert->resetClaimHostKeyView();
    else if (result == kHostKeyInvalid)
        m_claimHostAlert->showHostKeyError(alertText("The Host Key you entered is invalid."));
    else
        m_claimHostAlert->showHostKeyError(alertText("Please check your network and try again."));
    // Shown last, so the window comes up with its view already reset or its error already in
    // place.
    m_claimHostAlert->showWindow();
}

// A failed check goes back to the same controller, so the error appears in the window the user
// typed into. Success only closes that window, and does nothing if it was never made.
void VPAlertManager::hostKeyVerifiedWithResult(int32_t result)
{
    if (result != 0) {
        showClaimHostAlertWithResult(result);
        return;
    }
    if (m_claimHostAlert)
        m_claimHostAlert->close();
}

// The type is set before the name is checked; the user only when shown.
void VPAlertManager::showUserNameAlert(AlertField field, int type, const char* formatKey,
                                       const std::optional<std::string>& name, uint32_t userId,
                                       const std::optional<std::string>& jid, const ScreenRef& screen)
{
    // This fetches the field's alert even when the checks below end the call without showing it.
    alertInField(field)->setType(type);
    if (!name || name->empty())
        return;
    // An empty formatted text also ends the call, so no alert appears without a question in it.
    const std::string message = alertFormat(formatKey, { *name });
    if (message.empty())
        return;
    VMAlert& shown = prepareFieldAlert(field, type, message, "OK", "Cancel");
    shown.setUserId(static_cast<int32_t>(userId));
    // Assigned on every showing, even when there is no jid. The Expel field is used both by user
    // id and by jid, so an alert shown for a jid and then for a user id would otherwise keep the
    // earlier jid.
    shown.setJid(jid);
    placeAndShow(shown, Placement::ByScreen, false, nullptr, screen);
}

void VPAlertManager::showMakeHostAlertWithNewHostId(uint32_t userId, const ScreenRef& screen)
{
    showUserNameAlert(AlertField::MakeHost, 1, "Do you want to change the host to %@?", alertUserName(userId), userId,
                      std::nullopt, screen);
}

void VPAlertManager::showMakeCoHostAlertWithNewCoHostId(uint32_t userId, const ScreenRef& screen)
{
    showUserNameAlert(AlertField::MakeCoHost, 2, "Do you want to make %@ the co-host of this meeting?", alertUserName(userId),
                      userId, std::nullopt, screen);
}

void VPAlertManager::showExpelAlertWithUserId(uint32_t userId, const ScreenRef& screen)
{
    showUserNameAlert(AlertField::Expel, 5, "LN_Remove_Confirm_44293", alertUserName(userId), userId, std::nullopt, screen);
}

// Uses the same field and type as removal by user id. Here the jid identifies the person and the
// user id is 0, so whoever handles the answer has to look at the jid.
void VPAlertManager::showExpelAlertWithJID(const std::string& jid, const ScreenRef& screen)
{
    auto* helper = VMUserHelper::sharedHelper();
    // The helper and the attendee may both be missing. If no name comes out of this,
    // showUserNameAlert shows nothing.
    const auto name = alertAttendeeName(helper ? helper->getWebinarUserByJid(jid) : nullptr);
    showUserNameAlert(AlertField::Expel, 5, "LN_Remove_Confirm_44293", name, 0, jid, screen);
}

void VPAlertManager::showRenameAlertWithUserId(uint32_t userId, const ScreenRef& screen)
{
    if (!m_renameAlert)
        m_renameAlert = makeRenameAlert();
    if (!m_renameAlert)
        return;
    // The controller is reused between showings, so the user must be set each time, before the
    // window appears.
    m_renameAlert->setUserId(userId);
    placeWindow(m_renameAlert->window(), Placement::ByScreen, nullptr, screen);
    m_renameAlert->showWindow();
}

// The text is used as given: it is not passed through alertText here or checked for being empty.
void VPAlertManager::showLockAlertWithString(const std::string& text, const ScreenRef& screen)
{
    placeAndShow(prepareFieldAlert(AlertField::Lock, 3, text, "OK", "Cancel"), Placement::ByScreen, false, nullptr, screen);
}

void VPAlertManager::showMeetingLockedAlertWhenInvite()
{
    const std::string message = alertText("The meeting has been locked by the host");
    auto* helper = VMUserHelper::sharedHelper();
    // Only the host is offered the unlock button; everyone else gets the same text with a single
    // button. A missing helper counts as not being the host.
    if (!helper || !helper->amIHost()) {
        showOneBtnAlertWithContextText(message, {});
        return;
    }
    placeAndShow(prepareFieldAlert(AlertField::MeetingLocked, 13, message, "Unlock Meeting", "Cancel"), Placement::Centred, false);
}

// Shares the MeetingLocked field with showMeetingLockedAlertWhenInvite, so both use one alert.
// Type 10 here and 13 there tell which question it is asking.
void VPAlertManager::showWebinarLockRoleChangeAlert(bool attendeeRole)
{
    const char* text = attendeeRole ? "You need to unlock the meeting in order to change the role of a webinar attendee"
                                    : "You need to unlock the meeting in order to change the role of a webinar panelist";
    placeAndShow(prepareFieldAlert(AlertField::MeetingLocked, 10, alertText(text), "Unlock Meeting", "Cancel"),
                 Placement::Centred, false);
}

void VPAlertManager::showAllowTempTalkErrorAlert(uint32_t userId, const ui::WindowRef& baseWindow)
{
    auto* helper = VMUserHelper::sharedHelper();
    const auto name = alertAttendeeName(helper ? helper->getWebinarUserByUserId(userId) : nullptr);
    // The message is about a named attendee, so without a name nothing is shown.
    if (!name || name->empty())
        return;
    AlertMessageBuilder message;
    // The name is passed twice because the text takes it in two places.
    message.append(alertFormat("LN_Alert_Temp_Talk_Error_15291", { *name, *name }), AlertMessageBuilder::titleStyle());
    // The user id stored with the alert is what closeAllowTempTalkErrorAlertIfNeed later uses to
    // look the attendee up again.
    showCommonAlertWithUserId(userId, kAllowTempTalkErrorType, {}, message.message(), nullptr, alertText("Promote to Panelist"),
                              alertText("Cancel"), baseWindow, nullptr);
}

void VPAlertManager::closeAllowTempTalkErrorAlert() { closeCommonAlertWithType(kAllowTempTalkErrorType); }

// The attendee the error was about has gone, or has left the webinar.
void VPAlertManager::closeAllowTempTalkErrorAlertIfNeed()
{
    const auto& common = commonAlert();
    auto window = common ? common->window() : nullptr;
    // The common alert is shared by many messages. Without the type check, an attendee leaving
    // could close an unrelated one.
    if (!window || !window->isVisible() || common->type() != kAllowTempTalkErrorType)
        return;
    auto* helper = VMUserHelper::sharedHelper();
    // A missing helper gives no attendee, which closes the alert just as a departed attendee does.
    // The cast undoes the signed form in which the alert keeps the id.
    IVelaQABuddy* attendee = helper ? helper->getWebinarUserByUserId(static_cast<uint32_t>(common->userId())) : nullptr;
    if (!attendee || attendee->HasLeft())
        common->close();
}

void VPAlertManager::showRegisterWebinarAlert()
{
    if (!m_registerWebinarAlert)
        m_registerWebinarAlert = VMRegisterWebinarWindowController::create();
    // Centred on every call, even when already visible, unlike the claim-host window, which keeps
    // its place while open.
    if (auto window = m_registerWebinarAlert->window())
        window->center();
    m_registerWebinarAlert->showWindow();
}

void VPAlertManager::showLeaveBOAlert()
{
    if (!m_leaveBOAlert)
        m_leaveBOAlert = makeLeaveBOAlert();
    if (!m_leaveBOAlert)
        return;
    // The content is refreshed first, so the frame below is worked out for the window in its
    // current state.
    m_leaveBOAlert->updateUI();
    auto window = m_leaveBOAlert->window();
    // Without the helper the window keeps the frame it has and is still shown.
    if (auto* helper = VPConfHelper::sharedConfHelper(); helper && window)
        window->setFrame(helper->calcWindowInitialRect(window.get()), true);
    m_leaveBOAlert->showWindow();
    // Clears the keyboard focus once the window is up, so none of its controls starts out focused.
    if (window)
        window->makeFirstResponder(nullptr);
}

void VPAlertManager::showQAConflictAlert()
{
    showOneBtnAlertWithContextText(alertText("You are logged in from another device. Your Q&A session is inactive."), {});
}

void VPAlertManager::showPollingConflictAlert() { showOneBtnAlertWithContextText(alertText("LN_Polling_Conflict_32870"), {}); }
