#pragma once

#include <memory>
#include <vector>

#include "meetingwindow/VMMenuItem.h"
#include "ui/Screen.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

class VMMenu;
class VMMenuWindow;
using VMMenuRef = std::shared_ptr<VMMenu>;

// The owner of a popup menu, asked to close it when the user presses Escape.
class VMMenuDelegate {
public:
    virtual ~VMMenuDelegate() = default;
    virtual void requestCloseMenu(VMMenu& menu) = 0;
};

// The module's popup menu: a dark panel that stacks its items from the top,
// opens at a point or under an anchor rectangle without leaving its screen,
// and lets the arrow keys move between its items. It never closes itself:
// its owner closes it (closeAllMenu) when an item acts, when Escape makes the
// menu ask its delegate, or when a click lands outside it (isShowing,
// isMouseOnMenu). The items are the subviews of the window's content view.
class VMMenu : public ui::WindowController, public ui::WindowDelegate {
public:
    static constexpr double kVerticalInset = 4;

    static VMMenuRef create();
    ~VMMenu() override;

    // Whether the last opening at a point put the menu above the point.
    bool isArrowUp() const { return m_isArrowUp; }
    void setIsArrowUp(bool up) { m_isArrowUp = up; }
    std::shared_ptr<VMMenuDelegate> menuDelegate() const { return m_menuDelegate.lock(); }
    // Not retained.
    void setMenuDelegate(const std::shared_ptr<VMMenuDelegate>& delegate) { m_menuDelegate = delegate; }

    void addItem(const VMMenuItemRef& item);
    std::vector<ui::ViewRef> itemArray() const;

    void popUpMenuAtLocation(ui::Point location);
    void popUpMenuWithFrame(const ui::Rect& frame, const ui::ScreenRef& screen);
    void prepareShowAtPosition(ui::Point location);
    void prepareShowWithFrame(const ui::Rect& frame, ui::ScreenRef screen);
    void relayout();
    double getWindowHeight() const;
    double getWindowWidth() const;
    bool hasImage() const;
    static ui::ScreenRef getScreenAtPoint(ui::Point point);

    bool isShowing() const;
    bool isMouseOnMenu() const;
    // Cleans every item up and removes it, forgets the delegate and closes
    // the window; the menu is empty afterwards.
    void closeAllMenu();
    void escapeKeyClicked();

    // The arrow keys move the keyboard between the items that can take it.
    void makeNextResponderWithEvent(const ui::Event& event);
    VMMenuItemRef getNextAvailableResponderFromIndex(size_t index) const;
    VMMenuItemRef getPreviousAvailableResponderFromIndex(size_t index) const;

    void windowDidLoad() override;
    // Losing the keyboard does not close the menu.
    void windowDidResignKey(ui::Window&) override { }

protected:
    VMMenu() = default;
    void init();

private:
    ui::ViewRef contentView() const;
    std::vector<VMMenuItemRef> items() const;
    // Stacks the items from the top of the content view, then lays each out.
    void stackItems(bool layOutItems);
    void applyLook(const std::shared_ptr<VMMenuWindow>& window);
    void showMenuWindow();

    bool m_isArrowUp { true };
    std::weak_ptr<VMMenuDelegate> m_menuDelegate;
};
