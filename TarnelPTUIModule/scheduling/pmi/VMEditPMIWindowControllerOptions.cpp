// The personal meeting ID window's options: set up once from the account,
// loaded from the personal meeting each time the window opens, and the two
// checks that enable "Save".
#include "scheduling/VMEditPMIWindowController.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Strings.h"
#include "core/VMAvailableDialinCountryContent.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "core/VPUserProfileAdapter.h"
#include "scheduling/VMEditCountriesWindowController.h"
#include "scheduling/VPPasswordFormatter.h"
#include "scheduling/alternatehost/AlternateHostField.h"
#include "scheduling/controls/TextViewLengthLimit.h"
#include "scheduling/options/MeetingAudioGroup.h"
#include "scheduling/options/MeetingRecordingOption.h"
#include "scheduling/pmi/PMIFormLayout.h"
#include "scheduling/pmi/PMIWindowOutlets.h"
#include "scheduling/vmTrackingFieldContent.h"
#include "scheduling/vmTrackingFieldsController.h"

namespace {

bool editPMIIsOn(const ui::ButtonRef& button) { return button->state() == ui::ControlState::On; }

ui::ControlState editPMIState(bool on) { return on ? ui::ControlState::On : ui::ControlState::Off; }

// Only this test sees the trimmed copy; the caller's text stays as typed. Three spaces count as
// blank, " a " does not.
bool editPMIIsBlank(const std::string& text)
{
    return base::stringByTrimmingCharactersInSet(text, base::CharacterSet::whitespaceAndNewlineCharacterSet()).empty();
}

// Looks the meeting up afresh on each call and keeps no copy here. Null when there is no meeting
// helper, so callers test the result before reading from it.
std::shared_ptr<VPMeetingItemAdapter> editPMIMeetingItem(int64_t number)
{
    auto* helper = VPPTAppInterfaceAdapter::sharedMeetingHelperInstance();
    return helper ? helper->getMeetingItemByNO(number) : nullptr;
}

// Built anew for each use and gone afterwards; whatever has to last between two calls must live in
// the two controls, not in this object.
MeetingRecordingOption editPMIRecording(const PMIWindowOutlets& o)
{
    return MeetingRecordingOption(o.autoRecordingButton, o.autoRecordingOptionMatrix);
}

} // namespace

// ---- Set-up, once when the window loads ----

void VMEditPMIWindowController::initComponents()
{
    // Precondition: m_outlets, m_audioGroup and m_layout are already set. This method and the init
    // steps it calls dereference them without a test.
    const PMIWindowOutlets& o = *m_outlets;
    o.window->setTitle(VPBundleHelper::localizedString("Vela Cloud Meetings"));
    // Goes first, so that the audio and main box steps below work on a form that has already lost
    // its audio box where the build or account calls for that.
    updateAudioOptionBoxAvailability();
    initPSOOption();
    initAudioOption();
    initMeetingOption();
    adjustMainBox();
    // The length limit is set before the field gets the formatter, so the field never works with
    // one that lacks the limit.
    m_passwordFormatterForPassword = VPPasswordFormatter::create();
    m_passwordFormatterForPassword->setMaxLength(kPasswordMaxLength);
    o.passwordField->setFormatter(m_passwordFormatterForPassword);
    // Only a starting state: loadPassword ticks the box later if the meeting has a password.
    o.needPasswordButton->setState(ui::ControlState::Off);
    auto me = self<VMEditPMIWindowController>();
    // Both fields report their edits here: a password edit tests "Save" again, a new ID edit tests
    // the apply button again.
    o.passwordField->setTextChangeTarget(me);
    o.passwordField->setTextChangeAction([this](VPKeyupTextField&) { passwordTextChange(); }, "passwordTextChange:");
    o.newID4Applying->setTextChangeTarget(me);
    o.newID4Applying->setTextChangeAction([this](VPKeyupTextField&) { newIDTextChange(); }, "newIDTextChange:");
    if (m_alternateHostField)
        m_alternateHostField->reset();
}

