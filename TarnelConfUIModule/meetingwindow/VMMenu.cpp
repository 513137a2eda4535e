/*
 * Runs a pop-up menu as a window of its own, with the content view's subviews as the only list of
 * items. Adding an item grows the window's height, and the width is settled when the menu is
 * prepared for showing. Preparing measures the items, fits the frame to a screen and stacks the
 * items from the top, so it has to come before showMenuWindow. Arrow keys move the focus through
 * the same subview list, and closeAllMenu empties it before closing.
 */
#include "meetingwindow/VMMenu.h"

#include <algorithm>

#include "meetingwindow/menus/VMMenuBgView.h"
#include "meetingwindow/menus/VMMenuWindow.h"
#include "ui/Event.h"
#include "VCommonUI/VMUtil.h"

VMMenuRef VMMenu::create()
{
    VMMenuRef menu(new VMMenu());
    menu->init();
    return menu;
}

void VMMenu::init()
{
    m_isArrowUp = true;
    auto panel = VMMenuWindow::create();
    setWindow(panel);
    panel->setWindowController(self<VMMenu>());
    panel->setDelegate(std::static_pointer_cast<ui::WindowDelegate>(self<VMMenu>()));
    applyLook(panel);
}

VMMenu::~VMMenu() { m_menuDelegate.reset(); }

void VMMenu::windowDidLoad()
{
    if (auto panel = std::dynamic_pointer_cast<VMMenuWindow>(window()))
        applyLook(panel);
}

// Installs a new content view, so it has to run before items are added: they are subviews of the
// content view and would be left behind on the old one.
void VMMenu::applyLook(const std::shared_ptr<VMMenuWindow>& panel)
{
    panel->setLevel(VMUtil::getPopUpMenuLevel());
    panel->setOpaque(false);
    panel->setBackgroundColor(ui::Color::clearColor());
    ui::Size size = panel->contentRectForFrameRect(panel->frame()).size;
    auto background = VMMenuBgView::create({ 0, 0, size.width, size.height });
    // The background must follow the window's size, because stackItems takes its width and top
    // edge from the content view's bounds after a setFrame.
    background->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    panel->setContentView(background);
}

ui::ViewRef VMMenu::contentView() const
{
    auto w = const_cast<VMMenu*>(this)->window();
    return w ? w->contentView() : nullptr;
}

// Returns the list by value, so callers can remove views while they hold it.
std::vector<ui::ViewRef> VMMenu::itemArray() const
{
    auto content = contentView();
    return content ? content->subviews() : std::vector<ui::ViewRef> {};
}

// Subviews of another type are left out here, though they still take up height in getWindowHeight
// and a place in stackItems.
std::vector<VMMenuItemRef> VMMenu::items() const
{
    std::vector<VMMenuItemRef> found;
    for (const auto& view : itemArray())
        if (auto item = std::dynamic_pointer_cast<VMMenuItem>(view))
            found.push_back(item);
    return found;
}

void VMMenu::addItem(const VMMenuItemRef& item)
{
    auto content = contentView();
    if (!item || !content)
        return;
    content->addSubview(item);
    relayout();
}

// Three views of height 20 give 60 plus the inset at top and bottom. An empty menu is two insets
// high.
double VMMenu::getWindowHeight() const
{
    double height = 2 * kVerticalInset;
    for (const auto& view : itemArray())
        height += view->frame().size.height;
    return height;
}

double VMMenu::getWindowWidth() const
{
    double width = 0;
    // One item with an image changes how all are measured, since they are given the same flag. A
    // menu without items has width 0.
    bool image = hasImage();
    for (const auto& item : items())
        width = std::max(width, static_cast<double>(item->calculateWidth(image)));
    return width;
}

bool VMMenu::hasImage() const
{
    for (const auto& item : items())
        if (item->image())
            return true;
    return false;
}

void VMMenu::stackItems(bool layOutItems)
{
    auto content = contentView();
    if (!content)
        return;
    double width = content->bounds().size.width;
    // The y axis points up, so the first item takes the highest place. With bounds 100 high and an
    // inset of 5, items of height 20 land at y 75, then 55.
    double top = content->bounds().size.height - kVerticalInset;
    for (const auto& view : itemArray()) {
        double height = view->frame().size.height;
        top -= height;
        view->setFrame({ 0, top, width, height });
    }
    if (!layOutItems)
        return;
    bool image = hasImage();
    for (const auto& item : items())
        item->relayout(image);
}

// Changes the height alone and keeps origin and width. The items' own layout is left for the
// prepare step, which knows the final width.
void VMMenu::relayout()
{
    auto w = window();
    if (!w)
        return;
    ui::Rect frame = w->frame();
    frame.size.height = getWindowHeight();
    w->setFrame(frame, false);
    stackItems(false);
}

ui::ScreenRef VMMenu::getScreenAtPoint(ui::Point point)
{
    for (const auto& screen : ui::Screen::screens())
        if (ui::rectContainsPoint(screen->frame(), point))
            return screen;
    return ui::Screen::mainScreen();
}

