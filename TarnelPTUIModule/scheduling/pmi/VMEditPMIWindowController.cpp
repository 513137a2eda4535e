// The personal meeting ID window: making it, opening it on the personal
// meeting, its texts, the wiring of its controls and its clean-up.
#include "scheduling/VMEditPMIWindowController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/RunLoop.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "core/VPUserProfileAdapter.h"
#include "scheduling/VMAlternateHostController.h"
#include "scheduling/VMEditCountriesWindowController.h"
#include "scheduling/VPPasswordFormatter.h"
#include "scheduling/alternatehost/AlternateHostField.h"
#include "scheduling/options/MeetingAudioGroup.h"
#include "scheduling/pmi/PMIApplyID.h"
#include "scheduling/pmi/PMIFormLayout.h"
#include "scheduling/pmi/PMISaving.h"
#include "scheduling/pmi/PMIWindowOutlets.h"
#include "scheduling/vmTrackingFieldsController.h"
#include "ui/Font.h"

// Creation takes two steps because the notification handlers call self(), which needs a shared
// pointer that already owns the object. Registering them from the constructor would be too early.
std::shared_ptr<VMEditPMIWindowController> VMEditPMIWindowController::init()
{
    std::shared_ptr<VMEditPMIWindowController> controller(new VMEditPMIWindowController());
    initInstance(controller);
    return controller;
}

void VMEditPMIWindowController::initInstance(const std::shared_ptr<VMEditPMIWindowController>& controller)
{
    controller->m_advanceUIMode = false;
    // Made before the window exists. Its items are built later, when awakeFromNib() hands it the
    // box to fill.
    controller->m_trackingFieldsController = vmTrackingFieldsController::init();
    controller->registerObservers();
}

VMEditPMIWindowController::VMEditPMIWindowController() = default;

// Repeats the clean-up for a controller dropped without an explicit call. cleanup() can run more
// than once.
VMEditPMIWindowController::~VMEditPMIWindowController() { cleanup(); }

void VMEditPMIWindowController::registerObservers()
{
    using Handler = void (VMEditPMIWindowController::*)(const base::Notification&);
    // The subscriptions capture a plain this, which does not keep the controller alive. That holds
    // only because cleanup() cancels them before the object is gone.
    auto observe = [this](const char* name, Handler handler) {
        m_subscriptions.observe(name, nullptr, [this, handler](const base::Notification& notification) {
            // Holds a strong reference for the length of the call, so a handler that drops the
            // last outside one does not destroy the controller while it runs.
            auto keepAlive = self<VMEditPMIWindowController>();
            (this->*handler)(notification);
        });
    };
    observe("Noti_PT_Personal_Meeting_ID_Updated", &VMEditPMIWindowController::sinkApplyingNewPMID);
    observe("Noti_PT_Personal_Meeting_Info_Updated", &VMEditPMIWindowController::sinkPMInfoUpdated);
    m_subscriptions.observe("Noti_Always_Use_PMI_Updated", nullptr, [this](const base::Notification&) { updatePMITypeSelector(); });
    m_subscriptions.observe("kNoti_Schedule_TrackingFieldValueChanged", nullptr,
                            [this](const base::Notification&) { updateEditButtonStatus(); });
    m_subscriptions.observe("kNoti_Schedule_SelectedCountriesChanged", nullptr,
                            [this](const base::Notification&) { updateSelectedCountriesDesField(); });
    initNotificationPSO();
}

// The order is fixed. The outlets come first, since the audio group copies references from them
// and the other helpers reach them through the window. awakeFromNib() comes last because it uses
// m_audioGroup and m_layout at once.
void VMEditPMIWindowController::loadWindow()
{
    m_outlets = makePMIWindowLayout();
    setWindow(m_outlets->window);
    const PMIWindowOutlets& o = *m_outlets;
    m_audioGroup = std::make_unique<MeetingAudioGroup>(
        MeetingAudioGroup::Parts { o.audioBox, o.telephonyButton, o.voipButton, o.bothButton, o.thirdPartyButton,
                                   o.thirdPartyScrollView, o.thirdPartyTextView, o.selectedCountriesDes, o.editCountriesButton },
        PMIFormLayout::kTelephonyToVoipGap);
    m_layout = std::make_unique<PMIFormLayout>(*this);
    m_saving = std::make_unique<PMISaving>(*this);
    m_applyID = std::make_unique<PMIApplyID>(*this);
    bindActions();
    awakeFromNib();
}

