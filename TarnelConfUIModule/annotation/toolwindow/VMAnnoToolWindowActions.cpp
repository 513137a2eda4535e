// The annotation tool window's buttons, its Clear menu, and dragging the
// palette by any point of it.
#include <cmath>
#include <utility>

#include "annotation/VMAnnoToolWindow.h"
#include "annotation/VMAnnotationMgr.h"
#include "annotation/panels/VMAnnoSpotlightPanel.h"
#include "annotation/panels/VMAnnoShapePanel.h"
#include "annotation/panels/VMColorPanel.h"
#include "annotation/toolwindow/VMAnnoToolButton.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMMenuItem.h"
#include "ui/BindAction.h"
#include "ui/Event.h"
#include "ui/Screen.h"
#include "VCommonUI/VPBundleHelper.h"

namespace {

constexpr int32_t kToolWindowPickerTool = 9;
constexpr int32_t kToolWindowArrowTool = 4;
constexpr int32_t kToolWindowEraserTool = 7;
// The lowest getCompserVersion() at which a host or co-host viewer gets the Clear menu: 421 does,
// 420 does not.
constexpr int64_t kToolWindowViewerClearMenuVersion = 421;
constexpr double kToolWindowPanelGap = 5;
// How far, in points and along each axis, the pointer may end up from where it was pressed and
// still count as a click.
constexpr double kToolWindowClickSlop = 10;
constexpr const char* kToolWindowLogCategory = "Share Menu in Meeting";

VPConfHelper* toolWindowConfHelper() { return VPConfHelper::sharedConfHelper(); }

// Without the conference helper the action is simply not logged.
void toolWindowLog(const char* action)
{
    if (auto* helper = toolWindowConfHelper())
        helper->logClientAction(std::string(kToolWindowLogCategory), std::string(action), std::string());
}

// The union of every screen's frame.
ui::Rect toolWindowScreensUnion()
{
    ui::Rect all;
    for (const auto& screen : ui::Screen::screens())
        all = ui::rectUnion(all, screen->frame());
    return all;
}

// Right and top edges first, so the left and bottom edges win for a window
// larger than the screens.
ui::Point toolWindowClamped(ui::Point origin, const ui::Size& size)
{
    const ui::Rect all = toolWindowScreensUnion();
    if (origin.x + size.width > all.origin.x + all.size.width)
        origin.x = all.origin.x + all.size.width - size.width;
    if (origin.x < all.origin.x)
        origin.x = all.origin.x;
    if (origin.y + size.height > all.origin.y + all.size.height)
        origin.y = all.origin.y + all.size.height - size.height;
    if (origin.y < all.origin.y)
        origin.y = all.origin.y;
    return origin;
}

} // namespace

// Starts a tool only when it is not the current one, so a second click on the same button does not
// start it over. Does nothing without a manager.
void VMAnnoToolWindow::startToolUnlessCurrent(int32_t toolType)
{
    auto manager = annotationMgr();
    if (manager && manager->getAnnotationType() != toolType)
        manager->startAnnotationWithType(toolType);
}

// Actions that open a panel pass their own button's tag to keep that panel open; actions without a
// panel pass 0.
void VMAnnoToolWindow::closePanelsExcept(int32_t tag)
{
    if (auto manager = annotationMgr())
        manager->closeAllPanelsExcept(tag);
}

void VMAnnoToolWindow::onCloseButtonClicked()
{
    if (auto manager = annotationMgr())
        manager->closeAnnoToolWindow();
}

// On a whiteboard there is no pointer to go back to: the picker stands for it.
void VMAnnoToolWindow::onMouseToolClicked()
{
    toolWindowLog("Exit Annotation");
    auto* helper = toolWindowConfHelper();
    // A missing helper counts as no whiteboard, so annotation is stopped in that case.
    if (!(helper && helper->isSharingWhiteboard())) {
        if (auto manager = annotationMgr())
            manager->stopAnnotation();
    } else {
        startToolUnlessCurrent(kToolWindowPickerTool);
    }
    closePanelsExcept(0);
}

void VMAnnoToolWindow::onPickerToolClicked()
{
    startToolUnlessCurrent(kToolWindowPickerTool);
    closePanelsExcept(0);
}

void VMAnnoToolWindow::onTextToolClicked()
{
    startToolUnlessCurrent(VMAnnotationMgr::kToolText);
    closePanelsExcept(0);
}

