/*
 * Runs the schedule window: it builds the controls, fills the form for a new meeting and passes
 * larger jobs such as loading, requests, layout and calendar export to helpers that get a
 * reference back to the controller. Loading starts in loadWindow, which makes the controls and
 * binds their actions, goes on through windowDidLoad and awakeFromNib, which set up captions,
 * formatters and editors, and ends in initFields, the reset that scheduleVelaMeeting also uses.
 * The stored button actions refer to the controller weakly, and cleanUp undoes the connections
 * before it closes the window.
 */
#include "scheduling/VPScheduleWindowController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "VCommonUI/VPMaxLengthFormatter.h"
#include "base/NotificationCenter.h"
#include "base/RunLoop.h"
#include "base/UserDefaults.h"
#include "core/VPLoader.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPUserProfileAdapter.h"
#include "mainwindow/VPMainWindowController.h"
#include "scheduling/alternatehost/AlternateHostField.h"
#include "scheduling/VMEditCountriesWindowController.h"
#include "scheduling/VMEditPMIWindowController.h"
#include "scheduling/VMMeetingScheduleHelper.h"
#include "scheduling/VPPasswordFormatter.h"
#include "scheduling/controls/VMDatePicker.h"
#include "scheduling/options/MeetingAudioGroup.h"
#include "scheduling/schedule/ScheduleWhenBox.h"
#include "scheduling/schedule/ScheduleDefaults.h"
#include "scheduling/schedule/ScheduleWindowOutlets.h"
#include "scheduling/schedule/ScheduleWindowTexts.h"
#include "scheduling/schedule/ScheduleMeetingItemWriter.h"
#include "scheduling/schedule/ScheduleMeetingLoader.h"
#include "scheduling/schedule/ScheduleButtonState.h"
#include "scheduling/schedule/ScheduleCalendarExport.h"
#include "scheduling/schedule/ScheduleFormLayout.h"
#include "scheduling/schedule/ScheduleRequest.h"
#include "scheduling/vmTrackingFieldsController.h"
#include "ui/Font.h"

namespace {

using schedule_defaults::kEnableCNMeetingKey;
using schedule_defaults::kUsePMIKey;

using schedule_defaults::stateOf;
using schedule_defaults::switchIsOn;

} // namespace

// Construction has two steps because init loads the window, and loadWindow hands out self and
// weakSelf references. Those need a shared_ptr that already owns the object, which is not yet so
// inside the constructor.
std::shared_ptr<VPScheduleWindowController> VPScheduleWindowController::initWithMainController(VPMainWindowController& main)
{
    std::shared_ptr<VPScheduleWindowController> controller(new VPScheduleWindowController());
    controller->init(main);
    return controller;
}

// The helpers and editors are made before the window() call at the end, because loading runs
// through to initFields, which resets them. Those uses are guarded by null checks, so a helper
// created after that call would be skipped without any error.
void VPScheduleWindowController::init(VPMainWindowController& main)
{
    m_mainWindowController = main.weakSelf<VPMainWindowController>();
    m_pmiEditController = VMEditPMIWindowController::init();
    m_trackingFieldsController = vmTrackingFieldsController::init();
    // Zero stands for a new meeting; initFields puts it back for a blank form.
    m_meetingNumberforEdit = 0;
    m_loader = std::make_unique<ScheduleMeetingLoader>(*this);
    m_request = std::make_unique<ScheduleRequest>(*this);
    m_calendarExport = std::make_unique<ScheduleCalendarExport>(*this);
    m_layout = std::make_unique<ScheduleFormLayout>(*this);
    // Scheduling and updating report to the same handler. The strong reference taken in the lambda
    // lasts for the call, so the controller survives if the handler makes its last other owner let
    // go. Capturing plain `this` works because cleanUp, which the destructor runs, cancels the
    // subscriptions.
    for (const char* name : { "Noti_PT_Schedule_Meeting", "Noti_PT_Update_Meeting" })
        m_subscriptions.observe(name, nullptr, [this](const base::Notification& notification) {
            auto keepAlive = self<VPScheduleWindowController>();
            scheduleMeetingSuccessNotification(notification);
        });
    observe("Noti_PT_Personal_Meeting_ID_Updated", &VPScheduleWindowController::updateUserPMIButtonTitle);
    observe(base::kSystemTimeZoneDidChangeNotification, &VPScheduleWindowController::systemTimeZoneChanged);
    observe("kNoti_Schedule_TrackingFieldValueChanged", &VPScheduleWindowController::checkScheduleButtonStatus);
    observe("kNoti_Schedule_SelectedCountriesChanged", &VPScheduleWindowController::refreshCountriesText);
    window(); // loads "ScheduleWindow"
}

