#pragma once

#include <memory>

#include "VCommonUI/VMColorfulTitleButton.h"
#include "VCommonUI/VMNewStatusButton.h"
#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VMStatusMessageTextField.h"
#include "mainwindow/VPPTImageButton.h"
#include "phone/VMPTClickableTextField.h"
#include "ui/Button.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/SegmentedControl.h"
#include "ui/TabView.h"
#include "ui/TextField.h"
#include "ui/View.h"
#include "ui/Window.h"

// The views of the "MainWindow" layout, held while the window lives.
struct MainWindowOutlets {
    ui::WindowRef window;
    ui::TabViewRef tabView;
    ui::ViewRef headerView;
    ui::ViewRef meetingFunctionsBox;
    std::shared_ptr<VPPTImageButton> hangoutButton;
    std::shared_ptr<VPPTImageButton> sharOnlyButton;
    std::shared_ptr<VPPTImageButton> joinMeetingButton;
    std::shared_ptr<VPPTImageButton> scheduleMeetingButton;
    std::shared_ptr<VPPTImageButton> presentShare2RoomButton;
    ui::MenuRef mainTopMenu;
    ui::MenuItemRef myProfileMenuItem;
    ui::MenuItemRef separatorUnderProfile;
    ui::MenuItemRef checkForUpdateMenuItem;
    ui::MenuItemRef helpMenuItem;
    ui::MenuItemRef quitMenuItem;
    ui::MenuItemRef logoutMenuItem;
    ui::MenuItemRef switchAccount;
    ui::MenuItemRef pmiMenuItem;
    ui::MenuItemRef hostKeyMenuItem;
    ui::MenuItemRef separatorUnderHostKey;
    ui::ButtonRef openPTLogButton;
    ui::SegmentedControlRef controlMeetingListType;
    ui::ButtonRef buttonMeetingListRefresh;
    std::shared_ptr<VMPTRoundImageView> myPhoto;
    VMNewStatusButtonRef newStatusButton;
    std::shared_ptr<VMPTClickableTextField> myName;
    VMColorfulTitleButtonRef settingButton;
    VMColorfulTitleButtonRef updateButton;
    ui::ViewRef updateView;
    ui::TextFieldRef newVersionField;
    ui::TextFieldRef meetingLoadErrorTextfield;
    VMStatusMessageTextFieldRef statusInfo;
};

// Builds the "MainWindow" layout: a 360 x 640 window with the header at the
// top, the tab view below it (home, contacts, meeting list pages) and the
// new-version bar at the bottom of the home page.
std::shared_ptr<MainWindowOutlets> makeMainWindowLayout();
