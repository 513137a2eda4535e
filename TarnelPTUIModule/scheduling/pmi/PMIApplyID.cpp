/*
 * Carries a change of the personal meeting number from the typed text to the shown outcome. The
 * tab opens with the current number filled in, the digit count gates the Apply button, and
 * startApplyingNewID sends the old and new numbers and moves to the loading page. The outcome
 * comes in separately as a notification to sinkApplyingNewPMID, which either updates the window
 * for the new number or returns to the applyID tab with a reason. The object keeps nothing but a
 * reference to the window, which must outlive it.
 */
#include "scheduling/pmi/PMIApplyID.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/CharacterClass.h"
#include "base/Strings.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "scheduling/VMAlternateHostHelper.h"
#include "scheduling/VMEditPMIWindowController.h"
#include "scheduling/alternatehost/AlternateHostErrorText.h"
#include "scheduling/pmi/PMIWindowOutlets.h"

namespace {

const base::Value& pmiApplyInfoValue(const base::Notification& notification, const char* key)
{
    // The static empty value gives the returned reference something lasting to refer to when the
    // info or the key is absent.
    static const base::Value none;
    const auto& info = notification.userInfo();
    const base::Value* value = info ? info->find(key) : nullptr;
    return value ? *value : none;
}

template <class Visit>
void pmiApplyEachDigit(const std::string& text, Visit visit)
{
    for (size_t offset = 0; offset < text.size();) {
        const base::Utf8Char character = base::decodeUtf8(text, offset);
        // A character of size zero would leave the offset where it is and the loop would never
        // end, so the walk stops there.
        if (character.size == 0)
            break;
        if (const int value = base::decimalDigitValue(character.codePoint); value >= 0)
            visit(character.codePoint, value);
        offset += character.size;
    }
}

} // namespace

PMIApplyID::PMIApplyID(VMEditPMIWindowController& window)
    : m_window(window)
{
}

const PMIWindowOutlets& PMIApplyID::outlets() const { return *m_window.outlets(); }

const char* PMIApplyID::optionsTab() const { return m_window.isEnterByProfilePSO() ? "larkspanEditPMI" : "editPMI"; }

std::string PMIApplyID::stripNonDigits(const std::string& text)
{
    std::string digits;
    // The code points are kept as typed, so digits of another script stay in that script;
    // numberOfDigits is what turns them into values.
    pmiApplyEachDigit(text, [&digits](char32_t codePoint, int) { base::appendUtf8(digits, codePoint); });
    return digits;
}

int64_t PMIApplyID::numberOfDigits(const std::string& text)
{
    int64_t number = 0;
    bool overflow = false;
    pmiApplyEachDigit(text, [&](char32_t, int value) {
        // For "12-3" the number runs 0, 1, 12, 123. Once overflow is set, the short circuit skips
        // the remaining arithmetic, so a wrapped number is never returned.
        overflow = overflow || __builtin_mul_overflow(number, 10, &number) || __builtin_add_overflow(number, value, &number);
    });
    return overflow ? 0 : number;
}

int64_t PMIApplyID::getCurrentMeetingNumber() const
{
    if (!m_window.outlets())
        return 0;
    const auto& field = m_window.isEnterByProfilePSO() ? outlets().pmiNumField : outlets().myVelaID;
    return numberOfDigits(field->stringValue());
}

void PMIApplyID::switch2ApplyPMITab()
{
    const PMIWindowOutlets& o = outlets();
    // Passing through the number drops separators and leading zeros from the text; a field without
    // digits gives "0".
    o.newID4Applying->setStringValue(std::to_string(getCurrentMeetingNumber()));
    o.applyIDFailedInfo->setHidden(true);
    m_window.switchTabViewName("applyID");
}

void PMIApplyID::updateApplyButtonStatus()
{
    const PMIWindowOutlets& o = outlets();
    const std::string trimmed = base::stringByTrimmingCharactersInSet(
        o.newID4Applying->stringValue(), base::CharacterSet::whitespaceAndNewlineCharacterSet());
    // "123 456 7890" strips to ten digits and enables the button; nine or twelve digits disable
    // it.
    const uint64_t digits = base::utf16Length(stripNonDigits(trimmed));
    o.applyNewPMIButton->setEnabled(digits == 10 || digits == 11);
}