void VMEditPMIWindowController::updateAudioOptionBoxAvailability()
{
    // The flag lets the audio box be removed once at most. Without a layout the method leaves
    // before setting it, so a later call can still do the work.
    if (m_hasResized4AudioOption || !m_layout)
        return;
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    // Telephone counts as missing only if PSTN is disabled and there is no 3rd-party telephony
    // either. With PSTN disabled but 3rd-party telephony present this is false and the box stays;
    // a missing profile also gives false.
    const bool noTelephone = profile && profile->isPSTNDisable() && !profile->has3rdPartyTele();
    if (!VMProductBuildMgr::isBuildForKWM() && !noTelephone)
        return;
    m_layout->removeAudioBox();
    m_hasResized4AudioOption = true;
}

// Unlike the schedule window, no default type: the meeting chooses it.
void VMEditPMIWindowController::initAudioOption()
{
    // Hands the group its own current type back, so the account's rules are applied without
    // picking a new one. loadAudioOption sets the meeting's type later.
    m_audioGroup->applyAccountVisibility(m_audioGroup->chosenType());
    m_layout->placeAudioButtons();
    initEditCountriesOption();
    adjustAudioOptionsBox();
}

void VMEditPMIWindowController::initEditCountriesOption()
{
    // The items come before the summary, which is made from this controller. The meeting's own
    // countries are applied last and, if it has some, refresh the summary a second time.
    if (m_editCountriesWindowController)
        m_editCountriesWindowController->initializeItems();
    updateSelectedCountriesDesField();
    m_audioGroup->showCountriesOption(m_audioGroup->chosenType());
    if (auto item = editPMIMeetingItem(getCurrentMeetingNumber()))
        loadCountries(*item);
}

void VMEditPMIWindowController::initMeetingOption()
{
    const PMIWindowOutlets& o = *m_outlets;
    auto* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    const bool china = app && app->isCNMeetingON();
    o.enableCNMeeting->setHidden(!china);
    // The meeting is looked up only when the account has this option; otherwise the pointer is
    // null and the hidden box keeps its state.
    if (auto item = china ? editPMIMeetingItem(getCurrentMeetingNumber()) : nullptr)
        o.enableCNMeeting->setState(editPMIState(item->isCNMeetingOn()));
    const bool alternativeHosts = app && app->isSupportAlternativeHost();
    o.alternateHostLabel->setHidden(!alternativeHosts);
    o.alternateHostScrollView->setHidden(!alternativeHosts);
    // The steps from here to the tracking fields and recording choice settle which controls show.
    // The host field and then the box are arranged after them, because the box layout depends on
    // what is visible.
    initSignedInUserJoinOption();
    initTrackingFields();
    initAutoRecordingOption();
    rearrangeAlternateHostTextField();
    adjustMeetingOptionBoxForRearrangeSubItems();
}

// At most one of the two boxes shows, and the domain one wins. Signed-in on and domains off shows
// the first; both on, or domains alone, shows the second; both off shows neither.
void VMEditPMIWindowController::initSignedInUserJoinOption()
{
    const PMIWindowOutlets& o = *m_outlets;
    auto* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    m_isSignedInUserMeetingOn = app && app->isSignedInUserMeetingOn();
    m_isSpecifiedDomainsMeetingOn = app && app->isSpecifiedDomainsMeetingOn();
    o.onlySignedInUserJoin->setHidden(!(m_isSignedInUserMeetingOn && !m_isSpecifiedDomainsMeetingOn));
    o.onlySpecifiedDomainsJoin->setHidden(!m_isSpecifiedDomainsMeetingOn);
    // May hide the signed-in box again, so it has to run before the isHidden test below decides
    // whether that box gets a state.
    initSignedInUserJoinOptionPSO();
    auto item = editPMIMeetingItem(getCurrentMeetingNumber());
    // The box can only be visible here if the account setting is on, so without a meeting it
    // starts ticked. With a meeting, the meeting's flag decides.
    if (!o.onlySignedInUserJoin->isHidden())
        o.onlySignedInUserJoin->setState(editPMIState(item ? item->isSignedInUserMeetingOn() : m_isSignedInUserMeetingOn));
    // The list of domains belongs to its box: when the box is not offered, the list goes too and
    // nothing is filled in.
    if (o.onlySpecifiedDomainsJoin->isHidden()) {
        o.specifiedDomainsTextView->setHidden(true);
        return;
    }
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    // Reads the same meeting flag as the signed-in box, since a meeting has one flag for both
    // restrictions. Without a meeting this box starts off.
    o.onlySpecifiedDomainsJoin->setState(editPMIState(item && item->isSignedInUserMeetingOn()));
    // The account's domains are used here only when there is no meeting at all. A meeting without
    // a list gives empty text at this point; loadJoinRestrictions goes on to the account's list in
    // that case.
    const auto domains = item ? item->GetRestrictJoinUserDomains() : (profile ? profile->getRestrictJoinUserDomains() : std::nullopt);
    o.specifiedDomainsTextView->setString(domains.value_or(""));
    o.specifiedDomainsTextView->setHidden(!editPMIIsOn(o.onlySpecifiedDomainsJoin));
}

