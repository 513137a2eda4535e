#pragma once

#include <memory>
#include <string>

#include "VCommonUI/VMTrackingView.h"
#include "ui/Color.h"
#include "ui/ImageView.h"
#include "ui/Popover.h"
#include "ui/TextField.h"

class VPShareSelectCollectionView;
class VPShareSelectCollectionViewItem;
class VPShareSelectWindowModel;

// The view of one share-select item: it draws the selection and hover
// frame and the help icon, opens the help popover, and reads to assistive
// technology as a button. Only a valid view (a real share source, not the
// blank filler) reacts to the pointer and draws a frame.
class VPShareSelectView : public VMTrackingView {
public:
    static constexpr double kFrameWidth = 230;
    static constexpr double kFrameHeight = 150;
    static constexpr double kHelpSize = 16;
    // The help icon's distance from the right edge, and the slack around it a click may miss by.
    static constexpr double kHelpRightInset = 26;
    static constexpr double kHelpBottom = 8;
    static constexpr double kHelpClickSlack = 8;

    static std::shared_ptr<VPShareSelectView> create(const ui::Rect& frame);

    // "<title>, share application window" for a window, "<title>, share
    // entire screen" for a screen, "<title>, <help>" for another source with
    // help, else the title.
    static std::string combineAXTitle(const std::string& title, int32_t sharingType, const std::string& toolTip);
    // The help popover shown now by any item; null when none shows.
    static ui::PopoverRef sharedHelpPopover();

    bool selected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    std::shared_ptr<VPShareSelectCollectionView> collectionView() const { return m_collectionView.lock(); }
    void setCollectionView(const std::shared_ptr<VPShareSelectCollectionView>& grid) { m_collectionView = grid; }
    std::shared_ptr<VPShareSelectCollectionViewItem> collectionViewItem() const { return m_collectionViewItem.lock(); }
    void setCollectionViewItem(const std::shared_ptr<VPShareSelectCollectionViewItem>& item) { m_collectionViewItem = item; }
    ui::ImageViewRef imageView() const { return m_imageView.lock(); }
    void setImageView(const ui::ImageViewRef& view) { m_imageView = view; }
    ui::TextFieldRef nameField() const { return m_nameField.lock(); }
    void setNameField(const ui::TextFieldRef& field) { m_nameField = field; }
    ui::ColorRef normalTitleColor() const { return m_normalTitleColor; }
    void setNormalTitleColor(ui::ColorRef color) { m_normalTitleColor = std::move(color); }
    ui::ColorRef selectedTitleColor() const { return m_selectedTitleColor; }
    void setSelectedTitleColor(ui::ColorRef color) { m_selectedTitleColor = std::move(color); }
    bool isValid() const { return m_isValid; }
    void setIsValid(bool valid) { m_isValid = valid; }
    int32_t sharingType() const { return m_sharingType; }
    void setSharingType(int32_t type) { m_sharingType = type; }

    bool acceptsFirstMouse(const ui::Event* /*event*/) override { return true; }
    // The thumbnail and the name only show: clicks on them are the item's.
    ui::ViewRef hitTest(ui::Point pointInSuperview) override;
    void mouseEntered(const ui::Event& event) override;
    void setHovered(bool hovered) override;
    void mouseDown(const ui::Event& event) override;
    void drawRect(const ui::Rect& dirtyRect) override;
    ui::Rect rectForHelp() const;
    void showHelpTip();

    // Accessibility: a button read as its name with what choosing it shares.
    std::string accessibilityRole() const;
    std::string accessibilityDescription() const;
    bool accessibilityPerformPress();
    void cleanUp();

protected:
    explicit VPShareSelectView(const ui::Rect& frame) : VMTrackingView(frame) { }

private:
    std::shared_ptr<VPShareSelectWindowModel> model() const;
    std::shared_ptr<VPShareSelectCollectionView> gridOfSelectWindow() const;
    ui::ColorRef titleColor() const;

    bool m_selected { false };
    std::weak_ptr<VPShareSelectCollectionView> m_collectionView;
    std::weak_ptr<VPShareSelectCollectionViewItem> m_collectionViewItem;
    std::weak_ptr<ui::ImageView> m_imageView;
    std::weak_ptr<ui::TextField> m_nameField;
    ui::ColorRef m_normalTitleColor;
    ui::ColorRef m_selectedTitleColor;
    bool m_isValid { false };
    int32_t m_sharingType { 0 };
};
