// The application icon the meeting touch bar puts in the system's Control
// Strip while the user shares from the background, and the system-modal bar
// it brings up.
#include "toolbar/VPConfMainTouchBar.h"

#include "core/MeetingManagers.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMShareMgr.h"
#include "ui/Application.h"
#include "ui/BindAction.h"
#include "ui/Button.h"
#include "ui/ControlStrip.h"
#include "ui/ImageNames.h"
#include "VCommonUI/VMAutoIdentifier.h"

namespace {

constexpr ui::Size kControlStripIconSize { 24, 24 };

} // namespace

void VPConfMainTouchBar::updateControlStripItem()
{
    auto uiMgr = managers::uiMgr();
    // Before the meeting is ready nothing is added or removed, so the strip stays as it was.
    if (!uiMgr || !uiMgr->isConfReady())
        return;
    auto* app = ui::Application::sharedApplication();
    auto* helper = VPConfHelper::sharedConfHelper();
    // The icon is wanted only while the user is sharing and another application is in front.
    // Switching away during a share installs it, and coming back or ending the share removes it.
    // Repeated calls in one state are fine, since the set-up returns early when installed.
    if (app && !app->isActive() && helper && helper->isSendingSharing())
        setUpControlStripItem();
    else
        removeControlStripItem();
}

void VPConfMainTouchBar::setUpControlStripItem()
{
    if (m_controlStripItemInstalled)
        return;
    auto* strip = ui::ControlStrip::shared();
    if (strip)
        strip->setModalShowsCloseBoxWhenFrontMost(true);
    // The item is kept after removal and reused, so its generated identifier stays the same from
    // one share to the next.
    if (!m_controlStripItem)
        m_controlStripItem = makeControlStripItem();
    if (strip) {
        // The item is added before its presence is switched on, because presence is set by
        // identifier. Removal runs in the reverse order.
        strip->addSystemTrayItem(m_controlStripItem);
        strip->setControlStripPresence(m_controlStripItem->identifier(), true);
    }
    m_controlStripItemInstalled = true;
}

void VPConfMainTouchBar::removeControlStripItem()
{
    auto* strip = ui::ControlStrip::shared();
    if (m_controlStripItemInstalled && strip) {
        // The modal bar hangs on the icon's identifier, so it is dismissed before the icon goes
        // away.
        if (m_showModel) {
            strip->dismissSystemModalFunctionBar(m_modelTouchBar);
            m_showModel = false;
        }
        if (m_controlStripItem) {
            strip->setControlStripPresence(m_controlStripItem->identifier(), false);
            strip->removeSystemTrayItem(m_controlStripItem);
        }
    }
    m_controlStripItemInstalled = false;
}

std::shared_ptr<ui::CustomTouchBarItem> VPConfMainTouchBar::makeControlStripItem()
{
    auto icon = ui::Image::imageNamed(ui::ImageName::ApplicationIcon);
    // Resizing a copy leaves the shared named application icon at its own size for its other
    // users.
    auto copy = icon ? icon->copy() : nullptr;
    if (copy)
        copy->setSize(kControlStripIconSize);
    auto button = ui::Button::buttonWithTitle({});
    button->setImage(copy);
    button->setImagePosition(ui::ImagePosition::ImageOnly);
    ui::bindAction(button, self<VPConfMainTouchBar>(), &VPConfMainTouchBar::presentSystemModalFunctionBar, "presentSystemModalFunctionBar:");
    auto item = ui::CustomTouchBarItem::create(VMAutoIdentifier());
    item->setView(button);
    return item;
}

void VPConfMainTouchBar::presentSystemModalFunctionBar()
{
    auto* strip = ui::ControlStrip::shared();
    if (strip && m_controlStripItem)
        strip->presentSystemModalFunctionBar(modelTouchBar(), m_controlStripItem->identifier());
    // Tells removeControlStripItem() that there is a modal bar to dismiss; the flag is cleared
    // only there.
    m_showModel = true;
}

std::shared_ptr<ui::TouchBar> VPConfMainTouchBar::modelTouchBar()
{
    if (!m_modelTouchBar)
        m_modelTouchBar = controlStripItemPopTouchBar();
    return m_modelTouchBar;
}

std::shared_ptr<ui::TouchBar> VPConfMainTouchBar::controlStripItemPopTouchBar()
{
    auto bar = ui::TouchBar::create();
    // With this object as delegate, the modal bar's items come from the same
    // makeItemForIdentifier() and trigger the same actions. The list copied below is a snapshot
    // that reload() keeps current afterwards.
    bar->setDelegate(self<VPConfMainTouchBar>());
    bar->setCustomizationIdentifier(VMAutoIdentifier());
    bar->setDefaultItemIdentifiers(defaultItemIdentifiers());
    return bar;
}
