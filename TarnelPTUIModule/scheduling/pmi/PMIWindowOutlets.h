/*
 * Keeps shared references to the window and its controls so that several classes can work on the
 * same layout. makePMIWindowLayout() fills the struct and hands over ownership, and
 * VMEditPMIWindowController stores it for the audio group, the form layout and the saving code.
 * The struct has no logic of its own: the state of the form lives in the controls, including
 * whether they are hidden or enabled.
 */
#pragma once

#include <memory>

#include "VCommonUI/VPKeyupTextField.h"
#include "core/VMFlashNotificationText.h"
#include "ui/Box.h"
#include "ui/Button.h"
#include "ui/Matrix.h"
#include "ui/ProgressIndicator.h"
#include "ui/ScrollView.h"
#include "ui/TabView.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/Window.h"
#include "scheduling/alternatehost/VMAlternateHostTextView.h"

// The controls of the "VMEditPMIWindowController" layout, by their outlet
// names. Each tab's page holds one box, which the window takes the size of.
struct PMIWindowOutlets {
    ui::WindowRef window;
    ui::TabViewRef tabView;

    // "editPMI": the options.
    ui::BoxRef mainBox;
    ui::ScrollViewRef mainScrollView;
    // The document of mainScrollView and the parent of the ID, video, audio and meeting option
    // boxes.
    ui::ViewRef mainContentView;
    ui::BoxRef mainPMIBox;
    ui::TextFieldRef myVelaID;
    std::shared_ptr<VMFlashNotificationText> applyIDSuccessInfo;
    ui::ButtonRef changePMIDButton;
    ui::BoxRef mainVideoBox;
    // Row 0 means screen sharing only, row 1 a video meeting. While it is disabled, saving leaves
    // the meeting's start option unchanged.
    ui::MatrixRef startOptionMatrix;
    ui::TextFieldRef mainVideoHost;
    ui::TextFieldRef mainVideoParticipant;
    // Column 0 is On and column 1 is Off, here and in the participants' matrix.
    ui::MatrixRef hostVideoOptionMatrix;
    ui::MatrixRef attendeeVideoOptionMatrix;
    ui::BoxRef audioBox;
    ui::ButtonRef telephonyButton;
    ui::ButtonRef voipButton;
    ui::ButtonRef bothButton;
    ui::ButtonRef thirdPartyButton; // the layout's `_3rdPartyButton`
    ui::ScrollViewRef thirdPartyScrollView;
    ui::TextViewRef thirdPartyTextView;
    ui::TextFieldRef selectedCountriesDes;
    ui::ButtonRef editCountriesButton;
    ui::BoxRef meetingBox;
    ui::ButtonRef needPasswordButton;
    std::shared_ptr<VPKeyupTextField> passwordField;
    ui::ButtonRef enableJoinBeforeHost;
    ui::ButtonRef muteParticipantsUponEntry;
    // Saved only while visible.
    ui::ButtonRef enableCNMeeting;
    // Where the signed-in rule applies, saving counts this box as on when it is hidden.
    ui::ButtonRef onlySignedInUserJoin;
    ui::ButtonRef onlySpecifiedDomainsJoin;
    // Its text replaces the meeting's domains only if it is visible at saving.
    ui::TextViewRef specifiedDomainsTextView;
    ui::ButtonRef autoRecordingButton;
    ui::MatrixRef autoRecordingOptionMatrix;
    ui::TextFieldRef alternateHostLabel;
    // Its visibility, not that of the text view inside, decides whether the alternative hosts are
    // saved.
    ui::ScrollViewRef alternateHostScrollView;
    std::shared_ptr<VMAlternateHostTextView> alternateHostTextView;
    // An empty container when built, filled by the tracking fields controller.
    ui::ViewRef trackingFieldsBox;
    ui::ButtonRef advanceOptionsButton;
    ui::ButtonRef closeButton;
    ui::ButtonRef saveEditingButton;

    // "applyID"
    ui::BoxRef applyIDBox;
    ui::TextFieldRef applyIDTitle;
    ui::TextFieldRef applyIDRuleTip;
    std::shared_ptr<VPKeyupTextField> newID4Applying;
    ui::TextFieldRef applyIDFailedInfo;
    ui::ButtonRef applyNewPMIButton;
    ui::ButtonRef applyIDCancelButton;

    // "loading"
    ui::TextFieldRef loadingInfo;
    ui::ProgressIndicatorRef loadingAnimation;

    // "updateInfoFailed"
    ui::BoxRef updateInfoFailedBox;
    // Holds the text and the Back button, one point inside updateInfoFailedBox.
    ui::BoxRef updateInfoFailedInnerBox;
    ui::TextFieldRef updateInfoFailedInfo;
    ui::ButtonRef updateInfoFailedBackButton;

    // "updateInfoSucceeded"
    ui::TextFieldRef updateInfoSuccessInfo;
    ui::ButtonRef updateInfoSuccessCloseButton;

    // The edition's own tab, "larkspanEditPMI".
    ui::TextFieldRef pmiNumField;
    std::shared_ptr<VMFlashNotificationText> pmiAuthInfoField;
    ui::ButtonRef alwaysUsePMIButton;
};

// Builds the "VMEditPMIWindowController" layout. Positions are the layout's
// own; the window's rules move and size what they say.
std::unique_ptr<PMIWindowOutlets> makePMIWindowLayout();