void VMEditPMIWindowController::initAutoRecordingOption() { editPMIRecording(*m_outlets).setUp(); }

void VMEditPMIWindowController::initTrackingFields()
{
    if (!m_outlets)
        return;
    // Only ever shows the box. With no controller or zero fields its visibility is left as it was.
    if (m_trackingFieldsController && m_trackingFieldsController->trackingFieldItemCount() > 0)
        m_outlets->trackingFieldsBox->setHidden(false);
    layOutTrackingFieldRows();
    // Required tracking fields count only while their box is visible, so "Save" is tested again
    // once the box may have appeared.
    updateEditButtonStatus();
}

void VMEditPMIWindowController::layOutTrackingFieldRows()
{
    if (m_trackingFieldsController && m_outlets)
        layOutTrackingFields(*m_trackingFieldsController, m_outlets->trackingFieldsBox, !m_advanceUIMode);
}

// ---- Loading the personal meeting ----

void VMEditPMIWindowController::updateControllersByNumber(int64_t meetingNumber)
{
    // If the meeting can't be found the window stays exactly as it was, the displayed ID included,
    // rather than mixing a new number with old options.
    auto item = editPMIMeetingItem(meetingNumber);
    if (!item || !m_outlets)
        return;
    m_outlets->myVelaID->setStringValue(std::to_string(meetingNumber));
    loadOptions(*item);
}

// Fills every control first and tests "Save" last, because the tests read the controls and not the
// meeting.
void VMEditPMIWindowController::loadOptions(const VPMeetingItemAdapter& item)
{
    const PMIWindowOutlets& o = *m_outlets;
    loadJoinRestrictions(item);
    o.startOptionMatrix->selectCellAtRow(item.isSharingOnlyMeeting() ? 0 : 1, 0);
    // Column 1 means video off in both video rows; clickHostVideoOptionMatrix relies on the same
    // order. The attendee row is set second and from its own flag, so a meeting with host video
    // off and attendee video on loads as columns 1 and 0.
    o.hostVideoOptionMatrix->selectCellAtRow(0, item.isHostVideoOff() ? 1 : 0);
    o.attendeeVideoOptionMatrix->selectCellAtRow(0, item.isAttendeeVideoOff() ? 1 : 0);
    loadAudioOption(item);
    loadPassword(item);
    loadTrackingValues(item);
    loadRecordingOption(item);
    // A meeting without a list of hosts still passes an empty one on, so the field is told about
    // that case as well.
    if (!o.alternateHostScrollView->isHidden() && m_alternateHostField)
        m_alternateHostField->loadAlternateHosts(item.getAlternateHosts().value_or(std::vector<std::string> {}));
    if (!o.muteParticipantsUponEntry->isHidden())
        o.muteParticipantsUponEntry->setState(editPMIState(item.isEnableMuteOnEntry()));
    loadCountries(item);
    m_audioGroup->showCountriesOption(m_audioGroup->chosenType());
    updateEditButtonStatus();
    // Runs after updateEditButtonStatus and writes the same button, so its wider test, with
    // domains and alternative hosts, replaces the first answer.
    checkScheduleButtonStatus();
    // Comes last since it can change what was just loaded. If the account forces a password, join
    // before host is on and the meeting has none, it ticks the box over an empty field and "Save"
    // goes off.
    checkIfPasswordRequired();
    updatePMIFramePSO();
}