void VMEditPMIWindowController::windowDidLoad() { initComponents(); }

void VMEditPMIWindowController::awakeFromNib()
{
    const PMIWindowOutlets& o = *m_outlets;
    m_addedLines = 0;
    initLocalStrings();
    m_audioGroup->setUpButtons();
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    // Without a user profile the third-party button is hidden, just as for a profile without
    // third-party telephony.
    o.thirdPartyButton->setHidden(!(profile && profile->has3rdPartyTele()));
    o.changePMIDButton->setHidden(true);
    initTextViews();
    // Created once and kept, so running this again does not replace the sheet or the countries
    // chosen in it.
    if (!m_editCountriesWindowController)
        m_editCountriesWindowController = VMEditCountriesWindowController::initWithParentWindow(o.window);
    if (m_trackingFieldsController)
        m_trackingFieldsController->initTrackingFieldItemListWithUserProfile(o.trackingFieldsBox);
    // The window opens in the short form, so the box is hidden after its items have been built
    // into it.
    o.trackingFieldsBox->setHidden(true);
    // Comes after the texts, so the fixed placement works with the titles already in place.
    m_layout->setUp();
    initPSOUI();
}

void VMEditPMIWindowController::initTextViews()
{
    const PMIWindowOutlets& o = *m_outlets;
    auto me = self<VMEditPMIWindowController>();
    // Both text views report to the controller until cleanup() sets their delegates back to null.
    o.thirdPartyTextView->setDelegate(me);
    o.specifiedDomainsTextView->setDelegate(me);
    o.specifiedDomainsTextView->setFont(ui::Font::systemFontOfSize(13));
    if (!m_alternateHostField) {
        // The callback runs when the field needs room: the options are stacked again and their box
        // resized first, then the main box is fitted to the new height. It captures a plain this
        // because the controller itself owns the field.
        m_alternateHostField = std::make_unique<AlternateHostField>(
            *this, weakSelf<VMEditPMIWindowController>(),
            AlternateHostField::Parts { o.alternateHostLabel, o.alternateHostScrollView, o.alternateHostTextView },
            [this] {
                adjustMeetingOptionBoxForRearrangeSubItems();
                adjustMainBox();
            });
        m_alternateHostField->setUp(me);
    }
}

void VMEditPMIWindowController::initLocalStrings()
{
    const PMIWindowOutlets& o = *m_outlets;
    auto text = [](const char* key) { return VPBundleHelper::localizedString(key); };
    o.window->setTitle(text("Vela Cloud Meetings"));
    o.mainPMIBox->setTitle(text("Personal Meeting ID"));
    o.changePMIDButton->setTitle(text("Change Your Personal Meeting ID"));
    o.applyIDSuccessInfo->setStringValue(text("Your Personal Meeting ID is changed."));
    // These two titles give the rows their meaning: PMISaving::write() treats row 0 as sharing
    // only, so swapping them would swap what is saved.
    o.startOptionMatrix->cellAtRow(0, 0)->setTitle(text("Screen sharing only"));
    o.startOptionMatrix->cellAtRow(1, 0)->setTitle(text("Video meeting"));
    o.mainVideoBox->setTitle(text("Video (when joining a meeting)"));
    o.mainVideoHost->setStringValue(text("Host:"));
    o.mainVideoParticipant->setStringValue(text("Participant:"));
    // Both matrices get On in column 0 and Off in column 1, as the saving code expects.
    for (const auto& matrix : { o.hostVideoOptionMatrix, o.attendeeVideoOptionMatrix }) {
        matrix->cellAtRow(0, 0)->setTitle(text("On"));
        matrix->cellAtRow(0, 1)->setTitle(text("Off"));
    }
    o.audioBox->setTitle(text("Audio Options"));
    o.meetingBox->setTitle(text("Meeting Options"));
    o.needPasswordButton->setTitle(text("Require meeting password"));
    o.enableJoinBeforeHost->setTitle(text("Enable join before host"));
    o.muteParticipantsUponEntry->setTitle(text("LN_Schedule_Mute_Participants_On_Entry_15154"));
    o.enableCNMeeting->setTitle(text("Host meeting in China"));
    // The tooltip repeats the title, so the whole sentence can still be read if the row is too
    // narrow for it.
    for (const auto& [option, key] : { std::pair { o.onlySignedInUserJoin, "Only signed-in users can join this meeting" },
                                       std::pair { o.onlySpecifiedDomainsJoin, "Only signed-in users with specified domains can join this meeting" } }) {
        option->setTitle(text(key));
        option->setToolTip(text(key));
    }
    o.autoRecordingButton->setTitle(text("Record the meeting automatically"));
    o.autoRecordingOptionMatrix->cellAtRow(0, 0)->setTitle(text("Locally"));
    o.autoRecordingOptionMatrix->cellAtRow(0, 1)->setTitle(text("In the cloud"));
    o.alternateHostLabel->setStringValue(text("LN_Schedule_Alternative_Hosts_Label_18144"));
    o.advanceOptionsButton->setTitle(text("Advanced Options"));
    o.closeButton->setTitle(text("Close"));
    o.saveEditingButton->setTitle(text("Save"));
    o.applyIDTitle->setStringValue(text("Choose your 11-digits ID:"));
    o.applyIDRuleTip->setStringValue(text("* Your Personal Meeting ID cannot start with 0 or 1"));
    o.applyNewPMIButton->setTitle(text("Apply"));
    o.applyIDCancelButton->setTitle(text("Back"));
    o.loadingInfo->setStringValue(text("Connecting..."));
    // The default text of the failure page, also shown when no request could be sent. For
    // alternative host errors PMISaving puts a specific message in its place.
    o.updateInfoFailedInfo->setStringValue(
        text("Can't connect to our service, please check your network connection and try again."));
    o.updateInfoFailedBackButton->setTitle(text("Back"));
    o.updateInfoSuccessInfo->setStringValue(text("Your Personal Meeting option is updated."));
    o.updateInfoSuccessCloseButton->setTitle(text("Close"));
    // Runs last, so any text it sets replaces the one given above.
    initLocalStringsPSO();
}

