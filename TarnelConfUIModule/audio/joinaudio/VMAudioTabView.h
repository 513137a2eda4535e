#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/Image.h"
#include "ui/View.h"

class VMAudioInfoWindowController;
class VMAudioTabItem;

// The tab strip across the join-audio window: Dial In, Computer Audio and
// Call Me side by side (in that order on screen, whatever order they were
// added in), the selected one drawn blue. The user switches tabs by mouse
// or by the arrow keys; the owner is told once for each tab the user
// chooses, never for a click on the selected tab or for its own selections.
class VMAudioTabView : public ui::View {
public:
    // Added as the strip wakes up, with their tags.
    static std::shared_ptr<VMAudioTabView> create(const ui::Rect& frame);

    void setAudioWindowController(const std::shared_ptr<VMAudioInfoWindowController>& controller);
    std::shared_ptr<VMAudioInfoWindowController> audioWindowController() const { return m_audioWindowController.lock(); }

    void initSubviews();
    // A tag that is there already only gets the title.
    void addItemWithTitle(const std::string& title, long tag, const ui::ImageRef& normalImage,
                          const ui::ImageRef& alternateImage);
    void removeTabWithTag(long tag);
    std::shared_ptr<VMAudioTabItem> getTabItemWithTag(long tag) const;
    // Nothing for an empty title or a missing tab.
    void setItemTitle(const std::string& title, long tag);
    void relayout();
    float getAllTabsWidth() const;
    void selectTabItemWithTag(long tag);
    long getSelectedTabTag() const { return m_selectedTag; }
    void onTabItemClicked(ui::Control& sender);
    void keyDown(const ui::Event& event) override;
    void drawRect(const ui::Rect& dirtyRect) override;
    void cleanUp();

protected:
    explicit VMAudioTabView(const ui::Rect& frame);

private:
    std::weak_ptr<VMAudioInfoWindowController> m_audioWindowController;
    long m_selectedTag { 0 };
};
