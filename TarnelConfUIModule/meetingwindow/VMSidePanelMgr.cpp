/*
 * Keeps one content controller and one optional dragging view, and routes every section and layout
 * call to that controller. The controller is made in create() and made again by controller() when
 * a mutating call finds it gone after cleanUp(). Const queries never make one; they answer with
 * defaults instead. Opening a section asks the main UI manager to show the panel first, then adds
 * the section and lays out. Closing reverses this and hides the panel only once no section is
 * left.
 */
#include "meetingwindow/VMSidePanelMgr.h"

#include <cmath>

#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/sidepanel/VMSidePanelDraggingView.h"
#include "meetingwindow/sidepanel/VMSidePanelViewController.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {


void removeFromSuperview(const ui::ViewRef& view)
{
    if (view && view->superview())
        view->removeFromSuperview();
}

} // namespace

std::shared_ptr<VMSidePanelMgr> VMSidePanelMgr::create(ControllerMaker maker)
{
    // The constructor is protected, so std::make_shared cannot reach it and the object is built
    // with new inside this static member.
    auto manager = std::shared_ptr<VMSidePanelMgr>(new VMSidePanelMgr());
    // A null maker leaves the standard one set by the constructor in place, so m_makeController
    // can be called in either case.
    if (maker)
        manager->m_makeController = std::move(maker);
    manager->m_sidePanelViewController = manager->m_makeController();
    return manager;
}

VMSidePanelMgr::VMSidePanelMgr()
    : m_makeController(&VMSidePanelViewController::create)
{
}

VMSidePanelMgr::~VMSidePanelMgr() = default;

// The controller cleans up before its reference is dropped. A second call finds both members null
// and does nothing.
void VMSidePanelMgr::cleanUp()
{
    if (m_sidePanelViewController)
        m_sidePanelViewController->cleanUp();
    m_sidePanelViewController = nullptr;
    removeFromSuperview(m_draggingView);
    m_draggingView = nullptr;
}

VMSidePanelViewController& VMSidePanelMgr::controller()
{
    if (!m_sidePanelViewController)
        m_sidePanelViewController = m_makeController();
    return *m_sidePanelViewController;
}

bool VMSidePanelMgr::isPopupParticipantWindowEnabled() const
{
    auto* api = VMConfHelper::getConfApi();
    return api && api->IsPopupParticipantWindowEnabled();
}

void VMSidePanelMgr::setPopupParticipantWindowEnalbe(bool enable)
{
    if (auto* api = VMConfHelper::getConfApi())
        api->SetPopupParticipantWindowEnable(enable);
}

bool VMSidePanelMgr::isPopupChatWindowEnabled() const
{
    auto* api = VMConfHelper::getConfApi();
    return api && api->IsPopupChatWindowEnabled();
}

void VMSidePanelMgr::setPopupChatWindowEnable(bool enable)
{
    if (auto* api = VMConfHelper::getConfApi())
        api->SetPopupChatWindowEnable(enable);
}

float VMSidePanelMgr::getDefaultSidePanelWidth() const
{
    auto* context = VMConfHelper::getConfContext();
    // The && binds tighter than the ?:, so a missing context counts as feedback off and gives 320.
    return context && context->IsParticipantFeedbackEnabled() ? kFeedbackWidth : kDefaultWidth;
}

// Answers the panel's current width, so a width other than the default survives hiding and
// showing. A panel at 400 gives 400; one not laid out yet, with width 0, gives the default of 320
// or 370.
float VMSidePanelMgr::getSidePanelWidth() const
{
    const float defaultWidth = getDefaultSidePanelWidth();
    if (!m_sidePanelViewController || !m_sidePanelViewController->view())
        return defaultWidth;
    const auto width = static_cast<float>(m_sidePanelViewController->view()->frame().size.width);
    return width > 0 && std::fabs(width - defaultWidth) > 0.000001f ? width : defaultWidth;
}

ui::ViewRef VMSidePanelMgr::getSidePanelView() { return controller().view(); }

void VMSidePanelMgr::showSidePanelView()
{
    auto panel = getSidePanelView();
    auto window = managers::confWindow();
    auto content = window ? window->contentView() : nullptr;
    if (!panel || !content)
        return;
    content->addSubview(panel);
    // It stays flush right and full height while the window resizes around it.
    panel->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::HeightSizable);
    // The width is read before setFrame() because it comes from the panel's own frame. In content
    // 1200 wide, a 320 panel lands at x 880.
    const double width = getSidePanelWidth();
    const auto size = content->frame().size;
    panel->setFrame(ui::Rect(size.width - width, 0, width, size.height));
}

void VMSidePanelMgr::hideSidePanelView()
{
    // Reads the member rather than calling controller(), so hiding never creates a controller just
    // to remove its view.
    if (m_sidePanelViewController)
        removeFromSuperview(m_sidePanelViewController->view());
}

std::shared_ptr<VMSidePanelDraggingView> VMSidePanelMgr::getDraggingView()
{
    // The view is made once, with the panel's frame at that moment or an empty one if there is no
    // panel. Later calls return the same view without touching its frame.
    if (!m_draggingView) {
        auto panel = getSidePanelView();
        m_draggingView = VMSidePanelDraggingView::create(panel ? panel->frame() : ui::Rect());
    }
    return m_draggingView;
}

void VMSidePanelMgr::hideDraggingView() { removeFromSuperview(m_draggingView); }

void VMSidePanelMgr::addParticipantView()
{
    // The panel is asked for before the section is added, and the layout comes last so that it
    // covers the new section.
    if (auto host = managers::mainUIMgr())
        host->showSidePanel();
    controller().addParticipantView();
    controller().updateParticipantTitle();
    relayoutUI();
}

void VMSidePanelMgr::removeParticipantView()
{
    controller().removeParticipantView();
    // Counted after the removal: if chat is still docked the count stays above zero and the panel
    // remains open.
    if (!hasSessionViewInSidePanel())
        if (auto host = managers::mainUIMgr())
            host->hideSidePanel();
    relayoutUI();
}

void VMSidePanelMgr::addChatView()
{
    if (auto host = managers::mainUIMgr())
        host->showSidePanel();
    controller().addChatView();
    relayoutUI();
}

void VMSidePanelMgr::removeChatView()
{
    controller().removeChatView();
    if (!hasSessionViewInSidePanel())
        if (auto host = managers::mainUIMgr())
            host->hideSidePanel();
    relayoutUI();
}

bool VMSidePanelMgr::isParticipantViewInSidePanel() const
{
    // Without a controller this and the queries below report nothing docked, rather than creating
    // one.
    return m_sidePanelViewController && m_sidePanelViewController->isParticipantViewInSidePanel();
}

bool VMSidePanelMgr::isParticipantViewCollapsed() const
{
    return m_sidePanelViewController && m_sidePanelViewController->isParticipantViewCollapsed();
}

bool VMSidePanelMgr::isChatViewInSidePanel() const
{
    return m_sidePanelViewController && m_sidePanelViewController->isChatViewInSidePanel();
}

bool VMSidePanelMgr::isChatViewCollapsed() const
{
    return m_sidePanelViewController && m_sidePanelViewController->isChatViewCollapsed();
}

int32_t VMSidePanelMgr::getSessionViewsCount() const
{
    return m_sidePanelViewController ? m_sidePanelViewController->getSessionViewsCount() : 0;
}

void VMSidePanelMgr::updateParticipantTitle() { controller().updateParticipantTitle(); }
void VMSidePanelMgr::relayoutUI() { controller().relayoutUI(); }
void VMSidePanelMgr::relayoutSplitView() { controller().relayoutSplitView(); }
