#pragma once

// Every class of the shared user-interface framework, declared once.

// Strings, images, editions and helpers
class VPBundleHelper;
class VMProductBuildMgr;
class VMUtil;
class StringExtensions;
class VMAXHelper;
class VMSpeecher;
class VMColor;
class VMImageCategory;
class VMTouchBar;
class VPMaxLengthFormatter;

// The countries of the telephone tabs
class VMAudioCountryInfo;

// Alerts and tooltips
class VPAlert;
class VPAlertActionDelegate;
class VMAlertPanel;
class VMAlertWindow;
class VMAlertWindowDelegate;
class VMTooltipMgr;

// The bridge between the two modules
class VMUIInterfaceBridge;
class VMUIInterfaceBridgeTarget;
class VMUIInterfaceBridgeDataProtocol;
class VMExternalDeviceHelperProtocol;
class VMMainWindowControllerProtocol;

// Hot keys
class VMHotkey;
class VMHotkeyCombo;
class VMHotkeyCenter;
class VMHotkeyCenterDelegate;

// Controls and tips
class VMButton;
class VMBadgeView;
class VMMouseDownCanMoveWindowButton;
class VPTrackingButton;
class VPUserListVideoUserInfo;
class VMBOLeftIconButton;
class VMIMImageButton;
class VMIconButton;
class VMAnotherChatButton;
class VMTrackingView;
class VMTrackingBaseView;
class VMTrackingScrollView;
class VMTrackingScrollViewDelegate;
class VMBackgroundView;
class VMBackgroundWithLineView;
class VMSelfDrawnSelectionTextView;
class VMLine;
class VMMultiLineTextField;
class VMHyperLinkTextView;
class VMHyperLinkTextFieldExtend;
class VMImageView;
class VMTipWindow;
class VMDialogTipView;
class VMAccessibilityTipView;
class VMBlockView;
class VMPTRoundImageView;
class VMPlaceholderTextView;
class VMSegmentedControl;
class VMWindowWidges;
class VMPopoverContent;
class VMChatOnOffButton;
class VMChatRoundedCornersView;
class VMPopController;
class VMPopControllerFrameView;

// Pop-up bubble, title views and the formatted entry field
class VMBOPopupDlg;
class VMTitleOffsetView;
class VMMovingWindowInfoView;
class VMBOWarningView;
class VMDirectShareTextField;

// Downloads
class VMDownloader;
class VMDownloaderDelegate;
struct VMDownloaderError;
class VMURLDownloadDelegate;

// Screen and window capture
class VMCaptureModel;
class VMCaptureHelper;

// Sign-in window controls
class VMPTLoginStyleButton;
class VMColorfulTitleButton;
class VMBlockAlert;

// Work with the administrator's password
class VMAuthentication;
class VMAuthenticationBackend;
class VMAuthenticationDelegate;
class VMAuthenticationRecorder;

// Window widgets
class VMWindowWidges;

// Popover, gradient button and tagged view
class VMPopover;
class VMPopoverDelegate;
class VMGradientButton;
class VMTagView;
// Message lists and caption histories
class VMChatTextView;
class VMChatButton;
class VMIMActionButton;
class VMIMChatHistoryButton;
class VMFileActionButton;
class VMPTCheckEnterView;
class VMIsTypingView;
class VMNewMessageReceivedView;
class VMNewMessageReceivedViewDelegate;
// Header controls of the pre-meeting main window
class VMNewStatusButton;
class VMStatusMessageTextField;
class VMStatusMessageTextFieldDelegate;
class VMCenterTextFieldCell;
// Image-backed buttons and background shapes
class VMImageBackgroundButton;
struct VMBezierPath;

// Text fields of the in-meeting dialogs
class VMFormatTextField;
// Country picking and pop-up buttons of the join-audio window
class VMAudioCountryButton;
class VMPopupMenuButton;
// Controls of the invite window: a completing text field, the tab strip, a
// passing tip and the drop-down list
class VMTextField;
class VMNewTabView;
class VMPopupTipWindow;
class VMDropdownList;

// Tables
class VMInnerFocusRingTableView;
class VMInnerFocusRingOutlineView;

// Message lists: the cells of a conversation's runs and the date category
class VMPTBaseTextAttachmentCell;
class VMPTIMUnshareCell;
class VMPTDownloadProgress;
class VMPTFileDownloadProgress;
class VMPTIMHeaderCell;
class VMPTNewIMHeaderCell;
class VMPTIMImageCell;
class VMPTIMVoiceCell;
class VMPTFileWrapper;
class VMPTFileCell;
class VMPTSendFileCell;
class VMPTSendedFileCell;
class VMPTMissCallCell;
class VMPTCodeSnippetCell;
class VMPTCodeSnippetPlaceholderCell;
class VMPTGiphyData;
class VMPTGiphyHeaderCell;
class VMPTGiphyImageCell;
class VMPTGiphyImgAttachment;
class VMPTTimedChatSperatorCell;
class VMPTIMResendCell;
class VMPTURLPreviewCell;
struct VMPTURLPreviewInfo;
class VMPTAppIntegrationCell;
class VMPTTokenCell;
class VMPTAtUserCell;
class VMPTEmojiCell;
class VMPTCommandCell;
class VMChatInviteCell;
class VMDateAdditions;
class VMTrackingViewOutSide;
class VMPTIMInMeetingHeaderCell;
class VMViewLocation;

// The chat windows' shared controls: the chat lists' table, the recipients
// field, the length-limited and change-reporting fields, and a notice's icon
class VMChatTableView;
class VMChatTokenField;
class VMChatTokenFieldDelegate;
class VMMaxLengthTextField;
class VMNumberTextField;
class VPKeyupTextField;
class VMPTCenterImageAttachmentCell;

// The in-meeting chat's controls: its pop-up list, search field, drop-down
// menu and button, the recipients header cell's delegate and the read-out label
class VMUILibPopupDlg;
class VMSearchField;
class VMCustomMenu;
class VMCustomMenuButton;
class VMPTIMInMeetingHeaderCellDelegate;
class VMAccessibilityStaticTextField;
