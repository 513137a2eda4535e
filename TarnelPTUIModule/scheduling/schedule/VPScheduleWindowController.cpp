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
#include "scheduling/VMAlternateHostController.h"
#include "scheduling/VMEditCountriesWindowController.h"
#include "scheduling/VMEditPMIWindowController.h"
#include "scheduling/VMMeetingScheduleHelper.h"
#include "scheduling/VPPasswordFormatter.h"
#include "scheduling/controls/VMDatePicker.h"
#include "scheduling/schedule/ScheduleWhenBox.h"
#include "scheduling/schedule/ScheduleDefaults.h"
#include "scheduling/schedule/ScheduleWindowOutlets.h"
#include "scheduling/vmTrackingFieldsController.h"
#include "ui/Font.h"

namespace {

using schedule_defaults::kEnableCNMeetingKey;
using schedule_defaults::kUsePMIKey;
constexpr const char* kLastSelectedCalendarTypeKey = "LastSelectedCalendarType";

using schedule_defaults::stateOf;
using schedule_defaults::switchIsOn;

void setTitleKey(const ui::ButtonRef& button, const char* key)
{
    if (button)
        button->setTitle(VPBundleHelper::localizedString(key));
}

void setTextKey(const ui::TextFieldRef& field, const char* key)
{
    if (field)
        field->setStringValue(VPBundleHelper::localizedString(key));
}

} // namespace

std::shared_ptr<VPScheduleWindowController> VPScheduleWindowController::initWithMainController(VPMainWindowController& main)
{
    std::shared_ptr<VPScheduleWindowController> controller(new VPScheduleWindowController());
    controller->init(main);
    return controller;
}

void VPScheduleWindowController::init(VPMainWindowController& main)
{
    m_mainWindowController = main.weakSelf<VPMainWindowController>();
    // The personal meeting ID window is made with the window by its own
    // maker; until then it is absent.
    m_trackingFieldsController = vmTrackingFieldsController::init();
    m_meetingNumberforEdit = 0;
    observe("Noti_PT_Schedule_Meeting", &VPScheduleWindowController::updateButtonsState);
    observe("Noti_PT_Update_Meeting", &VPScheduleWindowController::updateButtonsState);
    observe("Noti_PT_Personal_Meeting_ID_Updated", &VPScheduleWindowController::updateUserPMIButtonTitle);
    observe(base::kSystemTimeZoneDidChangeNotification, &VPScheduleWindowController::systemTimeZoneChanged);
    observe("kNoti_Schedule_TrackingFieldValueChanged", &VPScheduleWindowController::updateButtonsState);
    observe("kNoti_Schedule_SelectedCountriesChanged", &VPScheduleWindowController::refreshCountriesText);
    window(); // loads "ScheduleWindow"
}

VPScheduleWindowController::VPScheduleWindowController() = default;

VPScheduleWindowController::~VPScheduleWindowController() { cleanUp(); }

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
    m_when = std::make_unique<ScheduleWhenBox>(*m_outlets);
    setWindow(m_outlets->window);
    // The countries sheet is there before the form is first filled.
    m_editCountriesWindowController = VMEditCountriesWindowController::initWithParentWindow(m_outlets->window);
    m_outlets->window->setDelegate(self<VPScheduleWindowController>());
    auto weak = weakSelf<VPScheduleWindowController>();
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
}

void VPScheduleWindowController::windowDidLoad()
{
    awakeFromNib();
    placeWindow();
}

void VPScheduleWindowController::placeWindow()
{
    auto* loader = VPLoader::sharedInstance();
    ui::WindowRef shown = m_outlets ? m_outlets->window : nullptr;
    if (loader && shown)
        shown->setFrameOrigin(loader->calcWindowInitialRect(shown).origin);
}

void VPScheduleWindowController::awakeFromNib()
{
    m_addedLines = 0;
    initLocalStrings();
    initTextFields();
    initTextViews();
    m_outlets->advanceOptionsButton->setHidden(false);
    m_advanceUIMode = false;
    initFields();
}

