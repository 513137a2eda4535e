/*
 * Creates the schedule window's controls in code and hands them back as one set of named
 * references. makeScheduleWindowLayout first makes the window and its tab view, then fills the
 * "main" page through four builders, one for each stretch of the form, and last the "loading",
 * "error" and "copy" pages. The builders store what they make in a shared ScheduleWindowOutlets,
 * and later lines use the views stored by earlier ones as parents, so creation runs from parent to
 * child. Coordinates grow upward from the parent's lower edge: a larger y stands higher.
 */
#include "scheduling/schedule/ScheduleWindowOutlets.h"

#include <string>

#include "VCommonUI/VMViewPlacement.h"
#include "scheduling/controls/FormLayoutBuilder.h"
#include "scheduling/controls/VMDatePicker.h"
#include "ui/WindowConstants.h"

namespace {

constexpr double kWidth = 560;
constexpr double kHeight = 660;
// More than the 604 points (660 - 56) that the main page's scroll view shows, so the form scrolls.
// The y values of the boxes are counted from the bottom of this 1000, so changing it changes their
// distance from the top: topicBox at 955 with height 40 ends at 995, 5 below the edge.
constexpr double kFormHeight = 1000;
constexpr double kBoxWidth = 540;
// Two columns inside a box: a label 100 wide that starts at 16 ends at 116, 4 short of the fields
// at 120.
constexpr double kLabelX = 16;
constexpr double kFieldX = 120;

// A page whose first view holds its controls: the window takes that view's size.
ui::ViewRef swPageContent(const ui::TabViewRef& tabView, const char* identifier)
{
    // The page gets one child of the full window size and callers place their controls in that
    // child, so their x runs from 0 to 560 and their y from 0 to 660.
    auto page = form_layout::page(tabView, identifier);
    auto content = ui::View::create(ui::Rect(0, 0, kWidth, kHeight));
    page->addSubview(content);
    return content;
}

// The boxes of the form hang from its top edge.
ui::BoxRef swBox(double y, double height, const ui::ViewRef& parent, const char* identifier)
{
    auto box = VMPlacedSubview(ui::Box::create(), ui::Rect(10, y, kBoxWidth, height), parent, identifier);
    // The margin below the box is the flexible one, so the gap above it survives a change of the
    // parent's height. If the form grows from 1000 to 1050, a box at 955 moves to 1005 and is
    // still 5 below the top.
    box->setAutoresizingMask(ui::Autoresizing::MinYMargin);
    return box;
}

// The pop-up is created without a frame; VMPlacedSubview applies the one passed in, attaches the
// control to the parent and returns it for storing in the outlets.
ui::PopUpButtonRef swPopUp(const ui::Rect& frame, const ui::ViewRef& parent, const char* identifier)
{
    return VMPlacedSubview(ui::PopUpButton::create(), frame, parent, identifier);
}

ui::TextViewRef swTextView(const ui::Rect& frame, const ui::ViewRef& parent, const char* identifier)
{
    return VMPlacedSubview(ui::TextView::create(), frame, parent, identifier);
}

// Places the two upper boxes. The boxes of the form follow each other downward with gaps of 10:
// topicBox begins at 955 and whenBox ends at 795 + 150 = 945. Making one taller means moving its
// neighbours too.
void swBuildTopicAndWhen(ScheduleWindowOutlets& o, const ui::ViewRef& form)
{
    o.topicBox = swBox(955, 40, form, "topicBox");
    o.topicBox->setTitlePosition(ui::TitlePosition::NoTitle);
    auto topic = o.topicBox->contentView();
    // A label's y is 4 more than that of its field, here 10 against 6, which brings the middle of
    // the 17 high text (18.5) next to the middle of the 24 high field (18).
    o.mainTopic = form_layout::label(ui::Rect(kLabelX, 10, 100, 17), topic, "mainTopic");
    o.subjectField = VMPlacedSubview(ui::TextField::create(), ui::Rect(kFieldX, 6, 390, 24), topic, "subjectField");

    o.whenBox = swBox(795, 150, form, "whenBox");
    auto when = o.whenBox->contentView();
    // Start, duration and time zone share one parent view, so they can be hidden or moved
    // together. The controls' rows are 32 apart, at 66, 34 and 2.
    o.startEndDatePickerBox = VMPlacedSubview(ui::View::create(), ui::Rect(0, 36, kBoxWidth, 96), when, "startEndDatePickerBox");
    auto pickers = o.startEndDatePickerBox;
    o.mainWhenStart = form_layout::label(ui::Rect(kLabelX, 70, 100, 17), pickers, "mainWhenStart");
    o.startDatePicker = VMPlacedSubview(VMDatePicker::create(ui::Rect()), ui::Rect(kFieldX, 66, 220, 24), pickers, "startDatePicker");
    o.mainWhenDuration = form_layout::label(ui::Rect(kLabelX, 38, 100, 17), pickers, "mainWhenDuration");
    // Hours and minutes fill one row: pop-up from 120 to 180, its label from 184 to 214, the
    // second pop-up from 220 to 280, its label from 284.
    o.meetingDurationHours = swPopUp(ui::Rect(kFieldX, 34, 60, 24), pickers, "meetingDurationHours");
    o.mainWhenHr = form_layout::label(ui::Rect(184, 38, 30, 17), pickers, "mainWhenHr");
    o.meetingDurationMinutes = swPopUp(ui::Rect(220, 34, 60, 24), pickers, "meetingDurationMinutes");
    o.mainWhenMin = form_layout::label(ui::Rect(284, 38, 40, 17), pickers, "mainWhenMin");
    o.mainTimeZone = form_layout::label(ui::Rect(kLabelX, 6, 100, 17), pickers, "mainTimeZone");
    o.meetingTimeZone = swPopUp(ui::Rect(kFieldX, 2, 390, 24), pickers, "meetingTimeZone");
    o.recurringButton = form_layout::checkbox(ui::Rect(kLabelX, 10, 240, 18), when, "recurringButton");
    // The tip takes the band from 36 to 96, which lies inside the 36 to 132 of
    // startEndDatePickerBox, so the two draw over each other if both are visible. Its image is
    // added before its text, which keeps the text in front.
    o.recurringTipBox = VMPlacedSubview(ui::View::create(), ui::Rect(0, 36, kBoxWidth, 60), when, "recurringTipBox");
    o.recurringTipImageView = VMPlacedSubview(ui::ImageView::create(), ui::Rect(10, 0, kBoxWidth - 20, 60), o.recurringTipBox, "recurringTipImageView");
    o.recurringTipTextField = VMPlacedSubview(ui::TextField::wrappingLabelWithString({}), ui::Rect(20, 8, kBoxWidth - 40, 44), o.recurringTipBox, "recurringTipTextField");
}

void swBuildVideoAndAudio(ScheduleWindowOutlets& o, const ui::ViewRef& form)
{
    o.videoOptionBox = swBox(705, 80, form, "videoOptionBox");
    auto video = o.videoOptionBox->contentView();
    // Matrix::create takes rows before columns: 2, 1 gives two cells one above the other, reached
    // as (0, 0) and (1, 0). The 1, 2 of the host and attendee matrices gives two cells side by
    // side, 2 * 80 = 160 in a frame of 170.
    o.startOptionMatrix = VMPlacedSubview(ui::Matrix::create(ui::Rect(), 2, 1, ui::Size(160, 18)), ui::Rect(330, 8, 160, 44), video, "startOptionMatrix");
    o.startOptionMatrix->cellAtRow(0, 0)->setTitle("Screen sharing only");
    o.startOptionMatrix->cellAtRow(1, 0)->setTitle("Video meeting");
    o.mainVideoHost = form_layout::label(ui::Rect(kLabelX, 34, 100, 17), video, "mainVideoHost");
    o.hostVideoOptionMatrix = VMPlacedSubview(ui::Matrix::create(ui::Rect(), 1, 2, ui::Size(80, 18)), ui::Rect(kFieldX, 34, 170, 18), video, "hostVideoOptionMatrix");
    o.mainVideoParticipant = form_layout::label(ui::Rect(kLabelX, 8, 100, 17), video, "mainVideoParticipant");
    o.attendeeVideoOptionMatrix = VMPlacedSubview(ui::Matrix::create(ui::Rect(), 1, 2, ui::Size(80, 18)), ui::Rect(kFieldX, 8, 170, 18), video, "attendeeVideoOptionMatrix");

    o.audioOptionBox = swBox(595, 100, form, "audioOptionBox");
    auto audio = o.audioOptionBox->contentView();
    o.telephonyButton = form_layout::radio(ui::Rect(kLabelX, 60, 120, 18), audio, "telephonyButton");
    o.voipButton = form_layout::radio(ui::Rect(140, 60, 100, 18), audio, "voipButton");
    o.bothButton = form_layout::radio(ui::Rect(250, 60, 80, 18), audio, "bothButton");
    // The identifier keeps the leading digit, which a C++ member name cannot have.
    o.thirdPartyButton = form_layout::radio(ui::Rect(340, 60, 150, 18), audio, "3rdPartyButton");
    // This line, from 34 to 52, lies within the 4 to 54 of the third-party scroll view, so the two
    // are meant for different moments. The edit button starts at 440, to the right of both.
    o.selectedCountriesDes = form_layout::label(ui::Rect(kLabelX, 34, 300, 18), audio, "selectedCountriesDes");
    o.editCountriesButton = form_layout::button(ui::Rect(440, 30, 80, 24), audio, "editCountriesButton");
    o.thirdPartyAudioScrollView = VMPlacedSubview(ui::ScrollView::create(), ui::Rect(kLabelX, 4, 400, 50), audio, "3rdPartyAudioScrollView");
    // The text view enters as the scroll view's document and not through VMPlacedSubview, so it
    // has to be given its size here.
    o.thirdPartyAudioTextView = ui::TextView::create(ui::Rect(0, 0, 400, 50));
    o.thirdPartyAudioScrollView->setDocumentView(o.thirdPartyAudioTextView);
}

// Lays the option rows from 344 downward, 26 apart. Between 214 and 166 the step is 48, because
// domainsTextView, from 190 to 210, stands under the onlySpecifiedDomainsJoin checkbox.
void swBuildMeetingOptions(ScheduleWindowOutlets& o, const ui::ViewRef& form)
{
    o.meetingOptionBox = swBox(195, 390, form, "meetingOptionBox");
    auto box = o.meetingOptionBox->contentView();
    o.needPasswordButton = form_layout::checkbox(ui::Rect(kLabelX, 344, 240, 18), box, "needPasswordButton");
    o.passwordField = VMPlacedSubview(ui::TextField::create(), ui::Rect(270, 341, 160, 24), box, "passwordField");
    o.enableJoinBeforeHost = form_layout::checkbox(ui::Rect(kLabelX, 318, 300, 18), box, "enableJoinBeforeHost");
    o.userPMIButton = form_layout::checkbox(ui::Rect(kLabelX, 292, 400, 18), box, "userPMIButton");
    o.enableCNMeeting = form_layout::checkbox(ui::Rect(kLabelX, 266, 300, 18), box, "enableCNMeeting");
    o.onlySignedInUserJoin = form_layout::checkbox(ui::Rect(kLabelX, 240, 440, 18), box, "onlySignedInUserJoin");
    o.onlySpecifiedDomainsJoin = form_layout::checkbox(ui::Rect(kLabelX, 214, 500, 18), box, "onlySpecifiedDomainsJoin");
    o.domainsTextView = swTextView(ui::Rect(36, 190, 440, 20), box, "domainsTextView");
    o.onlySignInSameAccountJoin = form_layout::checkbox(ui::Rect(kLabelX, 166, 440, 18), box, "onlySignInSameAccountJoin");
    o.muteParticipantsUponEntry = form_layout::checkbox(ui::Rect(kLabelX, 140, 400, 18), box, "muteParticipantsUponEntry");
    o.autoRecordingButton = form_layout::checkbox(ui::Rect(kLabelX, 114, 300, 18), box, "autoRecordingButton");
    o.autoRecordingOptionMatrix = VMPlacedSubview(ui::Matrix::create(ui::Rect(), 1, 2, ui::Size(100, 18)), ui::Rect(320, 114, 210, 18), box, "autoRecordingOptionMatrix");
    o.alternateHostLabel = form_layout::label(ui::Rect(kLabelX, 88, 140, 17), box, "alternateHostLabel");
    // The hosts field stands under its label, as its controller places it.
    o.alternateHostScrollView = VMPlacedSubview(ui::ScrollView::create(), ui::Rect(36, 53, 343, 30), box, "alternateHostScrollView");
    o.alternateHostTextView = VMAlternateHostTextView::create(ui::Rect(0, 0, 343, 30));
    // Set by hand, because a document view does not get its identifier from VMPlacedSubview.
    o.alternateHostTextView->setIdentifier("alternateHostTextView");
    o.alternateHostScrollView->setDocumentView(o.alternateHostTextView);
    // These are starting positions: 20 to 80 reaches into the hosts field at 53 to 83, so one of
    // the two has to be moved or hidden before both can be read.
    o.meetingScheduleForBox = VMPlacedSubview(ui::View::create(), ui::Rect(0, 20, kBoxWidth, 60), box, "meetingScheduleForBox");
    o.meetingScheduleForButton = form_layout::checkbox(ui::Rect(kLabelX, 34, 140, 18), o.meetingScheduleForBox, "meetingScheduleForButton");
    o.meetingScheduleForSchedulePopUp = swPopUp(ui::Rect(36, 4, 300, 24), o.meetingScheduleForBox, "meetingScheduleForSchedulePopUp");
    o.meetingScheduleForEditingLabel = form_layout::label(ui::Rect(160, 35, 300, 17), o.meetingScheduleForBox, "meetingScheduleForEditingLabel");
    // Begins in the same 20 point strip as advanceOptionsButton; the controller hides this view
    // when it sets up the text views.
    o.trackingFieldsBox = VMPlacedSubview(ui::View::create(), ui::Rect(0, 0, kBoxWidth, 20), box, "trackingFieldsBox");
    o.advanceOptionsButton = form_layout::button(ui::Rect(kLabelX, 0, 150, 20), box, "advanceOptionsButton");
}

void swBuildCalendarAndStatus(ScheduleWindowOutlets& o, const ui::ViewRef& form)
{
    o.meetingCalendarBox = swBox(95, 90, form, "meetingCalendarBox");
    auto calendar = o.meetingCalendarBox->contentView();
    o.optionICal = form_layout::radio(ui::Rect(kLabelX, 44, 100, 18), calendar, "optionICal");
    o.optionGoogle = form_layout::radio(ui::Rect(130, 44, 140, 18), calendar, "optionGoogle");
    o.optionOutlook = form_layout::radio(ui::Rect(280, 44, 100, 18), calendar, "optionOutlook");
    o.optionUrl = form_layout::radio(ui::Rect(390, 44, 140, 18), calendar, "optionUrl");
    o.optionEmail = form_layout::radio(ui::Rect(kLabelX, 44, 100, 18), calendar, "optionEmail");
    // The button has the same frame as optionICal and would cover it if it were shown.
    o.optionEmail->setHidden(true);
    o.optionICalTip = form_layout::label(ui::Rect(kLabelX, 10, 250, 17), calendar, "optionICalTip");
    o.optionGoogleTip = form_layout::label(ui::Rect(270, 10, 250, 17), calendar, "optionGoogleTip");

    // The older status row of the layout stays below the form, out of
    // sight: the form still mirrors the schedule button's state onto it.
    o.startSchedulingField = form_layout::label(ui::Rect(20, -100, 300, 17), form, "startSchedulingField");
    o.errorMessageField = form_layout::label(ui::Rect(20, -100, 300, 17), form, "errorMessageField");
    o.addToCalButton = form_layout::button(ui::Rect(330, -100, 70, 24), form, "addToCalButton");
    o.addToGoogleButton = form_layout::button(ui::Rect(400, -100, 70, 24), form, "addToGoogleButton");
    o.sendEmailButton = form_layout::button(ui::Rect(470, -100, 70, 24), form, "sendEmailButton");
}

void swBuildMain(ScheduleWindowOutlets& o, const ui::ViewRef& page)
{
    // Leaves a strip of 56 points below the scroll view for the schedule button. That button is a
    // child of the page and not of the form, so it stays in place while the form scrolls.
    o.mainContentView = VMPlacedSubview(ui::ScrollView::create(), ui::Rect(0, 56, kWidth, kHeight - 56), page, "mainContentView");
    o.mainContentView->setHasVerticalScroller(true);
    o.scheduleMainBox = ui::View::create(ui::Rect(0, 0, kWidth - 16, kFormHeight));
    o.scheduleMainBox->setIdentifier("scheduleMainBox");
    // The document view has to exist before the four builders run, as they hang their boxes in it.
    o.mainContentView->setDocumentView(o.scheduleMainBox);
    swBuildTopicAndWhen(o, o.scheduleMainBox);
    swBuildVideoAndAudio(o, o.scheduleMainBox);
    swBuildMeetingOptions(o, o.scheduleMainBox);
    swBuildCalendarAndStatus(o, o.scheduleMainBox);
    o.scheduleButton = form_layout::button(ui::Rect(kWidth - 130, 14, 110, 28), page, "scheduleButton");
}

void swBuildOtherPages(ScheduleWindowOutlets& o)
{
    auto loading = swPageContent(o.tabView, "loading");
    o.loadingScheduling = form_layout::label(ui::Rect(0, 340, kWidth, 20), loading, "loadingScheduling");
    o.loadingScheduling->setAlignment(ui::TextAlignment::Center);
    // Centred by its own half width: 560 / 2 - 16 = 264, and 264 + 32 = 296 leaves 264 on the
    // right as well.
    o.loadingIndicator = VMPlacedSubview(ui::ProgressIndicator::create(), ui::Rect(kWidth / 2 - 16, 290, 32, 32), loading, "loadingIndicator");
    o.loadingIndicator->setStyle(ui::ProgressIndicatorStyle::Spinning);

    auto error = swPageContent(o.tabView, "error");
    o.errorTextField = VMPlacedSubview(ui::TextField::wrappingLabelWithString({}), ui::Rect(40, 300, kWidth - 80, 80), error, "errorTextField");
    o.errorOKButton = form_layout::button(ui::Rect(kWidth / 2 - 50, 240, 100, 28), error, "errorOKButton");

    auto copy = swPageContent(o.tabView, "copy");
    o.copyTitle = form_layout::label(ui::Rect(20, 610, kWidth - 40, 24), copy, "copyTitle");
    o.copyPromptInfo = form_layout::label(ui::Rect(20, 580, kWidth - 40, 20), copy, "copyPromptInfo");
    o.copyTextView = swTextView(ui::Rect(20, 100, kWidth - 40, 470), copy, "copyTextView");
    o.copyToClipboardButton = form_layout::button(ui::Rect(190, 40, 160, 28), copy, "copyToClipboardButton");
    // Starts at the same point as copyToClipboardButton, so the two cannot usefully be visible
    // together.
    o.openICSFileButton = form_layout::button(ui::Rect(190, 40, 200, 28), copy, "openICSFileButton");
    o.copyCloseButton = form_layout::button(ui::Rect(20, 40, 100, 28), copy, "copyCloseButton");
}

} // namespace

std::unique_ptr<ScheduleWindowOutlets> makeScheduleWindowLayout()
{
    auto o = std::make_unique<ScheduleWindowOutlets>();
    // tabbedWindow receives o->window to fill in and returns the tab view, which the page calls
    // below need. The style has no flag for resizing, so the user cannot drag the window to
    // another size.
    o->tabView = form_layout::tabbedWindow(o->window, ui::Rect(0, 0, kWidth, kHeight),
                                           ui::WindowStyle::Titled | ui::WindowStyle::Closable | ui::WindowStyle::Miniaturizable);
    swBuildMain(*o, form_layout::page(o->tabView, "main"));
    swBuildOtherPages(*o);
    return o;
}