void VMEditPMIWindowController::loadJoinRestrictions(const VPMeetingItemAdapter& item)
{
    const PMIWindowOutlets& o = *m_outlets;
    o.enableJoinBeforeHost->setState(editPMIState(item.canJoinBeforeHost()));
    o.enableCNMeeting->setState(editPMIState(item.isCNMeetingOn()));
    o.onlySignedInUserJoin->setState(editPMIState(item.isSignedInUserMeetingOn()));
    // Same flag as the line above; which of the two boxes the user sees was settled by
    // initSignedInUserJoinOption.
    o.onlySpecifiedDomainsJoin->setState(editPMIState(item.isSignedInUserMeetingOn()));
    auto domains = item.GetRestrictJoinUserDomains();
    // Only a missing list falls back to the account's domains. A list that is present but empty is
    // kept as empty.
    if (!domains)
        if (auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance())
            domains = profile->getRestrictJoinUserDomains();
    o.specifiedDomainsTextView->setString(domains.value_or(""));
    // The list shows only if its box is both visible and ticked. The state is set even on a hidden
    // box, so testing the tick alone would show a list with no box.
    o.specifiedDomainsTextView->setHidden(o.onlySpecifiedDomainsJoin->isHidden() || !editPMIIsOn(o.onlySpecifiedDomainsJoin));
}

void VMEditPMIWindowController::loadAudioOption(const VPMeetingItemAdapter& item)
{
    const int type = m_audioGroup->typeOfMeetingItem(item);
    m_audioGroup->setType(type);
    adjustTo3rdPartyModel(type == MeetingAudioGroup::kAudio3rdParty);
    // Must follow setType, because it works on the type just chosen and may replace it.
    updateBothButtonStateByDisable();
    // The "Both" rule may have chosen another type than the meeting's.
    adjustAudioOptionsBox();
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    // The description comes from the account's profile, not from the meeting. It has to be in
    // place before loadOptions tests "Save", where a missing 3rd-party text counts against saving.
    m_outlets->thirdPartyTextView->setString(profile ? profile->get3rdPartyTeleInfo().value_or("") : std::string());
}

// The tick is derived from the password: none means box off and field hidden. The field is written
// even then, so a password from an earlier load doesn't linger behind the hidden field.
void VMEditPMIWindowController::loadPassword(const VPMeetingItemAdapter& item)
{
    const PMIWindowOutlets& o = *m_outlets;
    const std::string password = item.getMeetingPassword().value_or("");
    o.needPasswordButton->setState(editPMIState(!password.empty()));
    o.passwordField->setHidden(password.empty());
    o.passwordField->setStringValue(password);
}

void VMEditPMIWindowController::loadTrackingValues(const VPMeetingItemAdapter& item)
{
    // Depends on initTrackingFields having shown the box; while it is hidden no values are loaded.
    if (m_outlets->trackingFieldsBox->isHidden() || !m_trackingFieldsController)
        return;
    if (auto fields = item.GetTrackingFields())
        for (const auto& field : *fields)
            m_trackingFieldsController->updateMtValueByIdxToUI(field->id().value_or(""), field->mtValue().value_or(""));
}

void VMEditPMIWindowController::loadRecordingOption(const VPMeetingItemAdapter& item) { editPMIRecording(*m_outlets).load(item); }

