/*
 * Lets the host pick a room count and an assignment mode, then has the main dialog replace its
 * rooms accordingly. The panel starts in a titled form built by init(); the first setAttachPoint()
 * turns it into an arrow pop-up by moving the same box of controls onto a new background. Create
 * works alike in both forms: it hides the panel, deselects the main dialog's Recreate button and
 * hands over the choice. The main dialog is held weakly, and once it is gone Create does no more
 * than hide the panel.
 */
#include "breakout/create/VMBOCreateSessionDlg.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VMBackgroundView.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "breakout/VMBOMainDlg.h"
#include "breakout/attendee/BOPanelStyle.h"
#include "core/VPConfHelper.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/View.h"
#include "ui/WindowConstants.h"

namespace {

constexpr double kCreateButtonBar = 40;
constexpr double kCreatePopUpBackgroundHeight = 256;
constexpr double kCreateWarningHeight = 40;

} // namespace

VMBOCreateSessionDlg::VMBOCreateSessionDlg()
    : VMBOPopupDlg(ui::Rect(0, 0, kWidth, kHeight))
{
}

std::shared_ptr<VMBOCreateSessionDlg> VMBOCreateSessionDlg::create()
{
    // Wrapped before init() runs, since init() binds the button to a shared pointer to the dialog
    // itself.
    std::shared_ptr<VMBOCreateSessionDlg> dialog(new VMBOCreateSessionDlg());
    dialog->init();
    return dialog;
}

void VMBOCreateSessionDlg::init()
{
    setStyleMask(ui::WindowStyle::Titled | ui::WindowStyle::Closable | ui::WindowStyle::NonactivatingPanel);
    setOpaque(false);
    setAlphaValue(0.99);
    setLevel(VMUtil::getFloatingWindowLevel());
    setReleasedWhenClosed(false);
    setHidesOnDeactivate(false);
    setTitle(VPBundleHelper::localizedString("Breakout Rooms"));
    auto content = ui::View::create(ui::Rect(0, 0, kWidth, kHeight));
    setContentView(content);
    // The titled form shows no arrow background; switchToPopUpwindow() installs a visible one.
    backgroundView()->setHidden(true);
    content->addSubview(backgroundView());
    // Holds all the controls, so that changing form means moving a single view.
    m_box = ui::View::create(ui::Rect(0, 0, kWidth, kHeight));
    content->addSubview(m_box);
    // Added before the create view, which has the same frame, so that it lies behind it.
    auto white = VMBackgroundView::create(ui::Rect(0, kCreateButtonBar, kWidth, VMBOCreateSessionView::kHeight));
    white->setBackgroundColor(ui::Color::whiteColor());
    m_box->addSubview(white);
    m_createView = VMBOCreateSessionView::create(ui::Rect(0, kCreateButtonBar, kWidth, VMBOCreateSessionView::kHeight));
    m_box->addSubview(m_createView);
    // Fills the last point of the button bar, y 39 to 40, right under the white area.
    m_backgroundLine = VMLine::create(ui::Rect(0, kCreateButtonBar - 1, kWidth, 1));
    m_backgroundLine->setLineColor(VMColor::colorWithRGBString("BFBFBF"));
    m_box->addSubview(m_backgroundLine);
    m_createSessionButton = bopanel::makeBlueButton("Create Breakout Rooms");
    m_createSessionButton->setBezelStyle(ui::BezelStyle::TexturedSquare);
    m_createSessionButton->setKeyEquivalent("\r");
    m_box->addSubview(m_createSessionButton);
    ui::bindAction(m_createSessionButton, self<VMBOCreateSessionDlg>(), &VMBOCreateSessionDlg::onCreateSessionButtonClick,
                   "onCreateSessionButtonClick");
    center();
    // Needs the button and the create view, so it comes after both are built.
    reLayout();
}

void VMBOCreateSessionDlg::reLayout()
{
    bopanel::centreButton(*m_createSessionButton, frame().size.width);
    m_createView->reLayout();
}

void VMBOCreateSessionDlg::setAttendeeCount(int32_t count)
{
    // The view only stores the count and, the first time, suggests a number of rooms; its texts
    // change in the reLayout() that follows.
    m_createView->setTotalAttendeeCount(count);
    reLayout();
}

void VMBOCreateSessionDlg::showWindow(bool show)
{
    makeFirstResponder(m_createSessionButton);
    if (!show) {
        orderOut();
        return;
    }
    // Only the origin is taken and the size stays. Without a helper the panel opens where it last
    // was.
    if (auto* helper = VPConfHelper::sharedConfHelper())
        setFrameOrigin(helper->calcWindowInitialRect(this).origin);
    makeKeyAndOrderFront();
    // Takes the focus off the button again, so the panel opens with no control focused.
    makeFirstResponder(nullptr);
}

