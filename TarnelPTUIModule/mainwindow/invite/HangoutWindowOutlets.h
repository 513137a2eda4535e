#pragma once

#include <memory>
#include <vector>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMNewTabView.h"
#include "VCommonUI/VMSegmentedControl.h"
#include "VCommonUI/VMTextField.h"
#include "mainwindow/invite/InviteControls.h"
#include "ui/Matrix.h"
#include "ui/TabView.h"
#include "ui/TextField.h"
#include "ui/View.h"
#include "ui/Window.h"

// The controls of the invite window ("HangoutWindow2"), made by its layout.
// The window owns the views; these handles keep them while the controller
// lives, including the tab items taken out of the strip.
struct HangoutWindowOutlets {
    // Shared by all tabs.
    std::shared_ptr<VMNewTabView> vmTabView;
    ui::TabViewItemRef emailTabViewItem;
    ui::TabViewItemRef friendsTabViewItem;
    ui::TabViewItemRef roomTabViewItem;
    ui::TabViewItemRef meetingInfoTabViewItem;
    ui::TabViewItemRef h323TabViewItem;
    std::shared_ptr<VMButton> copyURLButton;
    std::shared_ptr<VMButton> copyInvitationButton;
    ui::TextFieldRef meetingPasswordField;
    std::shared_ptr<VMButton> startHangoutButton;

    // Email tab.
    std::shared_ptr<VMButton> sendDefaultMailButton;
    std::shared_ptr<VMButton> sendGmailButton;
    std::shared_ptr<VMButton> sendYahooMailButton;
    ui::TextFieldRef inviteByEmailTitleInfo;
    ui::TextFieldRef inviteByEmailDefaultEmail;
    ui::TextFieldRef inviteByEmailGmail;
    ui::TextFieldRef inviteByEmailYahooMail;
    // Cells: row 0 default mail client, 1 mail, 2 Yahoo, 3 Google.
    ui::MatrixRef radioGroup;

    // Phone tab.
    std::shared_ptr<VMCountryFlagButton> countryFlagButton;
    std::shared_ptr<VMTextField> inviteeTextField;
    std::shared_ptr<VMTextField> phoneNumberTextField;
    ui::TextFieldRef inviteByPhoneInviteeName;
    ui::TextFieldRef inviteByPhonePhoneNumber;
    std::shared_ptr<VMButton> calloutButton;
    ui::ViewRef calloutStatusView;
    ui::TextFieldRef calloutStatusTextField;
    ui::ViewRef countryView;
    ui::ViewRef inviteeView;

    // Room-system tab.
    std::shared_ptr<VMSegmentedControl> h323SegmentedControl;
    ui::TabViewRef h323TabView;
    std::shared_ptr<VMInviteTabButton> h323DialInTabButton;
    std::shared_ptr<VMInviteTabButton> h323CallOutTabButton;
    ui::TextFieldRef h323DialInLabel;
    ui::TextFieldRef h323DialInDailIn;
    ui::TextFieldRef h323DailInIP;
    std::shared_ptr<VMMoreButton> h323MoreButton;
    ui::TextFieldRef h323DialInMeeting;
    ui::TextFieldRef h323DialInMeetingID;
    ui::TextFieldRef h323DialInPassword;
    ui::TextFieldRef h323DialInPasswordID;
    ui::TextFieldRef h323EnterPairingCodeTextField;
    // The five pairing-code fields, in order.
    std::vector<std::shared_ptr<VMPairingCodeTextField>> h323PairingCodeTextFields;
    std::shared_ptr<VMButton> h323ConnectButton;
    ui::TextFieldRef inviteRoomPairCode;
    ui::TextFieldRef inviteRoomInvite;
    ui::TextFieldRef h323CalloutLabel;
    std::shared_ptr<VMCalloutTextField> h323CalloutTextField;
    std::shared_ptr<VMCalloutMoreButton> h323CalloutSelect;
    // Tag 12 H.323 (column 0), tag 13 SIP (column 1).
    ui::MatrixRef h323CalloutTypeMatrix;
    std::shared_ptr<VMButton> h323CalloutButton;
    ui::ViewRef h323CalloutStatusView;
    ui::TextFieldRef h323CalloutStatusTextField;
};

// Builds the window with every control in place (the actions are wired by the controller).
ui::WindowRef makeHangoutWindow(HangoutWindowOutlets& outlets);
