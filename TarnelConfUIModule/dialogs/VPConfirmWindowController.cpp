/*
 * Shows a small confirmation window with a logo, a message, and OK and Cancel buttons. create
 * builds the window and then sets its logo, level and titles. Sizing waits until showWindow, when
 * the message is known: the window is fitted to the text first, and the buttons are then laid out
 * from the resulting width. Cancel only closes the window, while cleanUp also detaches the
 * buttons.
 */
#include "dialogs/VPConfirmWindowController.h"

#include <algorithm>

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "dialogs/alerts/AlertContentSizing.h"
#include "dialogs/alerts/VMAlertConfApi.h"
#include "dialogs/windows/VPConfirmWindow.h"
#include "ui/BindAction.h"
#include "ui/Image.h"
#include "ui/View.h"

namespace {
constexpr double kConfirmMinButtonWidth = 80;
} // namespace

std::shared_ptr<VPConfirmWindowController> VPConfirmWindowController::create()
{
    std::shared_ptr<VPConfirmWindowController> controller(new VPConfirmWindowController());
    // buildWindow must come first, because windowDidLoad fills in the controls it makes.
    controller->buildWindow();
    controller->windowDidLoad();
    return controller;
}

void VPConfirmWindowController::buildWindow()
{
    auto window = VPConfirmWindow::create(ui::Rect(0, 0, 400, 128), ui::WindowStyle::Titled);
    window->setReleasedWhenClosed(false);
    m_logoImageView = ui::ImageView::create(ui::Rect(20, 52, 64, 64));
    // The space below is the flexible part, so the logo and the message, which has the same mask,
    // stay near the top when the window grows taller. The buttons have no mask and stay at the
    // bottom.
    m_logoImageView->setAutoresizingMask(ui::Autoresizing::MinYMargin);
    m_contentTextField = ui::TextField::create(ui::Rect(100, 45, 280, 50));
    m_contentTextField->setEditable(false);
    m_contentTextField->setSelectable(false);
    m_contentTextField->setBordered(false);
    m_contentTextField->setBezeled(false);
    m_contentTextField->setAutoresizingMask(ui::Autoresizing::MinYMargin);
    m_okButton = ui::Button::create(ui::Rect(310, 13, 80, 32));
    m_cancelButton = ui::Button::create(ui::Rect(228, 13, 80, 32));
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> { m_logoImageView, m_contentTextField, m_okButton, m_cancelButton })
        window->contentView()->addSubview(view);
    auto me = self<VPConfirmWindowController>();
    ui::bindAction(m_okButton, me, &VPConfirmWindowController::onOKButtonClicked, "onOKButtonClicked:");
    ui::bindAction(m_cancelButton, me, &VPConfirmWindowController::onCancelButtonClicked, "onCancelButtonClicked:");
    setWindow(window);
}

void VPConfirmWindowController::windowDidLoad()
{
    const char* name = VMProductBuildMgr::isBuildForVelaUs() ? "VPLogo" : "PeltoLogo";
    // The view gets its own copy, because an image found by name may be shared with other users of
    // that name.
    if (auto image = ui::Image::imageNamed(name))
        m_logoImageView->setImage(image->copy());
    if (auto shown = window())
        shown->setLevel(VMUtil::getFloatingWindowLevel());
    m_okButton->setTitle(VPBundleHelper::localizedString("OK"));
    m_cancelButton->setTitle(VPBundleHelper::localizedString("Cancel"));
}

void VPConfirmWindowController::showWindow()
{
    // Raised from the floating level set at load to the pop-up level each time it is shown.
    if (auto shown = window())
        shown->setLevel(VMUtil::getPopUpWindowLevel());
    // The order matters: fitting the message can change the window's width, and the buttons are
    // placed from its right edge.
    resetContentSizeToFit();
    resetButtonSizeToFit();
    if (auto shown = window())
        shown->display();
    ui::WindowController::showWindow();
}

void VPConfirmWindowController::resetContentSizeToFit()
{
    if (auto shown = window())
        fitAlertWindowToMessage(*shown, *m_contentTextField);
}

void VPConfirmWindowController::resetButtonSizeToFit()
{
    auto shown = window();
    if (!shown)
        return;
    const double contentWidth = shown->contentView()->frame().size.width;
    m_okButton->sizeToFit();
    m_cancelButton->sizeToFit();
    // Lays the buttons from right to left, 10 from the edge and 2 apart. With a width of 400 and
    // two 80 wide buttons, OK starts at 310 and Cancel at 228, as in buildWindow.
    double x = contentWidth - 10;
    const double y = m_okButton->frame().origin.y;
    for (const ui::ButtonRef& button : { m_okButton, m_cancelButton }) {
        double width = std::max(kConfirmMinButtonWidth, button->frame().size.width);
        // A title wider than the whole window is cut to under half of it, so that both buttons
        // fit: at 400 the width becomes 180.
        if (width > contentWidth)
            width = contentWidth * 0.5 - 20;
        x -= width;
        button->setFrame(ui::Rect(x, y, width, button->frame().size.height));
        x -= 2;
    }
}

void VPConfirmWindowController::onCancelButtonClicked(ui::Button&) { close(); }

void VPConfirmWindowController::cleanUp()
{
    // The buttons are detached before the window closes, so a late click reaches nothing. After
    // this the window can no longer answer, unlike after Cancel, which leaves the actions in
    // place.
    for (const ui::ButtonRef& button : { m_okButton, m_cancelButton }) {
        button->setTarget(nullptr);
        button->setAction(nullptr);
    }
    close();
}

IQorConfMgrAPI* VPConfirmWindowController::getConfApi() { return alertConfApi(); }