void VPScheduleWindowController::initLocalStrings()
{
    const ScheduleWindowOutlets& o = *m_outlets;
    setTextKey(o.mainTopic, "Topic:");
    o.whenBox->setTitle(VPBundleHelper::localizedString("When"));
    setTextKey(o.mainWhenStart, "Start:");
    setTextKey(o.mainWhenDuration, "Duration:");
    setTextKey(o.mainWhenHr, "Hr");
    setTextKey(o.mainWhenMin, "Min");
    setTextKey(o.mainTimeZone, "Time Zone:");
    setTextKey(o.recurringTipTextField,
               "Please remember to check recurrence or repeat in your calendar invitation to your attendees. ");
    setTitleKey(o.recurringButton, "Recurring meeting");
    o.videoOptionBox->setTitle(VPBundleHelper::localizedString("Video (when joining a meeting)"));
    setTextKey(o.mainVideoHost, "Host:");
    setTextKey(o.mainVideoParticipant, "Participant:");
    for (const auto& matrix : { o.hostVideoOptionMatrix, o.attendeeVideoOptionMatrix }) {
        setTitleKey(matrix->cellAtRow(0, 0), "On");
        setTitleKey(matrix->cellAtRow(0, 1), "Off");
    }
    o.audioOptionBox->setTitle(VPBundleHelper::localizedString("Audio Options"));
    setTitleKey(o.telephonyButton, "Telephone Only");
    setTitleKey(o.voipButton, "VoIP Only");
    setTitleKey(o.bothButton, "Both");
    setTitleKey(o.thirdPartyButton, "3rd Party Audio");
    o.meetingOptionBox->setTitle(VPBundleHelper::localizedString("Meeting Options"));
    setTitleKey(o.needPasswordButton, "Require meeting password");
    setTitleKey(o.enableJoinBeforeHost, "Enable join before host");
    o.meetingCalendarBox->setTitle(VPBundleHelper::localizedString("Calendar"));
    setTitleKey(o.optionICal, "iCal");
    setTitleKey(o.optionGoogle, "Google Calendar");
    setTitleKey(o.optionUrl, "Other Calendars");
    setTitleKey(o.optionOutlook, "Outlook");
    setTextKey(o.meetingScheduleForEditingLabel, "Schedule For:");
    setTitleKey(o.meetingScheduleForButton, "Schedule For:");
    setTextKey(o.loadingScheduling, "Scheduling...");
    setTitleKey(o.errorOKButton, "OK");
    setTextKey(o.copyPromptInfo, "Click the button below to copy the invitation to clipboard.");
    setTitleKey(o.copyToClipboardButton, "Copy to Clipboard");
    setTitleKey(o.copyCloseButton, "Close");
    setTitleKey(o.enableCNMeeting, "Host meeting in China");
    for (const auto& [button, key] : { std::pair { o.onlySignedInUserJoin, "Only signed-in users can join this meeting" },
                                       std::pair { o.onlySpecifiedDomainsJoin,
                                                   "Only signed-in users with specified domains can join this meeting" } }) {
        setTitleKey(button, key);
        button->setToolTip(VPBundleHelper::localizedString(key));
    }
    initLocalStringsPSO();
    setTitleKey(o.advanceOptionsButton, "Advanced Options");
    setTitleKey(o.autoRecordingButton, "Record the meeting automatically");
    setTitleKey(o.autoRecordingOptionMatrix->cellAtRow(0, 0), "Locally");
    setTitleKey(o.autoRecordingOptionMatrix->cellAtRow(0, 1), "In the cloud");
    setTextKey(o.alternateHostLabel, "LN_Schedule_Alternative_Hosts_Label_18144");
    setTitleKey(o.muteParticipantsUponEntry, "LN_Schedule_Mute_Participants_On_Entry_15154");
    setTitleKey(o.editCountriesButton, "Edit");
    setTitleKey(o.openICSFileButton, "LN_Schedule_OpenICSFile_ForOtherCal_37779");
    updateUserPMIButtonTitle();
    setTitleKey(o.scheduleButton, "Schedule");
    if (auto shown = m_outlets->window)
        shown->setTitle(VPBundleHelper::localizedString("Schedule a new meeting"));
}

