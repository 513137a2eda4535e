// The Call Me tab's call: dialling, hanging up, the call's progress in the
// status strip, remembering the number and the history menu.
#include "audio/joinaudio/VMAudioInfoWindowController.h"

#include <cstdio>

#include "VCommonUI/VMAudioCountryInfo.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "audio/joinaudio/AudioWindowColors.h"
#include "audio/joinaudio/VMCallMeHistoryMenuItemView.h"
#include "business/IQorConfStatus.h"
#include "core/VPConfHelper.h"
#include "ui/BindAction.h"
#include "ui/MenuItem.h"

namespace {

// Carries a Call Me call from the click to its end and keeps the numbers that were reached. The
// click handler joins calling code and number, asks the conference status object to start the call
// and switches to the hang-up view; updateCalloutWithStatus then turns a status number into text,
// colour, view and a possible save through one lookup. Saved records come back from the audio
// manager as rows of the history menu, and choosing one refills the country and number controls.
// The status strip is shared: showCallStatus sets its text and colours, while its callers decide
// whether it is visible.
enum class CallView { CallMe, HangUp };

// What a call-out status shows: its text, whether in green or red (else
// black), whether the strip shows, which view and whether the number is
// remembered.
struct CalloutStatusLook {
    // The English text doubles as the localization key; an empty one means there is nothing to
    // look up.
    const char* text;
    char colour; // 'k' black, 'g' green, 'r' red
    bool stripShown;
    CallView view;
    // A request only: updateCalloutWithStatus saves just when the checkbox is ticked as well.
    bool remember;
};

// The one place that ties status numbers to what the user sees, so a new status needs a case here.
// Only 3 and 8 ask for the number to be remembered.
CalloutStatusLook lookOfCalloutStatus(int32_t status)
{
    switch (status) {
    case 1: return { "Calling...", 'k', true, CallView::CallMe, false };
    case 2: return { "Ringing...", 'k', true, CallView::HangUp, false };
    case 3: return { "Call accepted", 'g', true, CallView::HangUp, true };
    case 4: case 5: case 6: case 13: return { "Busy", 'r', true, CallView::CallMe, false };
    case 7: case 9: return { "Failed to Call", 'r', true, CallView::CallMe, false };
    // The text is still set on the strip, but the strip is hidden, so what the user sees is the
    // hang-up view alone.
    case 8: return { "Success", 'k', false, CallView::HangUp, true };
    case 10: return { "Disconnection Call", 'k', true, CallView::HangUp, false };
    case 11: return { "", 'k', false, CallView::CallMe, false };
    case 12: return { "Failed to disconnect call", 'k', true, CallView::HangUp, false };
    case 14:
        return { "You cannot call any international phone numbers from this meeting until the host joins.", 'r', true,
                 CallView::CallMe, false };
    case 15: return { "The number you dialed is not supported.", 'r', true, CallView::CallMe, false };
    case 16: return { "The number you dialed to join the meeting is not responding", 'r', true, CallView::CallMe, false };
    // An unknown status differs from 11 only in its view: it hides the strip but shows the hang-up
    // view, where 11 goes back to the Call Me view.
    default: return { "", 'k', false, CallView::HangUp, false };
    }
}

ui::ColorRef colourOfLook(char colour)
{
    // Any letter other than 'g' and 'r' ends up black.
    if (colour == 'g')
        return callStatusGreen();
    return colour == 'r' ? ui::Color::redColor() : ui::Color::blackColor();
}

// "+44 20123": the calling code with its sign, one space, the number as typed.
std::string dialledNumber(long code, const std::string& number)
{
    // Large enough for any 64-bit code: at most 20 characters with the sign, then the space and
    // the terminating zero.
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "%+ld ", code);
    return prefix + number;
}

} // namespace

// ---- Calling and hanging up ----

