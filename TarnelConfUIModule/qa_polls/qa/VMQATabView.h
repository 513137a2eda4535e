#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/Button.h"
#include "ui/View.h"

class VMQAWindowController;

// One tab of the Q&A window's tab strip: its tag names the list it selects,
// its state is on while selected. It draws itself: a blue pill when
// selected, its title centred in bold.
class VMQATabItem : public ui::Button {
public:
    static std::shared_ptr<VMQATabItem> create(const ui::Rect& frame);
    // A selected tab takes the keyboard, so the arrow keys move between tabs.
    bool acceptsFirstResponder() override { return true; }
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::Button::Button;
};

// The tab strip of the Q&A window: tabs of equal width (a third of the strip
// less 16 points on each side) centred on a grey pill, chosen by click or by
// the left and right arrow keys (wrapping round). A choice goes to the window
// controller. The tags mean nothing here, but 233 is what the strip reports
// while no tab is selected.
class VMQATabView : public ui::View {
public:
    static constexpr long kNoSelectionTag = 233;

    static std::shared_ptr<VMQATabView> create(const ui::Rect& frame = {});

    // Adds a tab unless one has the tag; lays the tabs out either way.
    void addTabItemWithTag(const std::string& title, long tag);
    void removeTabItemWithTag(long tag);
    // Selects the tab of the tag (none when no tab has it) and gives it the focus.
    void selectTabItemWithTag(long tag);
    long getSelectedTabItemTag() const;
    // An empty title is ignored.
    void setTitleForItem(const std::string& title, long tag);
    void setAccessbilityTitleForItem(const std::string& title, long tag);
    void onTabItemClicked(VMQATabItem& item);

    void keyDown(const ui::Event& event) override;
    void setFrame(const ui::Rect& frame) override;
    void drawRect(const ui::Rect& dirtyRect) override;
    void relayout();

    std::shared_ptr<VMQAWindowController> windowController() const { return m_windowController.lock(); }
    void setWindowController(const std::shared_ptr<VMQAWindowController>& controller) { m_windowController = controller; }
    void cleanUp();

protected:
    using ui::View::View;

private:
    std::shared_ptr<VMQATabItem> itemWithTag(long tag) const;
    double tabWidth() const { return (bounds().size.width - 32) / 3; }
    void choose(long tag);

    std::weak_ptr<VMQAWindowController> m_windowController;
};