void VMEditPMIWindowController::bindActions()
{
    const PMIWindowOutlets& o = *m_outlets;
    // The controller owns the outlets, and through them the controls. Actions with a strong
    // reference back would form a cycle, and the window would never be freed.
    auto weak = weakSelf<VMEditPMIWindowController>();
    using W = VMEditPMIWindowController;
    // Wraps a method without arguments as a control's action, dropping the sender. If the
    // controller is already gone the click does nothing.
    auto bind = [weak](const ui::ControlRef& control, void (W::*action)(), const char* selector) {
        control->setAction([weak, action](ui::Control&) {
            if (auto controller = weak.lock())
                ((*controller).*action)();
        }, selector);
    };
    bind(o.changePMIDButton, &W::switch2ApplyIDUI, "switch2ApplyIDUI:");
    bind(o.needPasswordButton, &W::clickNeedPasswordButton, "clickNeedPasswordButton:");
    bind(o.enableJoinBeforeHost, &W::clickEnableJoinBeforeHost, "clickEnableJoinBeforeHost:");
    bind(o.hostVideoOptionMatrix, &W::clickHostVideoOptionMatrix, "clickHostVideoOptionMatrix:");
    bind(o.onlySpecifiedDomainsJoin, &W::clickOnlySpecifiedDomainsJoin, "clickOnlySpecifiedDomainsJoin:");
    bind(o.autoRecordingButton, &W::clickAutoRecordingButton, "clickAutoRecordingButton:");
    // The checkbox and the matrix share one handler, so it runs for a change to either.
    bind(o.autoRecordingOptionMatrix, &W::clickAutoRecordingButton, "clickAutoRecordingButton:");
    bind(o.editCountriesButton, &W::clickEditCountriesButton, "clickEditCountriesButton:");
    bind(o.advanceOptionsButton, &W::clickAdvanceOptionsButton, "clickAdvanceOptionsButton:");
    bind(o.saveEditingButton, &W::saveEditingPMInfo, "saveEditingPMInfo:");
    bind(o.closeButton, &W::cancelEditingPMInfo, "cancelEditingPMInfo:");
    bind(o.updateInfoFailedBackButton, &W::clickUpdateMeetingInfoBack, "clickUpdateMeetingInfoBack:");
    bind(o.updateInfoSuccessCloseButton, &W::clickUpdateMeetingSuccessOK, "clickUpdateMeetingSuccessOK:");
    bind(o.applyNewPMIButton, &W::startApplyingNewID, "startApplyingNewID:");
    bind(o.applyIDCancelButton, &W::cancelApplyingNewID, "cancelApplyingNewID:");
    // The four audio buttons share a handler that needs to know which one was pressed, so they are
    // bound apart from the rest. The button is captured weakly, since an action owning its own
    // button would keep it alive for ever.
    for (const auto& button : { o.telephonyButton, o.voipButton, o.bothButton, o.thirdPartyButton })
        button->setAction([weak, pressed = std::weak_ptr<ui::Button>(button)](ui::Control&) {
            auto controller = weak.lock();
            auto sender = pressed.lock();
            if (controller && sender)
                controller->clickAudioButton(sender);
        }, "clickAudioButton:");
}