void VMAudioInfoWindowController::onCallMeButtonClicked()
{
    // The click counts only while the Call Me tab is selected, its view is visible and there is a
    // conference status object to call through.
    IQorConfStatus* status = getConfStatusObject();
    if (getSelectedTab() != kTabCallMe || m_callMeView->isHidden() || !status)
        return;
    // 1 and 2 are the calling and ringing states of lookOfCalloutStatus; a second click during
    // them must not start another call.
    const int32_t progress = status->GetCallOutStatus();
    if (progress == 1 || progress == 2)
        return;
    // The country button's tag holds the calling code, so a tag of 44 and the text "20123" give
    // "+44 20123".
    const std::string number = dialledNumber(m_countryFlagButton->tag(), m_phoneNumberTextField->stringValue());
    updateCallMeHistoryButton();
    // A true result just puts the number into the label and switches the view; progress texts are
    // the business of updateCalloutWithStatus.
    if (status->StartCallOut(IQorConfStatus::QorString(std::string_view(number)), IQorConfStatus::QorString(), 0, 0)) {
        m_callMeTeleTextField->setStringValue(number);
        showHangoutView();
        return;
    }
    showCallStatus("Fail to start call", audioWindowColor(192, 139, 43), audioWindowColor(255, 241, 166));
    // showCallStatus leaves visibility alone, so the strip has to be shown explicitly for the
    // message to be seen.
    m_statusView->setHidden(false);
}

void VMAudioInfoWindowController::onHangUp()
{
    // The mirror of the check in onCallMeButtonClicked, this time requiring the hang-up view to be
    // visible.
    IQorConfStatus* status = getConfStatusObject();
    if (getSelectedTab() != kTabCallMe || m_hangUpView->isHidden() || !status)
        return;
    // Starts as true so that with neither telephone audio nor an active call-out there is nothing
    // to end, and the click simply leads back to the Call Me view.
    bool success = true;
    if (getAudioType() == VMAudioMgr::kAudioTypeTelephone || status->IsCallOutActive())
        success = status->HangUpCallOut() != 0;
    showCallStatus(success ? std::string() : VPBundleHelper::localizedString("Failed to disconnect call"),
                   audioWindowColor(192, 139, 43), audioWindowColor(255, 241, 166));
    // On failure the hang-up view stays in place, so the button can be clicked again.
    if (!success)
        return;
    hideHangoutView();
    m_statusView->setHidden(true);
}

void VMAudioInfoWindowController::showCallStatus(const std::string& text, const ui::ColorRef& textColor,
                                                 const ui::ColorRef& background)
{
    // Changes text and colours but not whether the strip is hidden; callers set that themselves.
    m_statusTextField->setStringValue(text);
    m_statusTextField->setTextColor(textColor);
    // The background can be set only on a VMBackgroundView; with another kind of view the text
    // still changes and the colour is skipped.
    if (auto strip = std::dynamic_pointer_cast<VMBackgroundView>(m_statusView))
        strip->setBackgroundColor(background);
    m_statusView->setNeedsDisplay(true);
}

// ---- The call's progress ----

void VMAudioInfoWindowController::updateCalloutWithStatus(int32_t status)
{
    // Status 4, for example, gives "Busy" in red with the strip shown and the Call Me view; status
    // 3 gives "Call accepted" in green with the hang-up view.
    const CalloutStatusLook look = lookOfCalloutStatus(status);
    // An empty text skips the lookup and clears whatever the strip showed before.
    const std::string text = *look.text ? VPBundleHelper::localizedString(look.text) : std::string();
    showCallStatus(text, colourOfLook(look.colour), ui::Color::whiteColor());
    m_statusView->setHidden(!look.stripShown);
    if (look.view == CallView::HangUp)
        showHangoutView();
    else
        hideHangoutView();
    // Both conditions are needed: a status that asks for remembering and a ticked checkbox.
    // Statuses 3 and 8 each ask, so a call reporting both reaches the save twice.
    if (look.remember && m_rememberNumberCheckBox->state() == ui::ControlState::On)
        onSaveCallMeCountryInfo();
}

// ---- Remembering ----

void VMAudioInfoWindowController::onRememberNumberButtonClicked() { resetSavedPhoneInfo(); }

void VMAudioInfoWindowController::resetSavedPhoneInfo()
{
    // Stores just the checkbox state; numbers already in the history are left as they are. Without
    // a helper nothing is stored.
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->setSettingBoolValueForKey(kRememberPhoneKey, m_rememberNumberCheckBox->state() == ui::ControlState::On);
}

void VMAudioInfoWindowController::onSaveCallMeCountryInfo()
{
    // The record is read from the country button and the number field as they stand now, not from
    // the number text shown in the hang-up view.
    auto info = VMAudioCountryInfo::create();
    info->setCountryId(m_countryFlagButton->countryId());
    info->setCountryNumber(m_phoneNumberTextField->stringValue());
    info->setCountryName(m_countryFlagButton->title());
    info->setCountryCode(static_cast<int>(m_countryFlagButton->tag()));
    if (auto mgr = audioMgr())
        mgr->saveCallMeCountryInfo(info);
    // The manager's history may just have changed, so the button is brought up to date after the
    // save.
    updateCallMeHistoryButton();
}