// Draw starts no tool by itself; it opens the shape panel. With no panel the method returns early
// and leaves the other panels as they are.
void VMAnnoToolWindow::onShapeButtonClicked()
{
    auto manager = annotationMgr();
    auto panel = manager ? manager->shapePanel() : nullptr;
    if (!panel)
        return;
    showPanelUnderButton(panel, kDrawTag);
    closePanelsExcept(static_cast<int32_t>(kDrawTag));
}

void VMAnnoToolWindow::onSpotlighterToolClicked()
{
    toolWindowLog("Selected Spotlight");
    // The sender picks from the spotlight panel; a viewer has no choice to make and gets the arrow
    // tool, type 4, at once. This matches the title and images that resetToolLooks gives the
    // button.
    if (isUserSending()) {
        auto manager = annotationMgr();
        auto panel = manager ? manager->spotlightPanel() : nullptr;
        if (!panel)
            return;
        showPanelUnderButton(panel, kSpotlightTag);
    } else {
        startToolUnlessCurrent(kToolWindowArrowTool);
    }
    closePanelsExcept(static_cast<int32_t>(kSpotlightTag));
}

void VMAnnoToolWindow::onEraserToolClicked()
{
    startToolUnlessCurrent(kToolWindowEraserTool);
    closePanelsExcept(0);
}

void VMAnnoToolWindow::onColorToolClicked()
{
    auto manager = annotationMgr();
    auto panel = manager ? manager->colorPanel() : nullptr;
    if (!panel)
        return;
    showPanelUnderButton(panel, kFormatTag);
    // Brings the colour panel in line with the current line width each time it is opened.
    panel->updateUIWithLineWidth();
    closePanelsExcept(static_cast<int32_t>(kFormatTag));
}

void VMAnnoToolWindow::onUndoButtonClicked()
{
    if (auto manager = annotationMgr())
        manager->undoAnnotation();
    closePanelsExcept(0);
}

void VMAnnoToolWindow::onRedoButtonClicked()
{
    if (auto manager = annotationMgr())
        manager->redoAnnotation();
    closePanelsExcept(0);
}

void VMAnnoToolWindow::onSaveButtonClicked()
{
    if (auto manager = annotationMgr())
        manager->saveAnnotation();
    closePanelsExcept(0);
}

// Centred on the button, its top 5 points below the button's bottom edge.
void VMAnnoToolWindow::showPanelUnderButton(const std::shared_ptr<ui::Window>& panel, long tag)
{
    const ui::Rect button = buttonFrameOfTag(tag);
    ui::Rect placed = panel->frame();
    placed.origin.x = static_cast<float>(button.origin.x - (placed.size.width - button.size.width) / 2);
    placed.origin.y = static_cast<float>(button.origin.y - placed.size.height - kToolWindowPanelGap);
    panel->setFrame(placed, true);
    panel->makeKeyAndOrderFront();
}

// The presenter chooses whose drawings go; a host or co-host viewer of a
// recent enough component chooses between all and their own; anyone else
// clears their own at once.
void VMAnnoToolWindow::onClearButtonClicked()
{
    if (isUserSending()) {
        popUpClearMenu(false);
    } else {
        auto manager = annotationMgr();
        auto* users = VMUserHelper::sharedHelper();
        // All conditions are needed for the menu. A host whose component is at version 420 gets no
        // choice and clears only their own drawings.
        const bool chooses = users && users->amIHostCoHost() && manager && manager->getCompserVersion() >= kToolWindowViewerClearMenuVersion;
        if (chooses)
            popUpClearMenu(true);
        else if (manager)
            manager->clearMyAnnotations();
    }
    closePanelsExcept(static_cast<int32_t>(kClearTag));
}

// Any menu still open is closed first, so m_clearMenu refers to the one on screen. The anchor is
// the Clear button's frame moved down by 5 points, the same gap the panels use.
void VMAnnoToolWindow::popUpClearMenu(bool withoutViewers)
{
    closeClearMenu();
    m_clearMenu = getClearMenu(withoutViewers);
    if (!m_clearMenu)
        return;
    ui::Rect anchor = clearButtonFrame();
    anchor.origin.y -= kToolWindowPanelGap;
    m_clearMenu->popUpMenuWithFrame(anchor, screen());
}