void VMEditPMIWindowController::startEditingPMI(int64_t meetingNumber)
{
    auto shown = window(); // loads the layout the first time
    if (!shown || !m_outlets)
        return;
    shown->center();
    showWindow();
    // The same window is used again for later edits, so this leaves whatever tab the previous one
    // ended on, such as the success page.
    switchTabViewName("editPMI");
    // Each opening starts in the short form. The flag has to be reset before the button is
    // refreshed and the options are stacked.
    m_advanceUIMode = false;
    if (m_alternateHostField)
        m_alternateHostField->reset();
    m_layout->refreshAdvanceOptionsButton();
    initTrackingFields();
    // The controls are filled from the meeting before the layout pass below, because which options
    // are visible decides how they are stacked and how tall the box becomes.
    updateControllersByNumber(meetingNumber);
    // The short form's options are placed again for what the meeting shows.
    adjustMeetingOptionBoxForRearrangeSubItems();
    adjustMainBox();
    if (auto* util = VPPTUtilHelper::sharedHelper())
        util->retrieveAccountInfo();
    // Called directly, without waiting for the account request just made.
    onMyAccountUpdated();
    updatePMITypeSelector();
}

void VMEditPMIWindowController::onMyAccountUpdated()
{
    // The outlets are null until the window has loaded, so an early call has no effect.
    if (m_outlets)
        m_outlets->changePMIDButton->setHidden(true);
}

void VMEditPMIWindowController::switch2ApplyIDUI() { switch2ApplyPMITab(); }

void VMEditPMIWindowController::clickEditCountriesButton()
{
    if (m_editCountriesWindowController)
        m_editCountriesWindowController->showWindowSheet();
}

void VMEditPMIWindowController::clickAdvanceOptionsButton()
{
    if (m_layout)
        m_layout->clickAdvanceOptionsButton();
}

// Closing writes nothing: the choices reach the meeting item only through saving.
void VMEditPMIWindowController::cancelEditingPMInfo() { close(); }

void VMEditPMIWindowController::clickUpdateMeetingSuccessOK() { close(); }

// Returns to the form without reloading the meeting, so this step leaves the entered choices in
// the controls for another try.
void VMEditPMIWindowController::clickUpdateMeetingInfoBack() { switchTabViewName("editPMI"); }

// Cuts the ties from outside before taking anything apart, so that no notification or delayed call
// meets a half-dismantled controller. The window is closed last.
void VMEditPMIWindowController::cleanup()
{
    m_subscriptions.cancelAll();
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(this);
    // A controller whose window was never loaded has no outlets, and this part is skipped.
    if (m_outlets) {
        m_outlets->loadingAnimation->stopAnimation();
        for (const auto& field : { m_outlets->passwordField, m_outlets->newID4Applying }) {
            field->setTextChangeTarget(nullptr);
            field->setTextChangeAction({});
        }
        // The alternative host view has a derived type, so it is converted to let the three share
        // one list.
        for (const ui::TextViewRef& view : { m_outlets->thirdPartyTextView, m_outlets->specifiedDomainsTextView,
                                             ui::TextViewRef(m_outlets->alternateHostTextView) })
            view->setDelegate(nullptr);
    }
    // Moving the pointer into a local empties the member before the clean-up runs. A repeated
    // call, or one made from inside that clean-up, finds null and skips it. The two blocks below
    // work the same way.
    if (auto tracking = std::move(m_trackingFieldsController))
        tracking->cleanup();
    if (auto hosts = std::move(m_alternateHostField))
        hosts->cleanUp();
    if (auto countries = std::move(m_editCountriesWindowController))
        countries->cleanUp();
    // The outlets are not released here, so a second call closes the window again.
    if (m_outlets)
        m_outlets->window->close();
}
