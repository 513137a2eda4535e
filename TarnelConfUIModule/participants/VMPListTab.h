#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VMButton.h"
#include "ui/Control.h"

// One tab of the participants panel's tab bar: a button that also shows a
// selected image while selected.
class VMPListTabItem : public VMButton {
public:
    static std::shared_ptr<VMPListTabItem> create(const ui::Rect& frame = {});

    ui::ImageRef selectedImage() const { return m_selectedImage; }
    void setSelectedImage(ui::ImageRef image) { m_selectedImage = std::move(image); }

    // Disabled, selected, pressed, hovered, else the normal image; a state
    // whose image is missing falls through to the next.
    ui::ImageRef getDisplayImage() const override;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMPListTabItem(const ui::Rect& frame) : VMButton(frame) { }

private:
    void drawImageLeft();

    ui::ImageRef m_selectedImage;
};

// The strip of the two tabs above a webinar's participant list, Panelists
// (76) and Attendees (77). Exactly one tab is selected; a click on the other
// one selects it and tells the participants panel.
class VMPListTab : public ui::Control {
public:
    static constexpr long kPanelistsTab = 76;
    static constexpr long kAttendeesTab = 77;

    static std::shared_ptr<VMPListTab> create(const ui::Rect& frame);

    void selectTab(long tag);
    // -1 when none is selected.
    long getSelectedItemTag() const;
    // An empty title is ignored.
    void setTitle(const std::string& title, long tag);
    // With either image the tab shows it left of its title; with neither,
    // only the title. A tag no tab has is ignored.
    void setNormalImage(ui::ImageRef image, ui::ImageRef selectedImage, long tag);
    void onTabItemClicked(VMPListTabItem& item);
    void cleanUp();

    const std::vector<std::shared_ptr<VMPListTabItem>>& items() const { return m_items; }
    std::shared_ptr<VMPListTabItem> itemWithTag(long tag) const;

    // Each tab centred in its half.
    void setFrame(const ui::Rect& frame) override;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMPListTab(const ui::Rect& frame) : ui::Control(frame) { }

private:
    void initSubviews();

    std::vector<std::shared_ptr<VMPListTabItem>> m_items;
};