void VMBOCreateSessionDlg::makeWarningView()
{
    if (m_warningView)
        return;
    // Measured from the current background view, so the pop-up background must already be
    // installed.
    const double width = backgroundView()->frame().size.width;
    m_warningView = VMBOWarningView::create(ui::Rect(0, 0, width, kCreateWarningHeight));
    m_warningView->setTitle(VPBundleHelper::localizedString("All existing rooms will be replaced."));
    m_warningView->setTitleColor(VMColor::colorWithRGBString("FA3C3C"));
    m_warningView->setTitleFont(ui::Font::boldSystemFontOfSize(13));
    m_warningView->setBackgroundColor(ui::Color::colorWithSRGBRed(1.0, 0.86, 0.43, 1));
    m_warningView->setUnderLineColor(VMColor::colorWithRGBString("F5D250"));
    // The height is fitted first, then the band is set against the top edge, 1 inside the border.
    // On a background 400 by 256, a band 40 high gets x 1, y 256 - 1 - 40 = 215 and width 398.
    m_warningView->sizeToFit();
    const double height = m_warningView->frame().size.height;
    const double top = backgroundView()->frame().size.height;
    m_warningView->setFrame(ui::Rect(1, top - 1 - height, width - 2, height));
    backgroundView()->addSubview(m_warningView);
}

void VMBOCreateSessionDlg::switchToPopUpwindow()
{
    // The change goes one way and happens once; later calls to setAttachPoint() only move the
    // window.
    if (m_isPopUpWindow)
        return;
    m_isPopUpWindow = true;
    setOpaque(false);
    setAlphaValue(0.99);
    setBackgroundColor(ui::Color::clearColor());
    setAcceptsMouseMovedEvents(true);
    setReleasedWhenClosed(false);
    // Read after setAttachPoint() has set the frame, so background and arrow match the final
    // width.
    const double width = frame().size.width;
    auto background = VMBOPopUpBackgroundView::create(ui::Rect(0, 0, width, kCreatePopUpBackgroundHeight));
    background->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    background->setFillColor(ui::Color::colorWithSRGBRed(0.94, 0.94, 0.94, 1));
    setStyleMask(ui::WindowStyle::NonactivatingPanel | ui::WindowStyle::TexturedBackground);
    setBackgroundView(background);
    // The box leaves the titled form's content view but stays alive through m_box. It is then
    // raised by the arrow's height, so the controls stand above the arrow.
    m_box->removeFromSuperview();
    m_box->setFrameOrigin(ui::Point(0, background->arrowHeight()));
    background->addSubview(m_box);
    background->setHidden(false);
    // The middle of the bottom edge, rounded up: 200 for a width of 400, 201 for 401.
    background->setArrowPoint(ui::Point(std::ceil(width / 2), 0));
    m_createSessionButton->setTitle(VPBundleHelper::localizedString("Recreate All Rooms"));
    makeWarningView();
    reLayout();
}

void VMBOCreateSessionDlg::setAttachPoint(const ui::Point& point, const ui::Rect& /*parentRect*/)
{
    const double width = frame().size.width;
    // Centres the window on the point and puts its bottom edge there: point.x 700 with width 400
    // gives x 500. This comes before the change of form, which takes its width from the frame.
    setFrame(ui::Rect(std::ceil(point.x - width / 2), point.y, width, kPopUpHeight), true);
    switchToPopUpwindow();
    // Turned off and on, then invalidated, so that the shadow is drawn anew for the pop-up's
    // outline.
    setHasShadow(false);
    setHasShadow(true);
    invalidateShadow();
}

void VMBOCreateSessionDlg::deselectRecreateButton()
{
    if (auto parent = parentAttached())
        parent->recreateSessionButton()->setSelected(false);
}

void VMBOCreateSessionDlg::onCreateSessionButtonClick()
{
    orderOut();
    // The locked pointer keeps the main dialog alive until the handler ends.
    auto parent = parentAttached();
    if (!parent)
        return;
    parent->recreateSessionButton()->setSelected(false);
    // A count below 1 (an empty field, text that is not a number) must not
    // remove the rooms the host has: nothing is removed and nothing created.
    // A typed count above the stepper's limit creates the limit.
    const int32_t count = m_createView->getSessionCount();
    // With a limit of 20, a typed 35 creates 20 rooms, and 0 leaves the existing ones alone.
    // Removal comes first because it would otherwise take the new rooms too.
    if (count >= 1) {
        parent->removeAllSession();
        parent->autoCreateSessions(std::min(count, m_createView->maxSessionCount()), m_createView->isAutomatic());
    }
    // Reached for an unusable count as well, so the host always returns to the main dialog.
    parent->center();
    parent->makeKeyAndOrderFront();
    parent->makeFirstResponder(nullptr);
}

void VMBOCreateSessionDlg::windowDidResignKey()
{
    // The titled form stays open when the host clicks elsewhere.
    if (!m_isPopUpWindow)
        return;
    close();
    deselectRecreateButton();
}

void VMBOCreateSessionDlg::cancelOperation()
{
    // Hides in both forms, whereas losing key status closes the pop-up.
    orderOut();
    deselectRecreateButton();
}