VPScheduleWindowController::VPScheduleWindowController() = default;

// Repeats a cleanUp that may have been called earlier, so each step in it has to bear running
// twice.
VPScheduleWindowController::~VPScheduleWindowController() { cleanUp(); }

// For handlers that have no use for the notification's content. It calls through a member pointer
// and holds a strong reference meanwhile, so a new subscription needs just a name and a method
// without arguments.
void VPScheduleWindowController::observe(const char* name, void (VPScheduleWindowController::*handler)())
{
    m_subscriptions.observe(name, nullptr, [this, handler](const base::Notification&) {
        auto keepAlive = self<VPScheduleWindowController>();
        (this->*handler)();
    });
}

void VPScheduleWindowController::loadWindow()
{
    m_outlets = makeScheduleWindowLayout();
    // ScheduleWhenBox keeps a reference to *m_outlets, so the outlets come first and must not be
    // replaced while m_when is in use.
    m_when = std::make_unique<ScheduleWhenBox>(*m_outlets);
    setWindow(m_outlets->window);
    // The countries sheet is there before the form is first filled.
    m_editCountriesWindowController = VMEditCountriesWindowController::initWithParentWindow(m_outlets->window);
    m_outlets->window->setDelegate(self<VPScheduleWindowController>());
    auto weak = weakSelf<VPScheduleWindowController>();
    // The controls are owned by the controller through m_outlets and store this action, so a
    // strong reference in it would form a cycle and neither would be freed. The weak one is locked
    // for each click, and a click after the controller is gone does nothing.
    auto bind = [weak](const ui::ControlRef& control, void (VPScheduleWindowController::*action)(), const char* selector) {
        control->setAction([weak, action](ui::Control&) {
            if (auto controller = weak.lock())
                ((*controller).*action)();
        }, selector);
    };
    const ScheduleWindowOutlets& o = *m_outlets;
    bind(o.scheduleButton, &VPScheduleWindowController::clickScheduleButton, "clickScheduleButton:");
    bind(o.errorOKButton, &VPScheduleWindowController::clickErrorOKButton, "clickErrorOKButton:");
    bind(o.meetingTimeZone, &VPScheduleWindowController::click2SelectTimeZone, "click2SelectTimeZone:");
    bind(o.recurringButton, &VPScheduleWindowController::clickRecurringButton, "clickRecurringButton:");
    bind(o.meetingScheduleForButton, &VPScheduleWindowController::clickScheduleForButton, "clickScheduleForButton:");
    initAudioButtons();
    initOptionButtons();
    bind(o.editCountriesButton, &VPScheduleWindowController::clickEditCountriesButton, "clickEditCountriesButton:");
    bind(o.copyCloseButton, &VPScheduleWindowController::clickCopyCloseButton, "clickCopyCloseButton:");
    bind(o.copyToClipboardButton, &VPScheduleWindowController::clickCopyToClipboardButton, "clickCopyToClipboardButton:");
    bind(o.openICSFileButton, &VPScheduleWindowController::clickOpenICSFileButton, "clickOpenICSFileButton:");
    bind(o.advanceOptionsButton, &VPScheduleWindowController::clickAdvanceOptionsButton, "clickAdvanceOptionsButton:");
    // The four calendar choices share one handler, which is told which button was clicked. The
    // button is captured weakly because it stores the action itself and would otherwise keep
    // itself alive. optionEmail stays hidden and gets no action.
    for (const auto& choice : { o.optionICal, o.optionGoogle, o.optionOutlook, o.optionUrl })
        choice->setAction([weak, chosen = std::weak_ptr<ui::Button>(choice)](ui::Control&) {
            if (auto controller = weak.lock())
                controller->clickOptionButton(chosen.lock());
        }, "clickOptionButton:");
}