// ---- The history menu ----

void VMAudioInfoWindowController::updateCallMeHistoryMenu()
{
    auto mgr = audioMgr();
    const auto history = mgr ? mgr->getCallMeHistoryCountryArray() : std::nullopt;
    if (!history || history->empty())
        return;
    if (!m_callMeHistoryMenu)
        m_callMeHistoryMenu = ui::Menu::create();
    // The menu object is reused between builds, so it is emptied first or old rows would appear
    // again.
    m_callMeHistoryMenu->removeAllItems();
    auto me = self<VMAudioInfoWindowController>();
    const double width = m_countryNumberView->frame().size.width;
    for (const CountryInfoRef& record : *history) {
        const std::string number = record->countryNumber().value_or("");
        const std::string name = record->countryName().value_or("");
        // A record lacking its number or its country name gets no row.
        if (number.empty() || name.empty())
            continue;
        auto row = VMCallMeHistoryMenuItemView::create(ui::Rect(0, 0, width, 25));
        row->setCountryFlag(record->countryFlag());
        // The name "United Kingdom" with the code 44 becomes "United Kingdom (+44)".
        row->setCountryName(name + " (+" + std::to_string(record->countryCode()) + ")");
        row->setPhoneNumber(number);
        // The item has no title because the custom row view set on it supplies the content.
        auto item = ui::MenuItem::create({});
        item->setView(row);
        // The record travels with the item; onCallMeHistoryMenuAction takes it out again to refill
        // the controls.
        item->setRepresentedObject(base::Value(record));
        ui::bindAction(item, me, &VMAudioInfoWindowController::onCallMeHistoryMenuAction, "onCallMeHistoryMenuAction:");
        m_callMeHistoryMenu->addItem(item);
    }
    m_callMeHistoryMenu->addItem(ui::MenuItem::separatorItem());
    auto clearRow = VMCallMeHistoryMenuItemView::create(ui::Rect(0, 0, width, 30));
    clearRow->setCountryName(VPBundleHelper::localizedString("Clear History"));
    clearRow->setIsClearItem(true);
    auto clear = ui::MenuItem::create({});
    clear->setView(clearRow);
    // Record rows and this one share the same action, and this tag is how the handler tells them
    // apart.
    clear->setTag(kClearHistoryTag);
    ui::bindAction(clear, me, &VMAudioInfoWindowController::onCallMeHistoryMenuAction, "onCallMeHistoryMenuAction:");
    m_callMeHistoryMenu->addItem(clear);
}

void VMAudioInfoWindowController::onCallMeHistoryNumberButtonClicked()
{
    // Rebuilt on each click, so that numbers saved since the last one are listed.
    updateCallMeHistoryMenu();
    // The menu is first created by a build that finds history, so it can still be null here.
    if (!m_callMeHistoryMenu)
        return;
    const ui::Rect bounds = m_countryFlagButton->bounds();
    // The position is relative to the country button, not the clicked history button, so the menu
    // lines up with the whole row: a 96 by 30 button gives the point (-6, 38).
    m_callMeHistoryMenu->popUpMenuPositioningItem(
        nullptr, ui::Point(bounds.origin.x - 6, bounds.origin.y + bounds.size.height + 8), m_countryFlagButton.get());
}

void VMAudioInfoWindowController::onCallMeHistoryMenuAction(ui::MenuItem& item)
{
    auto mgr = audioMgr();
    // Tested before the record, because the clear item carries none and would otherwise be dropped
    // by the null check below.
    if (item.tag() == kClearHistoryTag) {
        if (mgr)
            mgr->clearAllCallMeHistoryCountry();
        updateCallMeHistoryButton();
        return;
    }
    // The cast gives null for an item without a country record, and such an item is ignored.
    auto record = std::dynamic_pointer_cast<VMAudioCountryInfo>(item.representedObject().object());
    if (!record)
        return;
    setCallMeCountry(record->countryCode(), record->countryFlag(), record->countryName().value_or(""), record->countryId());
    // A record without a number changes the country but leaves the typed number alone.
    if (record->countryNumber())
        m_phoneNumberTextField->setStringValue(*record->countryNumber());
    // The chosen country's id is also stored as a setting, provided there is a helper and the
    // record has an id.
    if (auto* helper = VPConfHelper::sharedConfHelper(); helper && record->countryId())
        helper->setSettingStringValueForKey(kCallMeCountryIdKey, *record->countryId());
    updateCallMeButton();
}
