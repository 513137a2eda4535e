/*
 * Holds references to the schedule window's controls, so the code that fills, reads and arranges
 * the form can reach them without searching the view tree. makeScheduleWindowLayout creates and
 * fills the struct, the controller keeps it, and ScheduleWhenBox and the caption code work on that
 * same instance through references. The members follow the tab pages, and within the form its
 * boxes from top to bottom.
 */
#pragma once

#include <memory>

#include "ui/Box.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Matrix.h"
#include "ui/PopUpButton.h"
#include "ui/ProgressIndicator.h"
#include "ui/ScrollView.h"
#include "ui/TabView.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/Window.h"
#include "scheduling/alternatehost/VMAlternateHostTextView.h"

// A forward declaration is enough for the shared_ptr below; code that creates or calls the picker
// includes VMDatePicker.h itself.
class VMDatePicker;

// The controls of the "ScheduleWindow" layout, by their outlet names.
struct ScheduleWindowOutlets {
    ui::WindowRef window;
    ui::TabViewRef tabView;

    // "main": the form.
    ui::ScrollViewRef mainContentView;
    // The document view of mainContentView; the form's boxes are its children.
    ui::ViewRef scheduleMainBox;
    ui::BoxRef topicBox;
    ui::TextFieldRef mainTopic;
    ui::TextFieldRef subjectField;

    ui::BoxRef whenBox;
    ui::ViewRef startEndDatePickerBox;
    ui::TextFieldRef mainWhenStart;
    std::shared_ptr<VMDatePicker> startDatePicker;
    ui::TextFieldRef mainWhenDuration;
    ui::PopUpButtonRef meetingDurationHours;
    ui::TextFieldRef mainWhenHr;
    ui::PopUpButtonRef meetingDurationMinutes;
    ui::TextFieldRef mainWhenMin;
    ui::TextFieldRef mainTimeZone;
    ui::PopUpButtonRef meetingTimeZone;
    ui::ButtonRef recurringButton;
    ui::ViewRef recurringTipBox;
    ui::ImageViewRef recurringTipImageView;
    ui::TextFieldRef recurringTipTextField;

    ui::BoxRef videoOptionBox;
    // One column: row 0 is screen sharing only, row 1 is a video meeting.
    ui::MatrixRef startOptionMatrix;
    ui::TextFieldRef mainVideoHost;
    // One row: column 0 is on and column 1 is off. attendeeVideoOptionMatrix is arranged the same
    // way.
    ui::MatrixRef hostVideoOptionMatrix;
    ui::TextFieldRef mainVideoParticipant;
    ui::MatrixRef attendeeVideoOptionMatrix;

    ui::BoxRef audioOptionBox;
    ui::ButtonRef telephonyButton;
    ui::ButtonRef voipButton;
    ui::ButtonRef bothButton;
    ui::ButtonRef thirdPartyButton; // the layout's `_3rdPartyButton`
    ui::ScrollViewRef thirdPartyAudioScrollView;
    ui::TextViewRef thirdPartyAudioTextView;
    ui::TextFieldRef selectedCountriesDes;
    ui::ButtonRef editCountriesButton;

    ui::BoxRef meetingOptionBox;
    ui::ButtonRef needPasswordButton;
    ui::TextFieldRef passwordField;
    ui::ButtonRef enableJoinBeforeHost;
    ui::ButtonRef userPMIButton;
    ui::ButtonRef enableCNMeeting;
    ui::ButtonRef onlySignedInUserJoin;
    ui::ButtonRef onlySpecifiedDomainsJoin;
    ui::TextViewRef domainsTextView;
    ui::ButtonRef onlySignInSameAccountJoin;
    ui::ButtonRef muteParticipantsUponEntry;
    ui::ButtonRef autoRecordingButton;
    // One row: column 0 records locally, column 1 in the cloud.
    ui::MatrixRef autoRecordingOptionMatrix;
    ui::TextFieldRef alternateHostLabel;
    ui::ScrollViewRef alternateHostScrollView;
    // Kept by its own type, which AlternateHostField is handed; the controller's cleanUp converts
    // it to a TextViewRef to treat it like the other text views.
    std::shared_ptr<VMAlternateHostTextView> alternateHostTextView;
    ui::ViewRef meetingScheduleForBox;
    ui::ButtonRef meetingScheduleForButton;
    ui::PopUpButtonRef meetingScheduleForSchedulePopUp;
    ui::TextFieldRef meetingScheduleForEditingLabel;
    ui::ViewRef trackingFieldsBox;
    ui::ButtonRef advanceOptionsButton;

    ui::BoxRef meetingCalendarBox;
    ui::ButtonRef optionICal;
    ui::ButtonRef optionGoogle;
    ui::ButtonRef optionUrl;
    ui::ButtonRef optionOutlook;
    ui::ButtonRef optionEmail; // never shown; every reset turns it off
    ui::TextFieldRef optionICalTip;
    ui::TextFieldRef optionGoogleTip;

    // From here to sendEmailButton the controls lie at y -100, below the form's lower edge, so
    // unhiding one does not bring it into view.
    ui::TextFieldRef startSchedulingField;
    ui::TextFieldRef errorMessageField;
    ui::ButtonRef addToCalButton;
    ui::ButtonRef addToGoogleButton;
    ui::ButtonRef sendEmailButton;
    ui::ButtonRef scheduleButton;

    // "loading"
    ui::TextFieldRef loadingScheduling;
    ui::ProgressIndicatorRef loadingIndicator;
    // "error"
    ui::TextFieldRef errorTextField;
    ui::ButtonRef errorOKButton;
    // "copy"
    ui::TextFieldRef copyTitle;
    ui::TextFieldRef copyPromptInfo;
    ui::TextViewRef copyTextView;
    ui::ButtonRef copyToClipboardButton;
    ui::ButtonRef copyCloseButton;
    ui::ButtonRef openICSFileButton;
};

// Builds the "ScheduleWindow" layout. Positions are the layout's own; the
// window's rules move and size what they say.
std::unique_ptr<ScheduleWindowOutlets> makeScheduleWindowLayout();