void PMIApplyID::startApplyingNewID()
{
    const PMIWindowOutlets& o = outlets();
    const int64_t oldID = getCurrentMeetingNumber();
    const int64_t newID = numberOfDigits(o.newID4Applying->stringValue());
    o.applyIDFailedInfo->setHidden(true);
    auto* helper = VPPTAppInterfaceAdapter::sharedMeetingHelperInstance();
    // On true the page waits on "loading" and the outcome comes through sinkApplyingNewPMID. A
    // null helper or a false answer leaves the user on this tab with the unknown-error text.
    if (helper && helper->modifyPersonalMeetingID(oldID, newID)) {
        m_window.switchTabViewName("loading");
        return;
    }
    o.applyIDFailedInfo->setStringValue(VPBundleHelper::localizedString("Failed to apply Personal Meeting ID. Unknown error."));
    o.applyIDFailedInfo->setHidden(false);
}

void PMIApplyID::cancelApplyingNewID() { m_window.switchTabViewName(optionsTab()); }

void PMIApplyID::sinkApplyingNewPMID(const base::Notification& notification)
{
    // outlets() dereferences the window's pointer, so a notification that finds no outlets has to
    // be dropped before anything else runs.
    if (!m_window.outlets())
        return;
    const int64_t number = pmiApplyInfoValue(notification, "Param_PT_Scheduler_MeetingItem").longLongValue();
    const int result = pmiApplyInfoValue(notification, "Param_PT_Scheduler_Result").intValue();
    if (result == 0)
        onApplyMeetingIDSucceeded(number);
    else
        onApplyMeetingIDFailed(result, pmiApplyInfoValue(notification, "Param_PT_Scheduler_ErrorMessage").stringValue());
}

void PMIApplyID::onApplyMeetingIDSucceeded(int64_t meetingNumber)
{
    // The controllers take the new number before the options tab is selected, so the tab does not
    // come up with the old one.
    m_window.updateControllersByNumber(meetingNumber);
    m_window.switchTabViewName(optionsTab());
    const PMIWindowOutlets& o = outlets();
    (m_window.isEnterByProfilePSO() ? o.pmiAuthInfoField : o.applyIDSuccessInfo)->showInfoText();
}

void PMIApplyID::onApplyMeetingIDFailed(int result, const std::string& errorMessage)
{
    m_window.switchTabViewName("applyID");
    udpateApplyIDFailedStringByResult(result, errorMessage);
}

void PMIApplyID::udpateApplyIDFailedStringByResult(int result, const std::string& errorMessage)
{
    // Stays empty when an alternate-host result finds no helper; the label is then unhidden with
    // the text it already holds.
    std::optional<std::string> text;
    if (alternate_host_error::isAlternateHostResult(result)) {
        if (auto* helper = VMAlternateHostHelper::sharedInstance())
            text = helper->getAlternateHostDisplayError(errorMessage);
        m_window.restoreMeetingItemForAlternateHostError(errorMessage);
    } else if (result == kResultMeetingInProgress) {
        text = VPBundleHelper::localizedString("Can not edit meeting ID while meeting is in progress.");
    } else if (result == kResultIDTaken || result == kResultIDTakenToo) {
        text = VPBundleHelper::localizedString("This Meeting ID is taken. Please choose a different ID.");
    } else if (result == kResultNoNetwork) {
        text = VPBundleHelper::localizedString("Can't connect to our service, please check your network connection and try again.");
    } else {
        // The placeholder is replaced as plain text, not through a format call, so a translated
        // string without "%d" is simply shown as it is.
        text = base::stringByReplacingOccurrencesOfString(
            VPBundleHelper::localizedString("Failed to apply personal meeting ID. Error code: %d."), "%d", std::to_string(result));
    }
    const PMIWindowOutlets& o = outlets();
    if (text)
        o.applyIDFailedInfo->setStringValue(*text);
    o.applyIDFailedInfo->setHidden(false);
}
