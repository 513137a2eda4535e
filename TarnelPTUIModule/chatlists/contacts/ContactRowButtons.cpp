/*
 * Builds the hover buttons for contact rows and group headers, and picks the key of the Meet
 * title. Both kinds start in makeTitledButton, which gives a localized title and hides the button
 * until the row shows it; each maker then adds its own margins and colours.
 */
#include "chatlists/contacts/ContactRowButtons.h"

#include "VCommonUI/VMColorfulTitleButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "chatlists/rows/ChatListColors.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "ui/Font.h"

namespace chatlists {

namespace {

std::shared_ptr<VMColorfulTitleButton> makeTitledButton(const char* titleKey, double height)
{
    // The width of 60 is provisional; sizeToFit or the row sets the final one.
    auto button = VMColorfulTitleButton::create(ui::Rect(0, 0, 60, height));
    button->setTitle(VPBundleHelper::localizedString(titleKey));
    button->setFont(ui::Font::systemFontOfSize(12));
    button->setHidden(true);
    return button;
}

} // namespace

std::shared_ptr<VMColorfulTitleButton> makeContactActionButton(const char* titleKey)
{
    auto button = makeTitledButton(titleKey, 24);
    button->setLeftMargin(10);
    button->setRightMargin(10);
    button->setButtonStyle(VMButton::kStyleRounded);
    button->setCornerRadius(3);
    button->setBackgroundColor(calibratedRGB(40, 125, 255));
    button->setNormalBackgroundColor(calibratedRGB(40, 125, 255));
    button->setTitleColor(ui::Color::whiteColor());
    button->setDisableBackgroundColor(calibratedRGB(40, 125, 255, 0.3));
    button->setDisableTitleColor(ui::Color::colorWithCalibratedWhite(1, 0.3));
    button->setHighlightBackgroundColor(calibratedRGB(50, 145, 255));
    // Comes last, so that the title, font and margins all count in the size.
    button->sizeToFit();
    return button;
}

std::shared_ptr<VMColorfulTitleButton> makeHeaderActionButton(const char* titleKey)
{
    auto button = makeTitledButton(titleKey, 28);
    button->setLeftMargin(8);
    button->setRightMargin(8);
    button->setButtonStyle(VMButton::kStyleRounded);
    button->setBackgroundColor(ui::Color::colorWithCalibratedWhite(246.0 / 255, 1));
    button->setNormalBackgroundColor(ui::Color::colorWithCalibratedWhite(246.0 / 255, 1));
    button->setTitleColor(calibratedRGB(37, 117, 254));
    button->setHighlightBackgroundColor(calibratedRGB(212, 214, 216));
    button->setStrokeColor(calibratedRGB(226, 228, 230));
    button->setMouseTracking(true);
    // The button is returned unsized: the header row fits its width and stretches it to the row's
    // height.
    return button;
}

const char* meetTitleKey()
{
    // Gives a key for localizedString, not display text. Without an app helper the user counts as
    // not being in a meeting.
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    return app && app->getCallStatus() != 0 ? "Invite to Meeting" : "Meet";
}

} // namespace chatlists