void VMEditPMIWindowController::loadCountries(const VPMeetingItemAdapter& item)
{
    if (!m_editCountriesWindowController)
        return;
    // A meeting with no chosen countries changes nothing: the controller keeps its present list
    // and the summary stays in step with it.
    if (auto countries = item.getAvailableDialinCountries(); countries && !countries->selectedCountries()->empty()) {
        m_editCountriesWindowController->updateCountriesContent(countries);
        updateSelectedCountriesDesField();
    }
}

// ---- Choices ----

void VMEditPMIWindowController::clickAudioButton(const ui::ButtonRef& sender)
{
    // The button's tag is the audio type itself, the same convention selectedAudioType uses to
    // read the choice back.
    const int type = static_cast<int>(sender->tag());
    m_audioGroup->setType(type);
    m_audioGroup->showCountriesOption(type);
    adjustTo3rdPartyModel(type == MeetingAudioGroup::kAudio3rdParty);
    // Needs the new type to be set already: picking 3rd party with a blank description turns
    // "Save" off, and picking another type lifts that.
    checkScheduleButtonStatus();
}

void VMEditPMIWindowController::updateBothButtonStateByDisable()
{
    if (m_audioGroup)
        m_audioGroup->updateBothButtonStateByDisable();
}

void VMEditPMIWindowController::adjustTo3rdPartyModel(bool shown)
{
    const PMIWindowOutlets& o = *m_outlets;
    o.thirdPartyScrollView->setHidden(!shown);
    // Focus moves only when the text view appears; hiding it leaves the focus alone.
    if (shown)
        o.window->makeFirstResponder(o.thirdPartyTextView);
    adjustAudioOptionsBox();
    adjustMainBox();
}

int VMEditPMIWindowController::selectedAudioType() const
{
    const PMIWindowOutlets& o = *m_outlets;
    // Returns the tag of the first button that is on, in this order, and 0 when none of the four
    // is.
    for (const auto& button : { o.telephonyButton, o.bothButton, o.voipButton, o.thirdPartyButton })
        if (editPMIIsOn(button))
            return static_cast<int>(button->tag());
    return 0;
}

void VMEditPMIWindowController::updateSelectedCountriesDesField()
{
    if (m_audioGroup)
        m_audioGroup->updateCountriesSummary(m_editCountriesWindowController.get());
}

void VMEditPMIWindowController::clickNeedPasswordButton()
{
    const PMIWindowOutlets& o = *m_outlets;
    const bool on = editPMIIsOn(o.needPasswordButton);
    // Hiding the field keeps its text, so ticking the box again brings the password back. While
    // the box is off, passwordAllowsSaving ignores that text.
    o.passwordField->setHidden(!on);
    if (on)
        o.window->makeFirstResponder(o.passwordField);
    updateEditButtonStatus();
}

void VMEditPMIWindowController::passwordTextChange() { updateEditButtonStatus(); }

void VMEditPMIWindowController::clickEnableJoinBeforeHost() { checkIfPasswordRequired(); }

// Example: the account forces a password and join before host gets ticked. The password box turns
// on, its field appears and the box is locked. Unticking join before host unlocks the box but
// leaves it on, for the user to clear.
void VMEditPMIWindowController::checkIfPasswordRequired()
{
    const PMIWindowOutlets& o = *m_outlets;
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    const bool forced = profile && profile->isEnableForcePMIJBHWithPassword() && editPMIIsOn(o.enableJoinBeforeHost);
    // Steps in only when the box is off, so a password that is already there loses neither its
    // text nor the focus.
    if (forced && !editPMIIsOn(o.needPasswordButton)) {
        o.needPasswordButton->setState(ui::ControlState::On);
        o.passwordField->setHidden(false);
        o.window->makeFirstResponder(o.passwordField);
        updateEditButtonStatus();
    }
    o.needPasswordButton->setEnabled(!forced);
}

// Works one way only: going back to column 0 leaves the attendee choice at 1, and the user may
// still change it separately.
void VMEditPMIWindowController::clickHostVideoOptionMatrix()
{
    // No host video: participants start without video too.
    if (m_outlets->hostVideoOptionMatrix->selectedColumn() == 1)
        m_outlets->attendeeVideoOptionMatrix->selectCellAtRow(0, 1);
}

