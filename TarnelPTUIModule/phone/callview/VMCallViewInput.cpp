// The call view's input: typing, Enter and the arrows in the number field,
// the call button, the dial pad's keys, the dial view's buttons and focus.
#include "phone/VMCallView.h"

#include "VCommonUI/VMGradientButton.h"
#include "base/Strings.h"
#include "core/PTManagers.h"
#include "core/VPPTMediaHelper.h"
#include "core/VPPTSinkEventHandler.h"
#include "messaging/VPFriend.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VPPTSIPRingHelper.h"
#include "phone/callview/CallViewStatus.h"
#include "phone/search/VMSIPUserSearchView.h"
#include "phone/widgets/VMSIPInputField.h"
#include "ui/Window.h"

namespace {

void callViewPlayDialPadTone()
{
    VPPTMediaHelper* media = VPPTMediaHelper::sharedMediaHelper();
    if (auto ring = media ? media->sipRingHelper() : nullptr)
        ring->playOnceDialPadRinging();
}

} // namespace

// Announces the number by notification instead of calling the SIP helper. Nothing is checked here,
// and Enter in the number field goes out with the same source as a click.
void VMCallView::dialNumber(const std::string& number)
{
    VPPTSinkEventHandler::notifyObjectObject(kDialInMeetingNotification, base::Value(number), base::Value(std::string(kCallButtonSource)));
}

// One click does one thing, tested in this order: hang up while calling or in a call, return to
// the dial pad from another view type, or dial. After the return, dialling needs a second click.
void VMCallView::onDialBtnClicked(ui::Control&)
{
    auto helper = ptmanagers::sipCallHelper();
    if (helper && helper->isCallingOrInCall()) {
        helper->hangupActiveCall();
        return;
    }
    // A call screen left over after a failed or busy call.
    if (m_curViewType != kTypeDial) {
        updateUIByType(kTypeDial);
        return;
    }
    const std::string number = m_sipUrlTxtField ? m_sipUrlTxtField->stringValue() : std::string();
    if (helper && helper->isCallServiceReady() && !number.empty())
        dialNumber(number);
}

// In the dial view Enter is a click on the call button, so it also hangs up. In the search view it
// dials the selected contact, else the first one found; other view types ignore it.
void VMCallView::onEnterInNumberField()
{
    if (m_curViewType == kTypeDial) {
        if (m_dialBtn)
            onDialBtnClicked(*m_dialBtn);
        return;
    }
    if (m_curViewType != kTypeSearch)
        return;
    // updateSearchingViewByKeyString enters kTypeSearch only with a search view and text in the
    // field, which is why neither pointer is tested here.
    auto contact = m_searchingView->getSearchedFriendByIndex(m_searchingView->selectedIndex());
    if (!contact)
        contact = m_searchingView->getSearchedFriendByIndex(0);
    // A contact without a SIP number falls back to the typed text: with "ann" typed, a contact
    // holding 1002 dials 1002 and one holding none dials "ann".
    const std::string number = contact ? contact->sipPhoneNumber().value_or("") : std::string();
    dialNumber(number.empty() ? m_sipUrlTxtField->stringValue() : number);
}

// True means the command was handled here. Enter counts as handled in any view type, the arrows
// only while the contact list is shown.
bool VMCallView::doCommandBySelector(ui::TextField& field, std::string_view selector)
{
    if (&field != m_sipUrlTxtField.get())
        return false;
    if (selector == "insertNewline:") {
        onEnterInNumberField();
        return true;
    }
    const bool listShown = m_curViewType == kTypeSearch && m_searchingView && !m_searchingView->isHidden();
    if (!listShown || (selector != "moveUp:" && selector != "moveDown:"))
        return false;
    if (selector == "moveUp:")
        m_searchingView->selectPreviousUser();
    else
        m_searchingView->selectNextUser();
    return true;
}

void VMCallView::controlTextDidChange(ui::TextField& field)
{
    if (&field != m_sipUrlTxtField.get())
        return;
    // Typing sets this flag, and onFirstResponderChanged reads it to decide whether the list may
    // open again when the field has the keyboard.
    m_searchModeEnabled = true;
    m_sipUrlTxtField->updateExtendBtnVisible();
    updateSearchingViewByKeyString(m_sipUrlTxtField->stringValue());
}

