#pragma once

#include <memory>

#include "VCommonUI/VMAnotherChatButton.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMColorfulTitleButton.h"
#include "VCommonUI/VMPTLoginStyleButton.h"
#include "VCommonUI/VPMaxLengthFormatter.h"
#include "signin/login/RealNameOutlets.h"
#include "signin/login/VPLoginBackgroundView.h"
#include "ui/Box.h"
#include "ui/Button.h"
#include "ui/Geometry.h"
#include "ui/ImageView.h"
#include "ui/PopUpButton.h"
#include "ui/ProgressIndicator.h"
#include "ui/SecureTextField.h"
#include "ui/TabView.h"
#include "ui/TextField.h"
#include "ui/View.h"
#include "ui/Window.h"

// The views of the "LoginWindow" layout that the sign-in window's controller
// works with, by the names the controller knows them by. The window owns the
// views; these are the controller's handles on them.
struct LoginWindowOutlets {
    ui::WindowRef window;

    // Whole window.
    ui::TabViewRef tabView;
    ui::ProgressIndicatorRef progressIndicator;
    ui::TextFieldRef labelStatus;
    ui::TextFieldRef errorLabel;
    ui::ImageViewRef errorTipImageView;
    ui::TextFieldRef versionField;
    ui::ImageViewRef velausLogoImageView;
    std::shared_ptr<VPLoginBackgroundView> loginBackgroundView;

    // Pre-login tab.
    VMAnotherChatButtonRef joinMeetingButton;
    VMAnotherChatButtonRef hostMeetingButton;

    // Sign-in tab. The form's view sits two levels below its holder.
    ui::ViewRef loginFormHolder;
    ui::ViewRef loginFormView;
    ui::TextFieldRef loginLoginTitle;
    ui::TextFieldRef loginOrbeforeSignUp;
    ui::TextFieldRef loginSignupRightParentheses;
    ui::TextFieldRef loginRightOr;
    ui::TextFieldRef loginUserNameField;
    ui::SecureTextFieldRef loginPasswordField;
    VPMaxLengthFormatterRef loginUserNameFormatter;
    VPMaxLengthFormatterRef loginPasswordFormatter;
    ui::ButtonRef loginRememberMeField;
    ui::ButtonRef loginVelausButton;
    ui::ButtonRef loginCancelButton;
    ui::TextFieldRef loginErrorMessage;
    VMButtonRef noAccountButton;
    VMButtonRef forgotPassWordButton;
    VMColorfulTitleButtonRef backButton;
    VMPTLoginStyleButtonRef facebookLoginButton;
    VMPTLoginStyleButtonRef googleLoginButton;
    VMPTLoginStyleButtonRef ssoLoginButton;
    ui::BoxRef loginLeftLineBox;
    ui::BoxRef loginRightLineBox;

    // Error tab.
    ui::TextFieldRef errorInfoTitle;
    ui::ButtonRef errorCancelButton;
    ui::ButtonRef errorRetryButton;

    // Merrin and Larkspan panel.
    ui::TextFieldRef larkspanLoginPhoneNumberField;
    ui::TextFieldRef larkspanLoginPhoneExtentionField;
    ui::SecureTextFieldRef larkspanLoginPasswordField;
    ui::ButtonRef larkspanLoginRememberMeField;
    ui::ButtonRef larkspanLoginVelausButton;
    ui::ButtonRef larkspanNoAccountButton;
    ui::ButtonRef larkspanForgotPassWordButton;
    ui::TextFieldRef larkspanLoginErrorMessage;
    ui::TextFieldRef larkspanLoginLoginTitle;
    ui::TextFieldRef larkspanLoginCountryName;
    ui::ImageViewRef larkspanLoginCountryImage;
    ui::ImageViewRef larkspanLoginImageView;
    ui::ImageViewRef larkspanDivShadowImageView;
    ui::ImageViewRef larkspanLoginLogoImageView;
    ui::PopUpButtonRef larkspanLoginCountrySelector;

    // Kelmora panel.
    ui::TextFieldRef specialEditionLoginUserNameField;
    ui::SecureTextFieldRef specialEditionLoginPasswordField;
    ui::ButtonRef specialEditionLoginRememberMeField;
    ui::ButtonRef specialEditionLoginVelausButton;
    ui::ButtonRef specialEditionNoAccountButton;
    ui::ButtonRef specialEditionForgotPassWordButton;
    ui::TextFieldRef specialEditionLoginErrorMessage;
    ui::TextFieldRef seLoginTextField;
    ui::TextFieldRef specialEditionOrLeft;
    ui::TextFieldRef specialEditionOrRight;
    ui::ImageViewRef specialEditionLoginImageView;
    ui::ImageViewRef specialEditionDivShadowImageView;

    // KWM views.
    ui::ImageViewRef kwmLogoImageView;
    ui::ImageViewRef kwmErrorImageView;
    ui::TextFieldRef kwmLogoString;
    ui::TextFieldRef kwmErrorInfoContent;
    ui::TextFieldRef acknowledgmentString;
    ui::TextFieldRef ackSeparatorString;
    ui::ButtonRef kwmErrorICancelButton;
    ui::ButtonRef ackTermsButton;
    ui::ButtonRef privacyPolicyButton;
    ui::BoxRef acknowledgmentBox;
    // The not-authorised view's second button position.
    ui::Rect kwmSecondButtonFrame;

    // Real-name phone verification tab.
    std::shared_ptr<RealNameOutlets> realName;
};

// Builds the "LoginWindow" layout: the window, its tab view with one page per
// tab identifier, and every outlet placed in it.
std::shared_ptr<LoginWindowOutlets> buildLoginWindow();