void VMMenu::prepareShowAtPosition(ui::Point p)
{
    double height = getWindowHeight(), width = getWindowWidth();
    auto screen = getScreenAtPoint(p);
    // getScreenAtPoint already falls back to the main screen, so this runs when that was null as
    // well.
    if (!screen) {
        auto all = ui::Screen::screens();
        screen = all.empty() ? ui::Screen::mainScreen() : all.front();
    }
    double x = p.x, y = p.y - height;
    if (screen) {
        const ui::Rect& s = screen->frame();
        // The menu hangs below the point unless that would cross the screen's lower edge. With the
        // edge at 0 and a height of 200, a point at y 300 gives y 100; at y 150 the menu would
        // reach -50, so it starts at 150 and opens upwards.
        m_isArrowUp = p.y - height < s.origin.y;
        y = m_isArrowUp ? p.y : p.y - height;
        // On a screen from 0 to 1000, a menu 200 wide at x 900 moves back to 800.
        if (p.x + width > s.origin.x + s.size.width)
            x = s.origin.x + s.size.width - width;
        else if (p.x < s.origin.x)
            x = s.origin.x;
    }
    if (auto w = window())
        w->setFrame({ x, y, width, height }, false);
    // Must follow setFrame, since stacking reads the new bounds.
    stackItems(true);
}

// Hangs the menu from the rectangle's lower edge. With that edge at y 100, a height of 150 gives
// -50, which is raised to 0 on a screen starting at 0. m_isArrowUp is not touched on this path.
void VMMenu::prepareShowWithFrame(const ui::Rect& r, ui::ScreenRef screen)
{
    double height = getWindowHeight(), width = getWindowWidth();
    double x = r.origin.x, y = r.origin.y - height;
    if (!screen) {
        auto all = ui::Screen::screens();
        screen = all.empty() ? ui::Screen::mainScreen() : all.front();
    }
    if (screen) {
        const ui::Rect& s = screen->frame();
        if (s.origin.x > x)
            x = s.origin.x;
        else if (x + width > s.origin.x + s.size.width)
            x = s.origin.x + s.size.width - width;
        if (y < s.origin.y)
            y = s.origin.y; // pushed up, never flipped
    }
    if (auto w = window())
        w->setFrame({ x, y, width, height }, false);
    stackItems(true);
}

void VMMenu::showMenuWindow() { showWindow(); }

void VMMenu::popUpMenuAtLocation(ui::Point location)
{
    prepareShowAtPosition(location);
    showMenuWindow();
}

void VMMenu::popUpMenuWithFrame(const ui::Rect& frame, const ui::ScreenRef& screen)
{
    prepareShowWithFrame(frame, screen);
    showMenuWindow();
}

bool VMMenu::isShowing() const
{
    auto w = const_cast<VMMenu*>(this)->window();
    return w && w->isVisible();
}

bool VMMenu::isMouseOnMenu() const
{
    auto w = const_cast<VMMenu*>(this)->window();
    return w && ui::rectContainsPoint(w->frame(), ui::Event::mouseLocation());
}

void VMMenu::closeAllMenu()
{
    // Holds a reference for the whole call, as cleaning up items or dropping the delegate could
    // release the last outside owner.
    auto keep = self<VMMenu>();
    // The list is read again after each removal, so views that disappear during cleanUp are not
    // visited through a stale copy.
    for (auto all = itemArray(); !all.empty(); all = itemArray()) {
        if (auto item = std::dynamic_pointer_cast<VMMenuItem>(all.front()))
            item->cleanUp();
        all.front()->removeFromSuperview();
    }
    m_menuDelegate.reset();
    close();
}

// The menu doesn't close itself. It asks its delegate, and without one the key has no effect.
void VMMenu::escapeKeyClicked()
{
    if (auto owner = menuDelegate())
        owner->requestCloseMenu(*this);
}

// The index counts all subviews, not just menu items. The search starts after it and doesn't wrap,
// so the last item has no successor.
VMMenuItemRef VMMenu::getNextAvailableResponderFromIndex(size_t index) const
{
    auto all = itemArray();
    for (size_t i = index + 1; i < all.size(); ++i)
        if (auto item = std::dynamic_pointer_cast<VMMenuItem>(all[i]); item && item->canBecomeKeyView())
            return item;
    return nullptr;
}

VMMenuItemRef VMMenu::getPreviousAvailableResponderFromIndex(size_t index) const
{
    auto all = itemArray();
    // The test comes before the decrement, so index 2 tries 1 and then 0, and index 0 tries
    // nothing. The min keeps an index past the end within the list.
    for (size_t i = std::min(index, all.size()); i-- > 0;)
        if (auto item = std::dynamic_pointer_cast<VMMenuItem>(all[i]); item && item->canBecomeKeyView())
            return item;
    return nullptr;
}

void VMMenu::makeNextResponderWithEvent(const ui::Event& event)
{
    auto w = window();
    if (!w)
        return;
    auto all = itemArray();
    auto first = w->firstResponder();
    auto at = std::find_if(all.begin(), all.end(), [&](const ui::ViewRef& v) { return v == first; });
    // Focus moves only from a direct subview of the content view; with the focus elsewhere the key
    // is ignored.
    if (at == all.end())
        return;
    size_t index = static_cast<size_t>(at - all.begin());
    VMMenuItemRef next;
    if (event.keyCode() == ui::KeyCode::DownArrow)
        next = getNextAvailableResponderFromIndex(index);
    else if (event.keyCode() == ui::KeyCode::UpArrow)
        next = getPreviousAvailableResponderFromIndex(index);
    // At either end, or for another key, next is null and the focus stays where it is.
    if (next)
        w->makeFirstResponder(next);
}
