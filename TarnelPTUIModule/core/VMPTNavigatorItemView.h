#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Image.h"

class VMPTNavigatorSelectionView;

// One page button of the main window's navigator: it draws its own image,
// caption and unread badge, and belongs to a selection view that keeps one
// button selected.
class VMPTNavigatorItemView : public ui::Button {
public:
    static constexpr double kWidth = 80;
    static constexpr double kHeight = 64;
    // Item types (there is no type 5).
    static constexpr int32_t kHome = 1;
    static constexpr int32_t kMeetings = 2;
    static constexpr int32_t kIM = 3;
    static constexpr int32_t kContacts = 4;
    static constexpr int32_t kChats = 6;
    static constexpr int32_t kPhone = 7;

    static std::shared_ptr<VMPTNavigatorItemView> initWithSelectionView(const std::shared_ptr<VMPTNavigatorSelectionView>& view,
                                                                        int32_t type);

    void makeItemSelected();
    bool isItemSelected() const { return m_isSelected; }
    // Redraws only when the flag changes.
    void setItemSelected(bool selected);
    bool isItemHidden() const { return m_isItemHidden; }
    void setItemHidden(bool hidden) { m_isItemHidden = hidden; }
    int32_t itemType() const { return m_itemType; }
    const std::string& infoText() const { return m_infoText; }
    // The caption is also what a screen reader says of the button.
    void setInfoText(std::string text)
    {
        setAccessibilityDescription(text);
        m_infoText = std::move(text);
    }
    void setNormalImage(ui::ImageRef image) { m_normalImage = std::move(image); }
    void setHighlightedImage(ui::ImageRef image) { m_highlightedImage = std::move(image); }
    int64_t unreadMessageNumber() const { return m_unreadMessageNumber; }
    void setUnreadMessageNumber(int64_t number) { m_unreadMessageNumber = number; }
    // The badge's text: the number below 100, else "99+".
    static std::string badgeText(int64_t number);
    // Lets go of the selection view, images, caption and action.
    void cleanup();

    bool isFlipped() const override { return true; }
    bool acceptsFirstResponder() override { return true; }
    bool acceptsFirstMouse(const ui::Event*) override { return true; }
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    VMPTNavigatorItemView()
        : ui::Button(ui::Rect(0, 0, kWidth, kHeight))
    {
    }

private:
    ui::ImageRef currentImage() const { return m_isSelected ? m_highlightedImage : m_normalImage; }
    void drawBadge(double imageX, double imageWidth);
    void drawCaption();
    ui::ColorRef captionColor() const;

    bool m_isSelected { false };
    bool m_isItemHidden { false };
    ui::ImageRef m_highlightedImage;
    ui::ImageRef m_normalImage;
    std::string m_infoText;
    int32_t m_itemType { 0 };
    std::weak_ptr<VMPTNavigatorSelectionView> m_selectionView;
    int64_t m_unreadMessageNumber { 0 };
};