// Builds a new menu for each use, with the window as target of its items and as its delegate. The
// items are told apart by tag in onMenuAction.
std::shared_ptr<VMMenu> VMAnnoToolWindow::getClearMenu(bool withoutViewers)
{
    auto menu = VMMenu::create();
    if (!menu)
        return nullptr;
    if (auto menuWindow = menu->window()) {
        menuWindow->setStyleMask(ui::WindowStyle::NonactivatingPanel);
        // Adds to the behaviour the menu window already has, so that the menu can also appear over
        // a full-screen space.
        menuWindow->setCollectionBehavior(menuWindow->collectionBehavior() | ui::WindowCollectionBehavior::FullScreenAuxiliary);
    }
    const struct {
        long tag;
        const char* key;
    } entries[] = { { kClearAllItemTag, "LN_Clear_All_Drawings_34988" },
                    { kClearMineItemTag, "LN_Clear_My_Drawings_34988" },
                    { kClearOthersItemTag, "LN_Clear_Viewers_Drawing_34988" } };
    for (const auto& entry : entries) {
        // A user who is not presenting gets two items, all drawings or their own; the item for the
        // viewers' drawings is left out.
        if (withoutViewers && entry.tag == kClearOthersItemTag)
            continue;
        auto item = VMMenuItem::initWithTitle(VPBundleHelper::localizedString(entry.key), nullptr, nullptr);
        item->setTag(entry.tag);
        ui::bindAction(item, self<VMAnnoToolWindow>(), &VMAnnoToolWindow::onMenuAction, "onMenuAction:");
        menu->addItem(item);
    }
    menu->setMenuDelegate(self<VMAnnoToolWindow>());
    return menu;
}

void VMAnnoToolWindow::onMenuAction(VMMenuItem& item)
{
    auto manager = annotationMgr();
    if (!manager)
        return;
    switch (item.tag()) {
    case kClearOthersItemTag: manager->clearOtherAnnotations(); break;
    case kClearMineItemTag: manager->clearMyAnnotations(); break;
    case kClearAllItemTag: manager->clearAllAnnotations(); break;
    default: break;
    }
    closeClearMenu();
}

// The member is emptied before the menu is closed. If closing makes the menu call
// requestCloseMenu, that call finds no current menu and does not close it again. Calling this
// without a menu does nothing.
void VMAnnoToolWindow::closeClearMenu()
{
    auto menu = std::exchange(m_clearMenu, nullptr);
    if (!menu)
        return;
    menu->closeAllMenu();
    menu->setMenuDelegate(nullptr);
}

void VMAnnoToolWindow::requestCloseMenu(VMMenu& menu)
{
    // Compares identity, so a late request from an earlier menu cannot close the one now showing.
    if (m_clearMenu.get() == &menu)
        closeClearMenu();
}

// An event's position is relative to the window, which itself moves during a drag; only screen
// coordinates can be compared from one event to the next.
ui::Point VMAnnoToolWindow::screenLocation(const ui::Event& event) const
{
    return convertPointToScreen(event.locationInWindow());
}

void VMAnnoToolWindow::mouseDown(const ui::Event& event)
{
    // Two points are kept: m_startPoint moves along with every drag step, while m_downPoint stays
    // where the press began so mouseUp can measure the whole distance.
    m_startPoint = screenLocation(event);
    m_downPoint = m_startPoint;
}

// Whole points only; the dropped fraction is not carried to the next step.
void VMAnnoToolWindow::mouseDragged(const ui::Event& event)
{
    const ui::Point location = screenLocation(event);
    const ui::Rect current = frame();
    // Truncation goes towards zero: a step of 3.7 moves the window by 3, one of -2.6 by -2, and
    // one of 0.7 not at all.
    const double dx = std::trunc(location.x - m_startPoint.x);
    const double dy = std::trunc(location.y - m_startPoint.y);
    // Follows the pointer even while the window is held at a screen edge, so the window moves as
    // soon as the pointer turns back.
    m_startPoint = location;
    setFrameOrigin(toolWindowClamped(ui::Point(current.origin.x + dx, current.origin.y + dy), current.size));
}

void VMAnnoToolWindow::mouseUp(const ui::Event& event)
{
    const ui::Point location = screenLocation(event);
    // Only the two end points count, not the path between them. An offset of 8 and -10 is a click,
    // 11 and 0 is not; a drag that returns to its start is a click as well.
    m_triggerClick = std::fabs(location.x - m_downPoint.x) <= kToolWindowClickSlop
        && std::fabs(location.y - m_downPoint.y) <= kToolWindowClickSlop;
}