void VPScheduleWindowController::initTextFields()
{
    const ScheduleWindowOutlets& o = *m_outlets;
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
    o.alternateHostTextView->setDelegate(me);
    o.alternateHostTextView->setFont(ui::Font::systemFontOfSize(14));
    o.alternateHostTextView->setTextContainerInset(ui::Size(1, 2));
    o.copyTextView->setFont(ui::Font::systemFontOfSize(13));
}

void VPScheduleWindowController::scheduleVelaMeeting() { initFields(); }

void VPScheduleWindowController::editMeetingItem(int64_t) { }

void VPScheduleWindowController::showWindow() { ui::WindowController::showWindow(); }

void VPScheduleWindowController::onMyAccountUpdated()
{
    if (m_pmiEditController)
        m_pmiEditController->onMyAccountUpdated();
}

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
    const bool offerScheduleFor = helper && helper->shouldShowScheduleForScheduling();
    o.meetingScheduleForBox->setHidden(!offerScheduleFor);

    initAudioOption();
    updateScheduleForContent(false);

    o.userPMIButton->setState(stateOf(switchIsOn(kUsePMIKey)));
    if (o.userPMIButton->state() == ui::ControlState::On)
        loadPMIOptions();
    if (offerScheduleFor)
        updateScheduleForSchedulingContent();

    auto* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    m_isHideGoogle = app && app->isGoogleCalenderOFF();
    // This system finds no application by its bundle identifier, so the
    // Outlook choice is never offered.
    m_isHideOutlook = true;
    m_isCNMeetingOn = app && app->isCNMeetingON();

    o.enableCNMeeting->setHidden(!m_isCNMeetingOn);
    if (m_isCNMeetingOn) {
        auto* defaults = base::UserDefaults::standardUserDefaults();
        o.enableCNMeeting->setState(static_cast<ui::ControlState>(defaults ? defaults->integerForKey(kEnableCNMeetingKey) : 0));
    }
    const bool alternativeHosts = app && app->isSupportAlternativeHost();
    o.alternateHostLabel->setHidden(!alternativeHosts);
    o.alternateHostTextView->setHidden(!alternativeHosts);
    o.optionGoogle->setHidden(m_isHideGoogle);
    o.optionOutlook->setHidden(m_isHideOutlook);

    rearrangeForm();
    applyPasswordRule();
    updateButtonsState();
}

void VPScheduleWindowController::initInitialItems()
{
    const ScheduleWindowOutlets& o = *m_outlets;
    o.window->setTitle(VPBundleHelper::localizedString("Schedule a new meeting"));
    m_advanceUIMode = false;
    o.advanceOptionsButton->setImage(VPBundleHelper::getImageByName("1003"));
    o.tabView->selectTabViewItemWithIdentifier(base::Value(std::string("main")));

    m_when->initStartDate();

    o.meetingScheduleForButton->setState(ui::ControlState::Off);
    o.subjectField->setStringValue(VPBundleHelper::localizedString("My Meeting"));
    proposeTopicForChosenHost();

    resetOptionItems();
    resetStatusTexts();
    initRandomPassword();
    resetEditors();

    updateRecurringButtonAndBox();
    updateButtonsState();
    o.optionICalTip->setHidden(true);
    if (!o.optionGoogle->isHidden())
        o.optionGoogleTip->setHidden(true);
    resetCalendarChoice();

    o.scheduleButton->setTitle(VPBundleHelper::localizedString("Schedule"));
    placeScheduleButton();
}