void VPScheduleWindowController::windowDidLoad()
{
    // Called by hand, as the layout is built in code. The form is filled and arranged before the
    // window is placed, so the position is worked out for the finished window.
    awakeFromNib();
    placeWindow();
}

void VPScheduleWindowController::placeWindow()
{
    auto* loader = VPLoader::sharedInstance();
    ui::WindowRef shown = m_outlets ? m_outlets->window : nullptr;
    // Just the origin of the calculated rectangle is used, so the window keeps its size.
    if (loader && shown)
        shown->setFrameOrigin(loader->calcWindowInitialRect(shown).origin);
}

// initFields has to come last: it writes into fields that should already have their formatters and
// resets the alternate host editor, which initTextViews creates.
void VPScheduleWindowController::awakeFromNib()
{
    m_addedLines = 0;
    initLocalStrings();
    initTextFields();
    initTextViews();
    if (m_layout)
        m_layout->setUp();
    m_outlets->advanceOptionsButton->setHidden(false);
    m_advanceUIMode = false;
    initFields();
}

void VPScheduleWindowController::initLocalStrings()
{
    // The callback runs within this call, so capturing `this` is enough. The line after it has to
    // stay after it, because the caption pass gives the personal meeting ID button its plain title
    // again.
    setScheduleWindowTexts(*m_outlets, [this] { initLocalStringsPSO(); });
    updateUserPMIButtonTitle();
}

void VPScheduleWindowController::initTextFields()
{
    const ScheduleWindowOutlets& o = *m_outlets;
    // The delegate link brings controlKeyUp and doCommandBySelector for these two fields; cleanUp
    // takes it off again.
    for (const auto& field : { o.subjectField, o.passwordField })
        field->setDelegate(self<VPScheduleWindowController>());
    m_topicFormatter = VPMaxLengthFormatter::create(kTopicMaxLength);
    o.subjectField->setFormatter(m_topicFormatter);
    m_passwordFormatter = VPPasswordFormatter::create();
    m_passwordFormatter->setMaxLength(kPasswordMaxLength);
    o.passwordField->setFormatter(m_passwordFormatter);
}

void VPScheduleWindowController::initTextViews()
{
    const ScheduleWindowOutlets& o = *m_outlets;
    auto me = self<VPScheduleWindowController>();
    o.thirdPartyAudioScrollView->setHidden(true);
    o.thirdPartyAudioTextView->setDelegate(me);
    o.domainsTextView->setDelegate(me);
    o.domainsTextView->setFont(ui::Font::systemFontOfSize(13));
    o.trackingFieldsBox->setHidden(true);
    if (m_trackingFieldsController)
        m_trackingFieldsController->initTrackingFieldItemListWithUserProfile(o.trackingFieldsBox);
    // The editor gets the controller as a reference and as a weak pointer, with the three controls
    // it works on. The callback lets it ask for a new arrangement of the form.
    m_alternateHostField = std::make_unique<AlternateHostField>(
        *this, weakSelf<VPScheduleWindowController>(),
        AlternateHostField::Parts { o.alternateHostLabel, o.alternateHostScrollView, o.alternateHostTextView },
        [this] { rearrangeForm(); });
    m_alternateHostField->setUp(me);
    o.copyTextView->setFont(ui::Font::systemFontOfSize(13));
}

// Goes back to a blank form; the number of a meeting being edited is dropped with the rest.
void VPScheduleWindowController::scheduleVelaMeeting() { initFields(); }

void VPScheduleWindowController::editMeetingItem(int64_t meetingNumber)
{
    if (m_loader)
        m_loader->editMeetingItem(meetingNumber);
}

void VPScheduleWindowController::editNormalMeetingItem(int64_t meetingNumber)
{
    if (m_loader)
        m_loader->editNormalMeetingItem(meetingNumber);
}

void VPScheduleWindowController::initByMeetingNumber(int64_t meetingNumber)
{
    if (m_loader)
        m_loader->initByMeetingNumber(meetingNumber);
}

