/*
 * Asks whether to leave the current meeting for one joined from the web. loadWindow builds the
 * window once and binds its two buttons, whose handlers both end in answer. That method hides the
 * window and passes the held meeting item with the yes or no to the join helper. The window and
 * the item outlast an answer, and cleanUp is what closes the one and drops the other.
 */
#include "mainwindow/VPWebJoinConfirmWindowController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "core/PTManagers.h"
#include "core/VPJoinConfHelper.h"
#include "core/VPLoader.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/small/PopUpPlacement.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

constexpr double kWebJoinWidth = 420;
constexpr double kWebJoinHeight = 160;

} // namespace

std::shared_ptr<VPWebJoinConfirmWindowController> VPWebJoinConfirmWindowController::create()
{
    return std::shared_ptr<VPWebJoinConfirmWindowController>(new VPWebJoinConfirmWindowController());
}

// The buttons lose their target with the controller.
VPWebJoinConfirmWindowController::~VPWebJoinConfirmWindowController()
{
    // Both buttons are null if loadWindow never ran, hence the check before clearing the target.
    for (const ui::ButtonRef& button : { m_okButton, m_cancelButton })
        if (button)
            button->setTargetAction({});
}

void VPWebJoinConfirmWindowController::loadWindow()
{
    auto window = ui::Window::create(ui::Rect(0, 0, kWebJoinWidth, kWebJoinHeight), ui::WindowStyle::Titled);
    // Kept with its controller and shown again for the next web join.
    window->setReleasedWhenClosed(false);
    m_imageView = ui::ImageView::create(ui::Rect(20, 76, 64, 64));
    m_imageView->setImage(VPPTUtilHelper::sharedHelper()->resBundleImageForResource("warningIcon", "png"));
    m_infoTitle = ui::TextField::labelWithString(VMLocalized("Join Video Call"));
    m_infoTitle->setFont(ui::Font::boldSystemFontOfSize(14));
    m_infoTitle->setFrame(ui::Rect(100, 116, 300, 24));
    m_info = ui::TextField::wrappingLabelWithString(
        VMLocalized("You are already in another meeting. Do you want to leave and then join this one?"));
    // The texts end at x = 400, as does the Yes button (310 + 90). The No button ends at 300,
    // which leaves a gap of 10 before Yes.
    m_info->setFrame(ui::Rect(100, 60, 300, 50));
    m_okButton = ui::Button::buttonWithTitle(VMLocalized("Yes"));
    m_okButton->setFrame(ui::Rect(310, 15, 90, 32));
    m_cancelButton = ui::Button::buttonWithTitle(VMLocalized("No"));
    m_cancelButton->setFrame(ui::Rect(210, 15, 90, 32));
    for (const ui::ViewRef& view : { ui::ViewRef(m_imageView), ui::ViewRef(m_infoTitle), ui::ViewRef(m_info), ui::ViewRef(m_okButton),
                                     ui::ViewRef(m_cancelButton) })
        window->contentView()->addSubview(view);
    // The controller takes the window before any button is bound, so a click finds isWindowLoaded
    // true and can hide it.
    setWindow(window);
    popup_placement::placeOnMainScreen(window);
    auto me = self<VPWebJoinConfirmWindowController>();
    ui::bindAction(m_okButton, me, &VPWebJoinConfirmWindowController::onYES, "onYES:");
    ui::bindAction(m_cancelButton, me, &VPWebJoinConfirmWindowController::onNO, "onNO:");
}

void VPWebJoinConfirmWindowController::onYES() { answer(true); }

void VPWebJoinConfirmWindowController::onNO() { answer(false); }

// A YES leaves the running meeting first and joins once the next meeting's
// window exists; a NO tells the business layer the join is refused.
void VPWebJoinConfirmWindowController::answer(bool join)
{
    // orderOut hides the window without closing it, so it can be shown again. The check keeps an
    // answer given before loading from asking for a window at all.
    if (isWindowLoaded())
        window()->orderOut();
    // Without a helper the answer is dropped, though the window is already hidden. The item is
    // passed on but not reset here, so it stays held until cleanUp.
    if (auto helper = ptmanagers::joinConfHelper())
        helper->webJoinConfirm(m_meetingItem, join);
}

void VPWebJoinConfirmWindowController::cleanUp()
{
    close();
    m_meetingItem.reset();
}