void VMEditPMIWindowController::clickOnlySpecifiedDomainsJoin()
{
    adjustToSpecifiedDomainsMeetingOnModel(editPMIIsOn(m_outlets->onlySpecifiedDomainsJoin));
    scrollToMeetingOptions();
}

void VMEditPMIWindowController::adjustToSpecifiedDomainsMeetingOnModel(bool on)
{
    const PMIWindowOutlets& o = *m_outlets;
    o.specifiedDomainsTextView->setHidden(!on);
    if (on)
        o.window->makeFirstResponder(o.specifiedDomainsTextView);
    // The text view has just appeared or gone, so the options box is arranged again, and the main
    // box after it.
    adjustMeetingOptionBoxForRearrangeSubItems();
    adjustMainBox();
}

void VMEditPMIWindowController::clickAutoRecordingButton()
{
    // Order matters: the recording choice changes what is visible, the tracking rows are placed
    // next, then the boxes are sized, and the scroll comes last so that it works with the final
    // layout.
    editPMIRecording(*m_outlets).updateLocationChoice();
    layOutTrackingFieldRows();
    adjustMeetingOptionBoxForRearrangeSubItems();
    adjustMainBox();
    scrollToMeetingOptions();
}

void VMEditPMIWindowController::updatePMITypeSelector()
{
    auto* util = VPPTUtilHelper::sharedHelper();
    // Without a helper the meeting type stays selectable.
    const bool alwaysUsePMI = util && util->shouldAlwaysUsePMI4Meeting();
    if (m_outlets)
        m_outlets->startOptionMatrix->setEnabled(!alwaysUsePMI);
    updatePMITypeSelectorPSO(alwaysUsePMI);
}

// ---- Enabling "Save" ----

bool VMEditPMIWindowController::passwordAllowsSaving() const
{
    const PMIWindowOutlets& o = *m_outlets;
    // With the box off any text passes. With it on, a password of spaces alone is refused like an
    // empty one.
    return !editPMIIsOn(o.needPasswordButton) || !editPMIIsBlank(o.passwordField->stringValue());
}

bool VMEditPMIWindowController::trackingFieldsAllowSaving() const
{
    // A hidden box can't hold up saving, since the user would have no way to fill in the field
    // that is missing.
    if (m_outlets->trackingFieldsBox->isHidden() || !m_trackingFieldsController)
        return true;
    return !m_trackingFieldsController->missedRequiredTrackingFields();
}

// Tests the password, the 3rd-party text and the tracking fields. checkScheduleButtonStatus adds
// domains and alternative hosts; both set the same button, so the latest call decides.
void VMEditPMIWindowController::updateEditButtonStatus()
{
    // Either may still be unset when an early event arrives; the button then keeps its state.
    if (!m_outlets || !m_audioGroup)
        return;
    m_outlets->saveEditingButton->setEnabled(passwordAllowsSaving() && !m_audioGroup->thirdPartyTextMissing()
                                             && trackingFieldsAllowSaving());
}

void VMEditPMIWindowController::checkScheduleButtonStatus()
{
    if (!m_outlets || !m_audioGroup)
        return;
    const PMIWindowOutlets& o = *m_outlets;
    bool enabled = !m_audioGroup->thirdPartyTextMissing() && passwordAllowsSaving() && trackingFieldsAllowSaving();
    // Each further test runs only while the answer is still yes, and only for a visible view.
    // Faulty domains left in a hidden list don't block "Save". Both helpers return true for an
    // error, hence the negation.
    if (enabled && !o.specifiedDomainsTextView->isHidden())
        enabled = !VPPTUtilHelper::checkDomainsError(o.specifiedDomainsTextView->string());
    if (enabled && !o.alternateHostScrollView->isHidden())
        enabled = !checkAlternateHostError();
    o.saveEditingButton->setEnabled(enabled);
}

// ---- Text views and the alternative-host field ----

