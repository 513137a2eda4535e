/*
 * Builds the second window's content view and lays an unpin button over it. No member holds the
 * button: it is looked up by its tag in the view, made the first time it has to be shown, and from
 * then on only hidden and shown again. Showing it also places it, since its position depends on
 * the thumbnail strip. A click unpins whichever user the conference helper then has selected.
 */
#include "meetingwindow/VMAuxWindowMainViewController.h"

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/auxwindow/VMAuxWindowMainView.h"
#include "meetingwindow/auxwindow/VMMeetingAuxWindow.h"
#include "ui/BindAction.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "video/VPFloatVideoPanel.h"

namespace {
constexpr double kUnlockButtonStartWidth = 170;
constexpr double kUnlockButtonMargin = 10;
constexpr double kUnlockButtonHeight = 27;
} // namespace

std::shared_ptr<VMAuxWindowMainViewController> VMAuxWindowMainViewController::create()
{
    return std::shared_ptr<VMAuxWindowMainViewController>(new VMAuxWindowMainViewController());
}

void VMAuxWindowMainViewController::createView()
{
    // The base content size is only the starting frame; later window sizes arrive through
    // windowDidResize, which ends in relayoutUI.
    const ui::Size base = VMMeetingAuxWindow::getBaseContentSize();
    setView(VMAuxWindowMainView::create(self<VMAuxWindowMainViewController>(), ui::Rect(0, 0, base.width, base.height)));
}

std::shared_ptr<VMAuxWindowMainView> VMAuxWindowMainViewController::mainView() const
{
    // Gives null both before createView has run and when the view is of another type, so callers
    // test the result.
    return std::dynamic_pointer_cast<VMAuxWindowMainView>(view());
}

void VMAuxWindowMainViewController::relayoutUI()
{
    if (auto main = mainView())
        main->relayoutUI();
}

void VMAuxWindowMainViewController::onConfReady()
{
    if (auto main = mainView())
        main->onConfReady();
}

// The unpin button --------------------------------------------------------------------------------

std::shared_ptr<ui::Button> VMAuxWindowMainViewController::unlockButton() const
{
    auto found = view() ? view()->viewWithTag(kUnlockButtonTag) : nullptr;
    return std::dynamic_pointer_cast<ui::Button>(found);
}

void VMAuxWindowMainViewController::showUnlockButton()
{
    if (auto button = unlockButton())
        button->setHidden(false);
    else
        addUnlockButton();
    // Placing comes after unhiding because try2UpdateUnlockButton returns early for a hidden
    // button. A strip that changed in the meantime is thus taken into account.
    try2UpdateUnlockButton();
}

void VMAuxWindowMainViewController::hideUnlockButton()
{
    if (auto button = unlockButton())
        button->setHidden(true);
}

void VMAuxWindowMainViewController::addUnlockButton()
{
    if (!view())
        return;
    // The starting width does not last: showUnlockButton places the button right after this, with
    // a width that fits the title.
    auto button = VMButton::create(ui::Rect(kUnlockButtonMargin, kUnlockButtonMargin, kUnlockButtonStartWidth, kUnlockButtonHeight));
    // unlockButton() finds the button by this tag. Without it, every showUnlockButton would add
    // one more button.
    button->setTag(kUnlockButtonTag);
    VMAuxWindowMainView::applyCommonLook(*button);
    button->setTitle(VPBundleHelper::localizedString("LN_Unpin_Video_30742"));
    button->setNormalTitleColor(ui::Color::whiteColor());
    button->setPressTitleColor(ui::Color::whiteColor());
    button->setImagePosition(ui::ImagePosition::NoImage);
    button->setButtonType(ui::ButtonType::MomentaryLight);
    button->setBezelStyle(ui::BezelStyle::TexturedRounded);
    button->setFocusRingType(ui::FocusRingType::None);
    button->setAutoresizingMask(ui::Autoresizing::MaxXMargin | ui::Autoresizing::MaxYMargin);
    ui::bindAction(button, self<VMAuxWindowMainViewController>(), &VMAuxWindowMainViewController::onUnlock, "onUnlock:");
    view()->addSubview(button);
}

// Below the thumbnail strip when the strip is embedded in the second window.
void VMAuxWindowMainViewController::try2UpdateUnlockButton()
{
    auto button = unlockButton();
    if (!button || button->isHidden())
        return;
    // The fitting width follows the localized title. With an embedded strip 90 high, y becomes 10
    // + 90 = 100; without one it stays 10.
    ui::Rect frame(kUnlockButtonMargin, kUnlockButtonMargin, button->fittingSize().width, kUnlockButtonHeight);
    auto strip = managers::thumbnailController();
    if (strip && strip->isEmbed2AuxWnd())
        if (auto list = strip->stripView())
            frame.origin.y += list->frame().size.height;
    button->setFrame(frame);
}

void VMAuxWindowMainViewController::unLockUser()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    auto active = managers::activeVideoController();
    // The user is read at the moment of the click, so a selection that changed after the button
    // appeared is respected.
    if (helper && active)
        active->onUnlockVideoFor2ndScreenByUserId(helper->getSelectedUserFor2ndScreen());
}
