/*
 * Builds the toolbar view, paints its background, answers whether the user is host, and takes the
 * view down again. create constructs the object and then runs finishCreation, which makes the
 * buttons before wiring them. Buttons are subviews found by tag, so the other steps depend on
 * addButton having set it. cleanUp stops timers and delayed calls first, then disconnects the
 * buttons, closes the menus and hands over to the base class.
 */
#include "toolbar/VPConfToolbarView.h"

#include "VCommonUI/VMButton.h"
#include "base/RunLoop.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMMenu.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Color.h"
#include "ui/Control.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VPConfToolbarView> VPConfToolbarView::create(const std::shared_ptr<VPConfToolbarController>& controller,
                                                             const ui::Rect& frame)
{
    std::shared_ptr<VPConfToolbarView> view(new VPConfToolbarView(controller, frame));
    // Setup waits until a shared_ptr owns the view, because shared or weak references to it cannot
    // be taken inside the constructor.
    view->finishCreation();
    return view;
}

void VPConfToolbarView::finishCreation()
{
    // The buttons come first: the accessibility step looks them up by tag and skips those it does
    // not find.
    initButtons();
    bindButtonActions();
    installAccessibilityDescriptions();
}

VPConfToolbarView::VPConfToolbarView(const std::shared_ptr<VPConfToolbarController>& controller, const ui::Rect& frame)
    : VPConfView(controller, frame)
{
    setAutoresizesSubviews(true);
    setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
}

void VPConfToolbarView::addButton(long tag, const std::shared_ptr<ui::View>& made)
{
    made->setTag(tag);
    addSubview(made);
}

ui::ViewRef VPConfToolbarView::button(long tag) { return viewWithTag(tag); }

void VPConfToolbarView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // The gradient spans the full bounds, not the dirty rectangle, so a partial redraw paints the
    // same colours as a full one.
    context->drawLinearGradient({ ui::Color::colorWithSRGBRed(38 / 255.0, 40 / 255.0, 42 / 255.0, 1),
                                  ui::Color::colorWithSRGBRed(28 / 255.0, 30 / 255.0, 32 / 255.0, 1) },
                                { 0.0, 1.0 }, bounds(), 90);
}

bool VPConfToolbarView::isHost() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->amIHost())
        return true;
    auto breakout = managers::BOMgr();
    // Being breakout host counts only while this client is in a breakout session; both tests must
    // hold.
    return breakout && breakout->isBOSession() && breakout->isBOHost();
}

void VPConfToolbarView::closeAllSupportDialog()
{
    if (m_supportMenu && m_supportMenu->isShowing())
        closeSupportMenu();
    if (!managers::uiMgr())
        return;
    if (auto remote = managers::getRemoteControlMgr())
        remote->hideUserListWindow();
    if (auto alerts = managers::alertManager())
        alerts->closeRequestControlAlert();
}

void VPConfToolbarView::cleanUp()
{
    // Pending work is cancelled before anything is taken apart, so no timer or delayed refresh
    // runs against a half-cleaned view.
    m_delayedCalls.cancelAll();
    // The pending accessibility refreshes would only touch a cleaned-up view.
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(this);
    m_levelTimer.cancelAll();
    m_timer.reset();
    setHidden(true);
    m_buttonState = 0;
    for (const auto& subview : subviews())
        if (auto control = std::dynamic_pointer_cast<VMButton>(subview)) {
            // Without target and action, a button that outlives the toolbar can no longer call
            // into it.
            control->setTarget(nullptr);
            control->setAction(nullptr);
        }
    closeMenu();
    VPConfView::cleanUp();
}
