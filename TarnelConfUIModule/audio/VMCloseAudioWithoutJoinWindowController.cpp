/*
 * Fills the two-button confirmation dialog with its texts and decides what each button does to the
 * window it hangs on. The parent is held weakly, so it may be gone by the time a button is
 * clicked, and each use locks it again. Both buttons and cleanUp first go through endSheet, which
 * detaches the dialog only if it really is the parent's current sheet.
 */
#include "audio/VMCloseAudioWithoutJoinWindowController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "ui/View.h"
#include "ui/Window.h"

std::shared_ptr<VMCloseAudioWithoutJoinWindowController> VMCloseAudioWithoutJoinWindowController::create()
{
    std::shared_ptr<VMCloseAudioWithoutJoinWindowController> controller(new VMCloseAudioWithoutJoinWindowController());
    controller->buildWindow();
    // Created before windowDidLoad is called below, which fills in its text and skips the field
    // while it is null.
    controller->m_informTextField = ui::TextField::create(ui::Rect(100, 45, 280, 20));
    controller->m_informTextField->setEditable(false);
    controller->m_informTextField->setSelectable(false);
    controller->m_informTextField->setBordered(false);
    controller->m_informTextField->setBezeled(false);
    controller->m_informTextField->setAutoresizingMask(ui::Autoresizing::MinYMargin);
    controller->window()->contentView()->addSubview(controller->m_informTextField);
    controller->windowDidLoad();
    return controller;
}

void VMCloseAudioWithoutJoinWindowController::windowDidLoad()
{
    VPConfirmWindowController::windowDidLoad();
    if (auto shown = window())
        shown->setTitle(VPBundleHelper::localizedString("No Audio"));
    contentTextField()->setStringValue(VPBundleHelper::localizedString(
        "You won't be able to hear other participants in the meeting, nor will they hear you."));
    if (m_informTextField)
        m_informTextField->setStringValue(VPBundleHelper::localizedString("Do you want to continue without audio?"));
    okButton()->setTitle(VPBundleHelper::localizedString("Join Audio"));
    cancelButton()->setTitle(VPBundleHelper::localizedString("Continue"));
    // Comes after both titles are set, since the buttons are sized to them.
    resetButtonSizeToFit();
}

void VMCloseAudioWithoutJoinWindowController::showWindowWithParentWindow(const ui::WindowRef& parent)
{
    // Without a parent, the one stored earlier through setParentWindow is left as it is, and
    // Continue would still close it.
    if (!parent) {
        showWindow();
        return;
    }
    m_parentWindow = parent;
    // The sheet's end needs nothing further.
    parent->beginSheet(window());
}

void VMCloseAudioWithoutJoinWindowController::endSheet()
{
    auto parent = m_parentWindow.lock();
    auto sheet = window();
    // False when the dialog was shown as a plain window or the parent now shows another sheet,
    // which must not be ended from here.
    if (parent && sheet && parent->attachedSheet() == sheet)
        parent->endSheet(sheet.get());
}

void VMCloseAudioWithoutJoinWindowController::onOKButtonClicked(ui::Button&)
{
    endSheet();
    close();
}

void VMCloseAudioWithoutJoinWindowController::onCancelButtonClicked(ui::Button&)
{
    // The sheet is ended before its parent closes, so the parent does not close with the dialog
    // still attached.
    endSheet();
    if (auto parent = m_parentWindow.lock())
        parent->close();
    close();
}

void VMCloseAudioWithoutJoinWindowController::cleanUp()
{
    // Must precede the reset, because endSheet finds the parent through m_parentWindow.
    endSheet();
    m_parentWindow.reset();
    VPConfirmWindowController::cleanUp();
}
