#pragma once

#include <memory>

#include "VCommonUI/VMColorfulTitleButton.h"
#include "VCommonUI/VMNewStatusButton.h"
#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VMStatusMessageTextField.h"
#include "core/VMPTNavigatorController.h"
#include "mainwindow/VPMeetingListMainController.h"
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
    // The meeting list area: its table in a scroll view, the list's own tab
    // view ("List", "Loading", "Error", "NoItems", "kwm") and its controller.
    ui::TableViewRef meetingListTable;
    ui::TabViewRef meetingListTabView;
    std::shared_ptr<VPMeetingListMainController> meetingListController;
    std::shared_ptr<VMPTRoundImageView> myPhoto;
    VMNewStatusButtonRef newStatusButton;
    std::shared_ptr<VMPTClickableTextField> myName;
    VMColorfulTitleButtonRef settingButton;
    VMColorfulTitleButtonRef updateButton;
    ui::ViewRef updateView;
    ui::TextFieldRef newVersionField;
    ui::TextFieldRef meetingLoadErrorTextfield;
    VMStatusMessageTextFieldRef statusInfo;
    // The page buttons along the bottom, below the tab view.
    std::shared_ptr<VMPTNavigatorController> navigatorController;
};

// Builds the "MainWindow" layout: a 360 x 640 window with the header at the
// top, the tab view below it (home, contacts, meeting list pages), the
// navigator's page buttons under the tab view and the new-version bar at the
// bottom of the home page. The meeting list's
// controller is made with it and given its views (it is awoken by the window
// controller once the table has its data source).
std::shared_ptr<MainWindowOutlets> makeMainWindowLayout();