void VPScheduleWindowController::resetOptionItems()
{
    const ScheduleWindowOutlets& o = *m_outlets;
    o.recurringButton->setState(ui::ControlState::Off);
    o.enableJoinBeforeHost->setState(ui::ControlState::Off);
    o.hostVideoOptionMatrix->selectCellAtRow(0, 0);
    o.attendeeVideoOptionMatrix->selectCellAtRow(0, 0);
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
    o.needPasswordButton->setEnabled(true);
    o.passwordField->setHidden(true);
}

void VPScheduleWindowController::initRandomPassword()
{
    const ScheduleWindowOutlets& o = *m_outlets;
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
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
    m_outlets->alternateHostTextView->setString("");
    m_alternateHostTextRange = base::Range { 0, 0 };
    if (m_editCountriesWindowController)
        m_editCountriesWindowController->initializeItems();
    refreshCountriesText();
}

void VPScheduleWindowController::resetCalendarChoice()
{
    const ScheduleWindowOutlets& o = *m_outlets;
    for (const auto& choice : { o.optionICal, o.optionGoogle, o.optionOutlook, o.optionUrl })
        choice->setState(ui::ControlState::Off);
    auto* defaults = base::UserDefaults::standardUserDefaults();
    const std::string last = defaults ? defaults->stringForKey(kLastSelectedCalendarTypeKey).value_or("") : "";
    for (const auto& [type, choice] : { std::pair { "ical", o.optionICal }, std::pair { "google", o.optionGoogle },
                                        std::pair { "outlook", o.optionOutlook }, std::pair { "other", o.optionUrl } })
        if (last == type)
            choice->setState(ui::ControlState::On);
}

void VPScheduleWindowController::clickEditCountriesButton()
{
    if (m_editCountriesWindowController)
        m_editCountriesWindowController->showWindowSheet();
}

void VPScheduleWindowController::fieldTextChange() { updateButtonsState(); }

void VPScheduleWindowController::clickErrorOKButton()
{
    m_outlets->tabView->selectTabViewItemWithIdentifier(base::Value(std::string("main")));
}

bool VPScheduleWindowController::doCommandBySelector(ui::TextField& field, std::string_view selector)
{
    // Return in the topic field is taken here, so it does not schedule.
    return m_outlets && &field == m_outlets->subjectField.get() && selector == "insertNewline:";
}

void VPScheduleWindowController::controlKeyUp(ui::TextField& field, const ui::Event&)
{
    if (m_outlets && (&field == m_outlets->subjectField.get() || &field == m_outlets->passwordField.get()))
        fieldTextChange();
}

void VPScheduleWindowController::windowWillClose(ui::Window&)
{
    if (m_outlets && m_outlets->startDatePicker)
        m_outlets->startDatePicker->cleanUp();
}

void VPScheduleWindowController::windowDidBecomeMain(ui::Window&)
{
    if (m_outlets && m_outlets->startDatePicker)
        m_outlets->startDatePicker->cleanUp();
}

void VPScheduleWindowController::cleanUp()
{
    m_subscriptions.cancelAll();
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(this);
    if (m_outlets && m_outlets->startDatePicker)
        m_outlets->startDatePicker->cleanUp();
    if (auto pmi = std::move(m_pmiEditController))
        pmi->cleanUp();
    if (auto tracking = std::move(m_trackingFieldsController))
        tracking->cleanup();
    if (auto hosts = std::move(m_alternateHostController))
        hosts->cleanUp();
    if (auto countries = std::move(m_editCountriesWindowController))
        countries->cleanUp();
    if (m_outlets) {
        for (const auto& view : { m_outlets->thirdPartyAudioTextView, m_outlets->domainsTextView,
                                  m_outlets->alternateHostTextView })
            view->setDelegate(nullptr);
        for (const auto& field : { m_outlets->subjectField, m_outlets->passwordField })
            field->setDelegate(nullptr);
    }
    if (m_when)
        m_when->clearTimeZones();
    m_icsFilePathForOtherCal.clear();
    if (auto shown = m_outlets ? m_outlets->window : nullptr)
        shown->close();
}