void VMCallView::updateSearchingViewByKeyString(const std::string& key)
{
    const int count = m_searchingView ? m_searchingView->setSearchDataByKey(key) : 0;
    // The field's own text is tested, not `key`, because the extend button passes an empty key
    // while the field can hold text. Three matches with "12" in the field show the list; three
    // with an empty field show the dial view.
    const bool hasText = m_sipUrlTxtField && !m_sipUrlTxtField->stringValue().empty();
    updateUIByType(count > 0 && hasText ? kTypeSearch : kTypeDial);
}

void VMCallView::onKeyClicked(const std::string& key)
{
    if (key.empty())
        return;
    switch (m_curViewType) {
    case kTypeDial:
        callViewPlayDialPadTone();
        appendKeyToNumberField(key);
        // Keeps a later focus change from opening the contact list for digits that came from the
        // dial pad.
        m_searchModeEnabled = false;
        return;
    case kTypeInCallKeypad:
        // The first key of the in-call keypad switches to tone entry and falls through, so this
        // same key is also sent and shown.
        updateUIByType(kTypeToneEntry);
        [[fallthrough]];
    case kTypeToneEntry:
        if (auto helper = ptmanagers::sipCallHelper())
            helper->sendDTMF2ActiveCall(key);
        appendToneKey(key);
        return;
    default:
        appendToneKey(key);
        return;
    }
}

// A key typed from the dial pad is no edit of the user: it replaces the
// editor's selection (or goes at the end) without starting a search.
void VMCallView::appendKeyToNumberField(const std::string& key)
{
    if (!m_sipUrlTxtField)
        return;
    const std::string current = m_sipUrlTxtField->stringValue();
    if (!m_sipUrlTxtField->isEditing()) {
        m_sipUrlTxtField->setStringValue(current + key);
        return;
    }
    // The selection counts UTF-16 units while the string holds UTF-8 bytes, so both ends are
    // converted before cutting. With "é12" and the caret at 1, `from` is 2; key "5" gives "é512"
    // and the caret moves to 2.
    const base::Range selection = m_sipUrlTxtField->selectedRange();
    const size_t from = base::utf8OffsetFromUtf16(current, selection.location);
    const size_t to = base::utf8OffsetFromUtf16(current, selection.location + selection.length);
    m_sipUrlTxtField->setStringValue(current.substr(0, from) + key + current.substr(to));
    m_sipUrlTxtField->setSelectedRange(base::Range { selection.location + base::utf16Length(key), 0 });
    m_sipUrlTxtField->updateExtendBtnVisible();
}

void VMCallView::appendToneKey(const std::string& key)
{
    if (m_dtmfTxtField)
        m_dtmfTxtField->setStringValue(m_dtmfTxtField->stringValue() + key);
}

void VMCallView::onMuteBtnClicked(ui::Control&)
{
    if (auto helper = ptmanagers::sipCallHelper())
        helper->muteActiveCall(!helper->isMuted());
}

void VMCallView::onKeypadBtnClicked(ui::Control&) { updateUIByType(kTypeInCallKeypad); }

void VMCallView::onHideKeypadBtnClicked(ui::Control&) { updateUIByType(kTypeTalking); }

void VMCallView::onTextFieldExtendButtonClicked(ui::TextField& field)
{
    if (&field != m_sipUrlTxtField.get())
        return;
    callViewPlayDialPadTone();
    // With the flag off, the next focus change outside a call closes a list opened this way.
    m_searchModeEnabled = false;
    updateSearchingViewByKeyString("");
}

void VMCallView::onFirstResponderChanged(ui::TextField& field)
{
    if (&field != m_sipUrlTxtField.get())
        return;
    auto helper = ptmanagers::sipCallHelper();
    // During a call or while one is being placed the view type must stay, or a mere change of
    // focus would replace the call screen.
    if (helper && (helper->isCallingOrInCall() || call_view_status::isServicePlacingCall(helper->serviceStatus())))
        return;
    auto window = this->window();
    const bool fieldHasKeyboard = window && window->firstResponder().get() == m_sipUrlTxtField.get();
    if (m_searchModeEnabled && fieldHasKeyboard)
        updateSearchingViewByKeyString(m_sipUrlTxtField->stringValue());
    else if (m_curViewType == kTypeSearch)
        updateUIByType(kTypeDial);
}

void VMCallView::onTry2RegisterWithNewPwd(const std::string& password)
{
    if (auto helper = ptmanagers::sipCallHelper())
        helper->try2RegisterWithNewPwd(password);
}