// Writes the form's values into the item in place and returns that same item. A null item comes
// back as null, and without outlets the item is returned unchanged.
std::shared_ptr<VPMeetingItemAdapter> VPScheduleWindowController::updateMeetingItem(const std::shared_ptr<VPMeetingItemAdapter>& item)
{
    if (item && m_outlets)
        ScheduleMeetingItemWriter(*this).write(*item);
    return item;
}

void VPScheduleWindowController::updateButtonStatus()
{
    // The helper object is made for this one call, so it carries nothing over from one check to
    // the next. Before the layout exists the call does nothing.
    if (m_outlets)
        ScheduleButtonState(*this).updateButtonStatus();
}

void VPScheduleWindowController::checkScheduleButtonStatus()
{
    if (m_outlets)
        ScheduleButtonState(*this).checkScheduleButtonStatus();
}

void VPScheduleWindowController::placeScheduleButton()
{
    if (m_outlets)
        ScheduleButtonState(*this).relayout();
}

void VPScheduleWindowController::showWindow() { ui::WindowController::showWindow(); }

void VPScheduleWindowController::onMyAccountUpdated()
{
    if (m_pmiEditController)
        m_pmiEditController->onMyAccountUpdated();
}

// Refills the form in a fixed order: plain defaults, then stored choices, then what the account
// allows, then the arrangement. Later steps build on earlier ones, so moving a default below the
// stored choices would wipe them.
void VPScheduleWindowController::initFields()
{
    if (!m_outlets)
        return;
    const ScheduleWindowOutlets& o = *m_outlets;
    m_meetingNumberforEdit = 0;
    initInitialItems();

    initDurationTime();
    initTimeZones();
    initMeetingOptions();
    initSignedInUserJoinOptionPSO();
    initTrackingFields();

    auto* helper = VMMeetingScheduleHelper::sharedScheduleHelper();
    // No helper counts as not offered: the box is hidden, and the content for it is not filled
    // further down.
    const bool offerScheduleFor = helper && helper->shouldShowScheduleForScheduling();
    o.meetingScheduleForBox->setHidden(!offerScheduleFor);

    initAudioOption();
    updateScheduleForContent(false);

    // initInitialItems does not touch this switch, so it is set from the stored choice here.
    // loadPMIOptions runs after the general defaults, and just when the switch is on.
    o.userPMIButton->setState(stateOf(switchIsOn(kUsePMIKey)));
    if (o.userPMIButton->state() == ui::ControlState::On)
        loadPMIOptions();
    if (offerScheduleFor)
        updateScheduleForSchedulingContent();

    auto* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    // Has to come before isHideGoogle and isHideOutlook are asked below, as they answer from what
    // the calendar export has read.
    readCalendarVisibility();
    m_isCNMeetingOn = app && app->isCNMeetingON();

    o.enableCNMeeting->setHidden(!m_isCNMeetingOn);
    // The stored switch is read just where the option is offered; without a defaults object it
    // takes the value 0.
    if (m_isCNMeetingOn) {
        auto* defaults = base::UserDefaults::standardUserDefaults();
        o.enableCNMeeting->setState(static_cast<ui::ControlState>(defaults ? defaults->integerForKey(kEnableCNMeetingKey) : 0));
    }
    const bool alternativeHosts = app && app->isSupportAlternativeHost();
    // Label, text view and scroll view make up one field and have to be hidden or shown together.
    o.alternateHostLabel->setHidden(!alternativeHosts);
    o.alternateHostTextView->setHidden(!alternativeHosts);
    o.alternateHostScrollView->setHidden(!alternativeHosts);
    o.optionGoogle->setHidden(isHideGoogle());
    o.optionOutlook->setHidden(isHideOutlook());

    // The rows' visibility has to be settled before the form is arranged around them. The schedule
    // button is checked last, against the finished form.
    rearrangeForm();
    applyPasswordRule();
    checkScheduleButtonStatus();
}

void VPScheduleWindowController::readCalendarVisibility()
{
    if (m_calendarExport)
        m_calendarExport->readVisibility();
}

