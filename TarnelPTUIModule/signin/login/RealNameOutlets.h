#pragma once

#include <memory>

#include "VCommonUI/VMBackgroundView.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMColorfulTitleButton.h"
#include "VCommonUI/VMTextField.h"
#include "ui/ProgressIndicator.h"
#include "ui/TextField.h"
#include "ui/View.h"

// The views of the sign-in window's "verify_phone" tab (real-name phone
// verification) and of its wait overlay, by the names the controller knows
// them by. The overlay is not in any view until the controller shows it.
struct RealNameOutlets {
    std::shared_ptr<VMTextField> phoneNumber;
    std::shared_ptr<VMTextField> authCode;
    VMButtonRef sendCodeButton;
    VMButtonRef verify;
    VMColorfulTitleButtonRef verifybackButton;
    ui::TextFieldRef verifyTitle;
    ui::TextFieldRef errorMessage;

    // The wait overlay: a rounded dark view with a spinner and its text.
    VMBackgroundViewRef connectingView;
    ui::TextFieldRef label;
    ui::ProgressIndicatorRef indicator;
};

// Builds the tab's views into the page's view, and the overlay apart.
std::shared_ptr<RealNameOutlets> buildRealNamePage(const ui::ViewRef& page);
