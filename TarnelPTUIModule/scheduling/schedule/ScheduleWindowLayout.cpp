#include "scheduling/schedule/ScheduleWindowOutlets.h"

#include <string>

#include "VCommonUI/VMViewPlacement.h"
#include "scheduling/controls/VMDatePicker.h"
#include "ui/WindowConstants.h"

namespace {

constexpr double kWidth = 560;
constexpr double kHeight = 660;
constexpr double kFormHeight = 1000;
constexpr double kBoxWidth = 540;
constexpr double kLabelX = 16;
constexpr double kFieldX = 120;

ui::ViewRef swPage(const ui::TabViewRef& tabView, const char* identifier)
{
    auto item = ui::TabViewItem::create(base::Value(std::string(identifier)));
    auto view = ui::View::create(tabView->bounds());
    view->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    item->setView(view);
    tabView->addTabViewItem(item);
    return view;
}

// A page whose first view holds its controls: the window takes that view's size.
ui::ViewRef swPageContent(const ui::TabViewRef& tabView, const char* identifier)
{
    auto page = swPage(tabView, identifier);
    auto content = ui::View::create(ui::Rect(0, 0, kWidth, kHeight));
    page->addSubview(content);
    return content;
}

ui::TextFieldRef swLabel(const ui::Rect& frame, const ui::ViewRef& parent, const char* identifier)
{
    return VMPlacedSubview(ui::TextField::labelWithString({}), frame, parent, identifier);
}

ui::ButtonRef swButton(const ui::Rect& frame, const ui::ViewRef& parent, const char* identifier)
{
    return VMPlacedSubview(ui::Button::buttonWithTitle({}), frame, parent, identifier);
}

ui::ButtonRef swCheckbox(const ui::Rect& frame, const ui::ViewRef& parent, const char* identifier)
{
    return VMPlacedSubview(ui::Button::checkboxWithTitle({}), frame, parent, identifier);
}

ui::ButtonRef swRadio(const ui::Rect& frame, const ui::ViewRef& parent, const char* identifier)
{
    return VMPlacedSubview(ui::Button::radioButtonWithTitle({}), frame, parent, identifier);
}

// The boxes of the form hang from its top edge.
ui::BoxRef swBox(double y, double height, const ui::ViewRef& parent, const char* identifier)
{
    auto box = VMPlacedSubview(ui::Box::create(), ui::Rect(10, y, kBoxWidth, height), parent, identifier);
    box->setAutoresizingMask(ui::Autoresizing::MinYMargin);
    return box;
}

ui::PopUpButtonRef swPopUp(const ui::Rect& frame, const ui::ViewRef& parent, const char* identifier)
{
    return VMPlacedSubview(ui::PopUpButton::create(), frame, parent, identifier);
}

ui::TextViewRef swTextView(const ui::Rect& frame, const ui::ViewRef& parent, const char* identifier)
{
    return VMPlacedSubview(ui::TextView::create(), frame, parent, identifier);
}

void swBuildTopicAndWhen(ScheduleWindowOutlets& o, const ui::ViewRef& form)
{
    o.topicBox = swBox(955, 40, form, "topicBox");
    o.topicBox->setTitlePosition(ui::TitlePosition::NoTitle);
    auto topic = o.topicBox->contentView();
    o.mainTopic = swLabel(ui::Rect(kLabelX, 10, 100, 17), topic, "mainTopic");
    o.subjectField = VMPlacedSubview(ui::TextField::create(), ui::Rect(kFieldX, 6, 390, 24), topic, "subjectField");

    o.whenBox = swBox(795, 150, form, "whenBox");
    auto when = o.whenBox->contentView();
    o.startEndDatePickerBox = VMPlacedSubview(ui::View::create(), ui::Rect(0, 36, kBoxWidth, 96), when, "startEndDatePickerBox");
    auto pickers = o.startEndDatePickerBox;
    o.mainWhenStart = swLabel(ui::Rect(kLabelX, 70, 100, 17), pickers, "mainWhenStart");
    o.startDatePicker = VMPlacedSubview(VMDatePicker::create(ui::Rect()), ui::Rect(kFieldX, 66, 220, 24), pickers, "startDatePicker");
    o.mainWhenDuration = swLabel(ui::Rect(kLabelX, 38, 100, 17), pickers, "mainWhenDuration");
    o.meetingDurationHours = swPopUp(ui::Rect(kFieldX, 34, 60, 24), pickers, "meetingDurationHours");
    o.mainWhenHr = swLabel(ui::Rect(184, 38, 30, 17), pickers, "mainWhenHr");
    o.meetingDurationMinutes = swPopUp(ui::Rect(220, 34, 60, 24), pickers, "meetingDurationMinutes");
    o.mainWhenMin = swLabel(ui::Rect(284, 38, 40, 17), pickers, "mainWhenMin");
    o.mainTimeZone = swLabel(ui::Rect(kLabelX, 6, 100, 17), pickers, "mainTimeZone");
    o.meetingTimeZone = swPopUp(ui::Rect(kFieldX, 2, 390, 24), pickers, "meetingTimeZone");
    o.recurringButton = swCheckbox(ui::Rect(kLabelX, 10, 240, 18), when, "recurringButton");
    o.recurringTipBox = VMPlacedSubview(ui::View::create(), ui::Rect(0, 36, kBoxWidth, 60), when, "recurringTipBox");
    o.recurringTipImageView = VMPlacedSubview(ui::ImageView::create(), ui::Rect(10, 0, kBoxWidth - 20, 60), o.recurringTipBox, "recurringTipImageView");
    o.recurringTipTextField = VMPlacedSubview(ui::TextField::wrappingLabelWithString({}), ui::Rect(20, 8, kBoxWidth - 40, 44), o.recurringTipBox, "recurringTipTextField");
}

void swBuildVideoAndAudio(ScheduleWindowOutlets& o, const ui::ViewRef& form)
{
    o.videoOptionBox = swBox(705, 80, form, "videoOptionBox");
    auto video = o.videoOptionBox->contentView();
    o.startOptionMatrix = VMPlacedSubview(ui::Matrix::create(ui::Rect(), 2, 1, ui::Size(160, 18)), ui::Rect(330, 8, 160, 44), video, "startOptionMatrix");
    o.startOptionMatrix->cellAtRow(0, 0)->setTitle("Screen sharing only");
    o.startOptionMatrix->cellAtRow(1, 0)->setTitle("Video meeting");
    o.mainVideoHost = swLabel(ui::Rect(kLabelX, 34, 100, 17), video, "mainVideoHost");
    o.hostVideoOptionMatrix = VMPlacedSubview(ui::Matrix::create(ui::Rect(), 1, 2, ui::Size(80, 18)), ui::Rect(kFieldX, 34, 170, 18), video, "hostVideoOptionMatrix");
    o.mainVideoParticipant = swLabel(ui::Rect(kLabelX, 8, 100, 17), video, "mainVideoParticipant");
    o.attendeeVideoOptionMatrix = VMPlacedSubview(ui::Matrix::create(ui::Rect(), 1, 2, ui::Size(80, 18)), ui::Rect(kFieldX, 8, 170, 18), video, "attendeeVideoOptionMatrix");

    o.audioOptionBox = swBox(595, 100, form, "audioOptionBox");
    auto audio = o.audioOptionBox->contentView();
    o.telephonyButton = swRadio(ui::Rect(kLabelX, 60, 120, 18), audio, "telephonyButton");
    o.voipButton = swRadio(ui::Rect(140, 60, 100, 18), audio, "voipButton");
    o.bothButton = swRadio(ui::Rect(250, 60, 80, 18), audio, "bothButton");
    o.thirdPartyButton = swRadio(ui::Rect(340, 60, 150, 18), audio, "3rdPartyButton");
    o.selectedCountriesDes = swLabel(ui::Rect(kLabelX, 34, 300, 18), audio, "selectedCountriesDes");
    o.editCountriesButton = swButton(ui::Rect(440, 30, 80, 24), audio, "editCountriesButton");
    o.thirdPartyAudioScrollView = VMPlacedSubview(ui::ScrollView::create(), ui::Rect(kLabelX, 4, 400, 50), audio, "3rdPartyAudioScrollView");
    o.thirdPartyAudioTextView = ui::TextView::create(ui::Rect(0, 0, 400, 50));
    o.thirdPartyAudioScrollView->setDocumentView(o.thirdPartyAudioTextView);
}

void swBuildMeetingOptions(ScheduleWindowOutlets& o, const ui::ViewRef& form)
{
    o.meetingOptionBox = swBox(195, 390, form, "meetingOptionBox");
    auto box = o.meetingOptionBox->contentView();
    o.needPasswordButton = swCheckbox(ui::Rect(kLabelX, 344, 240, 18), box, "needPasswordButton");
    o.passwordField = VMPlacedSubview(ui::TextField::create(), ui::Rect(270, 341, 160, 24), box, "passwordField");
    o.enableJoinBeforeHost = swCheckbox(ui::Rect(kLabelX, 318, 300, 18), box, "enableJoinBeforeHost");
    o.userPMIButton = swCheckbox(ui::Rect(kLabelX, 292, 400, 18), box, "userPMIButton");
    o.enableCNMeeting = swCheckbox(ui::Rect(kLabelX, 266, 300, 18), box, "enableCNMeeting");
    o.onlySignedInUserJoin = swCheckbox(ui::Rect(kLabelX, 240, 440, 18), box, "onlySignedInUserJoin");
    o.onlySpecifiedDomainsJoin = swCheckbox(ui::Rect(kLabelX, 214, 500, 18), box, "onlySpecifiedDomainsJoin");
    o.domainsTextView = swTextView(ui::Rect(36, 190, 440, 20), box, "domainsTextView");
    o.onlySignInSameAccountJoin = swCheckbox(ui::Rect(kLabelX, 166, 440, 18), box, "onlySignInSameAccountJoin");
    o.muteParticipantsUponEntry = swCheckbox(ui::Rect(kLabelX, 140, 400, 18), box, "muteParticipantsUponEntry");
    o.autoRecordingButton = swCheckbox(ui::Rect(kLabelX, 114, 300, 18), box, "autoRecordingButton");
    o.autoRecordingOptionMatrix = VMPlacedSubview(ui::Matrix::create(ui::Rect(), 1, 2, ui::Size(100, 18)), ui::Rect(320, 114, 210, 18), box, "autoRecordingOptionMatrix");
    o.alternateHostLabel = swLabel(ui::Rect(kLabelX, 88, 140, 17), box, "alternateHostLabel");
    // The hosts field stands under its label, as its controller places it.
    o.alternateHostScrollView = VMPlacedSubview(ui::ScrollView::create(), ui::Rect(36, 53, 343, 30), box, "alternateHostScrollView");
    o.alternateHostTextView = VMAlternateHostTextView::create(ui::Rect(0, 0, 343, 30));
    o.alternateHostTextView->setIdentifier("alternateHostTextView");
    o.alternateHostScrollView->setDocumentView(o.alternateHostTextView);
    o.meetingScheduleForBox = VMPlacedSubview(ui::View::create(), ui::Rect(0, 20, kBoxWidth, 60), box, "meetingScheduleForBox");
    o.meetingScheduleForButton = swCheckbox(ui::Rect(kLabelX, 34, 140, 18), o.meetingScheduleForBox, "meetingScheduleForButton");
    o.meetingScheduleForSchedulePopUp = swPopUp(ui::Rect(36, 4, 300, 24), o.meetingScheduleForBox, "meetingScheduleForSchedulePopUp");
    o.meetingScheduleForEditingLabel = swLabel(ui::Rect(160, 35, 300, 17), o.meetingScheduleForBox, "meetingScheduleForEditingLabel");
    o.trackingFieldsBox = VMPlacedSubview(ui::View::create(), ui::Rect(0, 0, kBoxWidth, 20), box, "trackingFieldsBox");
    o.advanceOptionsButton = swButton(ui::Rect(kLabelX, 0, 150, 20), box, "advanceOptionsButton");
}

void swBuildCalendarAndStatus(ScheduleWindowOutlets& o, const ui::ViewRef& form)
{
    o.meetingCalendarBox = swBox(95, 90, form, "meetingCalendarBox");
    auto calendar = o.meetingCalendarBox->contentView();
    o.optionICal = swRadio(ui::Rect(kLabelX, 44, 100, 18), calendar, "optionICal");
    o.optionGoogle = swRadio(ui::Rect(130, 44, 140, 18), calendar, "optionGoogle");
    o.optionOutlook = swRadio(ui::Rect(280, 44, 100, 18), calendar, "optionOutlook");
    o.optionUrl = swRadio(ui::Rect(390, 44, 140, 18), calendar, "optionUrl");
    o.optionEmail = swRadio(ui::Rect(kLabelX, 44, 100, 18), calendar, "optionEmail");
    o.optionEmail->setHidden(true);
    o.optionICalTip = swLabel(ui::Rect(kLabelX, 10, 250, 17), calendar, "optionICalTip");
    o.optionGoogleTip = swLabel(ui::Rect(270, 10, 250, 17), calendar, "optionGoogleTip");

    // The older status row of the layout stays below the form, out of
    // sight: the form still mirrors the schedule button's state onto it.
    o.startSchedulingField = swLabel(ui::Rect(20, -100, 300, 17), form, "startSchedulingField");
    o.errorMessageField = swLabel(ui::Rect(20, -100, 300, 17), form, "errorMessageField");
    o.addToCalButton = swButton(ui::Rect(330, -100, 70, 24), form, "addToCalButton");
    o.addToGoogleButton = swButton(ui::Rect(400, -100, 70, 24), form, "addToGoogleButton");
    o.sendEmailButton = swButton(ui::Rect(470, -100, 70, 24), form, "sendEmailButton");
}

void swBuildMain(ScheduleWindowOutlets& o, const ui::ViewRef& page)
{
    o.mainContentView = VMPlacedSubview(ui::ScrollView::create(), ui::Rect(0, 56, kWidth, kHeight - 56), page, "mainContentView");
    o.mainContentView->setHasVerticalScroller(true);
    o.scheduleMainBox = ui::View::create(ui::Rect(0, 0, kWidth - 16, kFormHeight));
    o.scheduleMainBox->setIdentifier("scheduleMainBox");
    o.mainContentView->setDocumentView(o.scheduleMainBox);
    swBuildTopicAndWhen(o, o.scheduleMainBox);
    swBuildVideoAndAudio(o, o.scheduleMainBox);
    swBuildMeetingOptions(o, o.scheduleMainBox);
    swBuildCalendarAndStatus(o, o.scheduleMainBox);
    o.scheduleButton = swButton(ui::Rect(kWidth - 130, 14, 110, 28), page, "scheduleButton");
}

void swBuildOtherPages(ScheduleWindowOutlets& o)
{
    auto loading = swPageContent(o.tabView, "loading");
    o.loadingScheduling = swLabel(ui::Rect(0, 340, kWidth, 20), loading, "loadingScheduling");
    o.loadingScheduling->setAlignment(ui::TextAlignment::Center);
    o.loadingIndicator = VMPlacedSubview(ui::ProgressIndicator::create(), ui::Rect(kWidth / 2 - 16, 290, 32, 32), loading, "loadingIndicator");
    o.loadingIndicator->setStyle(ui::ProgressIndicatorStyle::Spinning);

    auto error = swPageContent(o.tabView, "error");
    o.errorTextField = VMPlacedSubview(ui::TextField::wrappingLabelWithString({}), ui::Rect(40, 300, kWidth - 80, 80), error, "errorTextField");
    o.errorOKButton = swButton(ui::Rect(kWidth / 2 - 50, 240, 100, 28), error, "errorOKButton");

    auto copy = swPageContent(o.tabView, "copy");
    o.copyTitle = swLabel(ui::Rect(20, 610, kWidth - 40, 24), copy, "copyTitle");
    o.copyPromptInfo = swLabel(ui::Rect(20, 580, kWidth - 40, 20), copy, "copyPromptInfo");
    o.copyTextView = swTextView(ui::Rect(20, 100, kWidth - 40, 470), copy, "copyTextView");
    o.copyToClipboardButton = swButton(ui::Rect(190, 40, 160, 28), copy, "copyToClipboardButton");
    o.openICSFileButton = swButton(ui::Rect(190, 40, 200, 28), copy, "openICSFileButton");
    o.copyCloseButton = swButton(ui::Rect(20, 40, 100, 28), copy, "copyCloseButton");
}

} // namespace

std::unique_ptr<ScheduleWindowOutlets> makeScheduleWindowLayout()
{
    auto o = std::make_unique<ScheduleWindowOutlets>();
    o->window = ui::Window::create(ui::Rect(0, 0, kWidth, kHeight),
                                   ui::WindowStyle::Titled | ui::WindowStyle::Closable | ui::WindowStyle::Miniaturizable);
    o->window->setReleasedWhenClosed(false);
    o->tabView = ui::TabView::create(o->window->contentView()->bounds());
    o->tabView->setTabViewType(ui::TabViewType::NoTabsNoBorder);
    o->tabView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    o->window->contentView()->addSubview(o->tabView);
    swBuildMain(*o, swPage(o->tabView, "main"));
    swBuildOtherPages(*o);
    return o;
}