// Without a calendar export the answer is false, so the choice is shown.
bool VPScheduleWindowController::isHideGoogle() const { return m_calendarExport && m_calendarExport->isHideGoogle(); }

bool VPScheduleWindowController::isHideOutlook() const { return m_calendarExport && m_calendarExport->isHideOutlook(); }

void VPScheduleWindowController::initInitialItems()
{
    const ScheduleWindowOutlets& o = *m_outlets;
    o.window->setTitle(VPBundleHelper::localizedString("Schedule a new meeting"));
    m_advanceUIMode = false;
    o.advanceOptionsButton->setImage(VPBundleHelper::getImageByName("1003"));
    // A blank form waits for no result.
    if (m_request)
        m_request->cancel();
    // Brings the form back to the front if the loading, error or copy page was left showing.
    switchTabViewName("main");

    m_when->initStartDate();

    o.meetingScheduleForButton->setState(ui::ControlState::Off);
    o.subjectField->setStringValue(VPBundleHelper::localizedString("My Meeting"));
    // The lines above stay ahead of this one: it runs with the schedule-for switch off, and the
    // default topic set later would overwrite a proposed one.
    proposeTopicForChosenHost();

    resetOptionItems();
    // Turns the password switch off and hides its field, which initRandomPassword may then
    // reverse. In the opposite order a prefilled password would end up hidden and switched off.
    resetStatusTexts();
    initRandomPassword();
    resetEditors();

    // Comes after resetOptionItems has turned the recurring switch off, so the box is brought into
    // line with that state.
    updateRecurringButtonAndBox();
    updateButtonStatus();
    o.optionICalTip->setHidden(true);
    if (!o.optionGoogle->isHidden())
        o.optionGoogleTip->setHidden(true);
    resetCalendarChoice();

    // The caption is set before the button is placed, so the placing works with the new title.
    o.scheduleButton->setTitle(VPBundleHelper::localizedString("Schedule"));
    placeScheduleButton();
}

void VPScheduleWindowController::resetOptionItems()
{
    const ScheduleWindowOutlets& o = *m_outlets;
    o.recurringButton->setState(ui::ControlState::Off);
    o.enableJoinBeforeHost->setState(ui::ControlState::Off);
    // Cell (0, 0) is the "On" cell, so video starts switched on for the host and the participants.
    o.hostVideoOptionMatrix->selectCellAtRow(0, 0);
    o.attendeeVideoOptionMatrix->selectCellAtRow(0, 0);
    // The four audio buttons are set one by one, so that exactly one is on whatever was chosen
    // before.
    o.bothButton->setState(ui::ControlState::On);
    for (const auto& other : { o.telephonyButton, o.voipButton, o.thirdPartyButton })
        other->setState(ui::ControlState::Off);
    o.thirdPartyAudioScrollView->setHidden(true);
    o.onlySignedInUserJoin->setState(ui::ControlState::Off);
    initInitialItemsPSO();
    o.onlySpecifiedDomainsJoin->setState(ui::ControlState::Off);
    o.domainsTextView->setHidden(true);
}

void VPScheduleWindowController::resetStatusTexts()
{
    const ScheduleWindowOutlets& o = *m_outlets;
    o.startSchedulingField->setHidden(true);
    o.errorMessageField->setHidden(true);
    for (const auto& shown : { o.addToCalButton, o.addToGoogleButton, o.sendEmailButton })
        shown->setHidden(false);
    o.needPasswordButton->setState(ui::ControlState::Off);
    // Enabled again so that a lock from an earlier filling does not carry over; initFields applies
    // the password rule later.
    o.needPasswordButton->setEnabled(true);
    o.passwordField->setHidden(true);
}

void VPScheduleWindowController::initRandomPassword()
{
    const ScheduleWindowOutlets& o = *m_outlets;
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    // No profile, a switched-off setting and an empty result all count as no password. For an
    // empty string, `prefill` is false: the switch goes off, the field is hidden and its old text
    // is cleared. For "abc" the switch goes on and the field shows "abc".
    auto password = profile && profile->alwaysPreFillRandomPassWord() ? profile->getRandomPassWord() : std::nullopt;
    const bool prefill = password && !password->empty();
    o.needPasswordButton->setState(stateOf(prefill));
    o.passwordField->setHidden(!prefill);
    o.passwordField->setStringValue(prefill ? *password : std::string());
}