bool VMEditPMIWindowController::isAlternateHostTextView(const ui::TextView& view) const
{
    // Compares addresses, so it is this very view and not one with equal text. True also
    // guarantees that m_alternateHostField is set, which lets the callers below use it without a
    // test.
    return m_outlets && m_alternateHostField && &view == m_outlets->alternateHostTextView.get();
}

void VMEditPMIWindowController::textDidChange(ui::TextView& view)
{
    // The field handles the edit first, because the button test below asks it for errors.
    if (isAlternateHostTextView(view))
        m_alternateHostField->textDidChange();
    checkScheduleButtonStatus();
}

// True lets the edit through. The domain list and the 3rd-party description each have their own
// length limit, the host field decides for itself, and other views are not limited.
bool VMEditPMIWindowController::shouldChangeTextInRange(ui::TextView& view, base::Range range, const std::optional<std::string>& text)
{
    if (!m_outlets)
        return true;
    if (&view == m_outlets->specifiedDomainsTextView.get())
        return text_view_length_limit::acceptsChange(view, range, text, kDomainsTextMaxLength);
    if (&view == m_outlets->thirdPartyTextView.get())
        return text_view_length_limit::acceptsChange(view, range, text, kTextMaxLength);
    if (isAlternateHostTextView(view))
        return m_alternateHostField->shouldChangeTextInRange(range, text);
    return true;
}

void VMEditPMIWindowController::textViewDidChangeSelection(ui::TextView& view, base::Range)
{
    if (isAlternateHostTextView(view))
        m_alternateHostField->textViewDidChangeSelection();
}

bool VMEditPMIWindowController::doCommandBySelector(ui::TextView& view, std::string_view selector)
{
    return isAlternateHostTextView(view) && m_alternateHostField->doCommandBySelector(selector);
}

bool VMEditPMIWindowController::checkAlternateHostError() const
{
    return m_alternateHostField && m_alternateHostField->checkAlternateHostError();
}

std::optional<std::string> VMEditPMIWindowController::getAlternateHostWhenSelectionChange()
{
    return m_alternateHostField ? m_alternateHostField->getAlternateHostWhenSelectionChange() : std::nullopt;
}

void VMEditPMIWindowController::initAlternatehostSearchListWithString(const std::string& text)
{
    if (m_alternateHostField)
        m_alternateHostField->initAlternatehostSearchListWithString(text);
}

void VMEditPMIWindowController::selectUserInAlternateHostSearchList(const base::Dictionary& userInfo)
{
    if (m_alternateHostField)
        m_alternateHostField->selectUserInAlternateHostSearchList(userInfo);
}

void VMEditPMIWindowController::updateAlternateHostTextViewByEmail(const std::string& email)
{
    if (m_alternateHostField)
        m_alternateHostField->updateAlternateHostTextViewByEmail(email);
}

double VMEditPMIWindowController::requiredAHTextFieldHeight() const
{
    // 30 is the height used while there is no host field to measure.
    return m_alternateHostField ? m_alternateHostField->requiredAHTextFieldHeight() : 30;
}

void VMEditPMIWindowController::rearrangeAlternateHostTextField()
{
    if (m_alternateHostField)
        m_alternateHostField->rearrangeAlternateHostTextField();
}

std::shared_ptr<VMAlternateHostController> VMEditPMIWindowController::alternateHostController() const
{
    return m_alternateHostField ? m_alternateHostField->controller() : nullptr;
}

base::Range VMEditPMIWindowController::alternateHostTextRange() const
{
    return m_alternateHostField ? m_alternateHostField->alternateHostTextRange() : base::Range { 0, 0 };
}

// ---- Edition hooks answered here ----

void VMEditPMIWindowController::initSignedInUserJoinOptionPSO()
{
    if (VMProductBuildMgr::isBuildForPelto() && m_outlets)
        m_outlets->onlySignedInUserJoin->setHidden(true);
}

// Called at the end of a load, after updateControllersByNumber has written the new number, so the
// centring fits the text now shown.
void VMEditPMIWindowController::updatePMIFramePSO()
{
    if (m_layout)
        m_layout->centreMeetingID();
}