void VPScheduleWindowController::resetEditors()
{
    if (m_trackingFieldsController)
        m_trackingFieldsController->initialItems();
    if (m_alternateHostField)
        m_alternateHostField->reset();
    if (m_editCountriesWindowController)
        m_editCountriesWindowController->initializeItems();
    // Comes after the countries editor has been reset, so the text does not show the earlier
    // selection.
    refreshCountriesText();
}

void VPScheduleWindowController::resetCalendarChoice()
{
    if (m_calendarExport)
        m_calendarExport->resetChoice();
}

void VPScheduleWindowController::clickEditCountriesButton()
{
    if (m_editCountriesWindowController)
        m_editCountriesWindowController->showWindowSheet();
}

void VPScheduleWindowController::fieldTextChange() { updateButtonStatus(); }

// Returns to the form without resetting it, so the user's entries are still there to correct.
void VPScheduleWindowController::clickErrorOKButton() { switchTabViewName("main"); }

// The field is recognised by its address. Other fields, other commands and calls before the layout
// exists give false, which leaves the command to the usual handling.
bool VPScheduleWindowController::doCommandBySelector(ui::TextField& field, std::string_view selector)
{
    // Return in the topic field is taken here, so it does not schedule.
    return m_outlets && &field == m_outlets->subjectField.get() && selector == "insertNewline:";
}

// Each key released in the topic or password field leads to a new check of the button state.
void VPScheduleWindowController::controlKeyUp(ui::TextField& field, const ui::Event&)
{
    if (m_outlets && (&field == m_outlets->subjectField.get() || &field == m_outlets->passwordField.get()))
        fieldTextChange();
}

// A closed window waits for no result. The controller and its outlets stay, so the form can be
// filled and shown again.
void VPScheduleWindowController::windowWillClose(ui::Window&)
{
    if (m_request)
        m_request->cancel();
    if (m_outlets && m_outlets->startDatePicker)
        m_outlets->startDatePicker->cleanUp();
}

void VPScheduleWindowController::windowDidBecomeMain(ui::Window&)
{
    if (m_outlets && m_outlets->startDatePicker)
        m_outlets->startDatePicker->cleanUp();
}

// Takes the window apart from the outside in: notifications and delayed calls are stopped first,
// so none of them reaches a controller whose editors are already gone.
void VPScheduleWindowController::cleanUp()
{
    m_subscriptions.cancelAll();
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(this);
    if (m_outlets && m_outlets->startDatePicker)
        m_outlets->startDatePicker->cleanUp();
    // Moving the pointer into a local empties the member before cleanup() runs, so a nested or
    // second cleanUp finds nothing to do. The tracking fields and countries editors are released
    // the same way.
    if (auto pmi = std::move(m_pmiEditController))
        pmi->cleanup();
    if (auto tracking = std::move(m_trackingFieldsController))
        tracking->cleanup();
    if (m_alternateHostField)
        m_alternateHostField->cleanUp();
    if (auto countries = std::move(m_editCountriesWindowController))
        countries->cleanUp();
    if (m_outlets) {
        // The controls may outlive the controller, so they must not go on calling it. The
        // alternate host view is converted because the elements of the list need one common type.
        for (const ui::TextViewRef& view : { m_outlets->thirdPartyAudioTextView, m_outlets->domainsTextView,
                                             ui::TextViewRef(m_outlets->alternateHostTextView) })
            view->setDelegate(nullptr);
        for (const auto& field : { m_outlets->subjectField, m_outlets->passwordField })
            field->setDelegate(nullptr);
    }
    if (m_when)
        m_when->clearTimeZones();
    if (m_request)
        m_request->cancel();
    if (m_calendarExport)
        m_calendarExport->clearIcsFilePath();
    // Closing may call windowWillClose, which cancels the request and cleans up the date picker
    // again, so both have to accept a repeated call.
    if (auto shown = m_outlets ? m_outlets->window : nullptr)
        shown->close();
}
