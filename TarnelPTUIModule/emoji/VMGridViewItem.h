#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/CollectionView.h"
#include "ui/ImageView.h"
#include "ui/ProgressIndicator.h"
#include "ui/Responder.h"
#include "ui/View.h"

class VMEmojiItemData;
class VMGridViewItemProperty;

// An image view that takes the click that activates its window, so that a
// click on a cell of an inactive picker acts at once.
class VMAcceptFirstMouseImageView : public ui::ImageView {
public:
    static std::shared_ptr<VMAcceptFirstMouseImageView> create(const ui::Rect& frame);
    bool acceptsFirstMouse(const ui::Event*) override { return true; }
    // A picture that cannot be edited does not track the mouse: its clicks
    // go on to the cell and the grid, which pick the emoji.
    void mouseDown(const ui::Event& event) override { ui::Responder::mouseDown(event); }
    void mouseUp(const ui::Event& event) override { ui::Responder::mouseUp(event); }

protected:
    explicit VMAcceptFirstMouseImageView(const ui::Rect& frame) : ui::ImageView(frame) { }
};

// The view of one cell of the picker's grids: the record's picture inset by
// its content insets, a spinner on a grey backdrop while a GIF has no picture
// yet, and the hovered and selected looks that the grid sets.
class VMGridViewItem : public ui::View {
public:
    static constexpr double kSpinnerSize = 16;
    static constexpr double kSpinnerBackdropInset = 4;

    static std::shared_ptr<VMGridViewItem> create(const ui::Rect& frame = {});
    ~VMGridViewItem() override;

    bool isFlipped() const override { return true; }
    void setFrame(const ui::Rect& frame) override;
    void drawRect(const ui::Rect& dirtyRect) override;

    const std::shared_ptr<VMEmojiItemData>& itemData() const { return m_itemData; }
    // Shows the record's picture and tooltip.
    void setItemData(std::shared_ptr<VMEmojiItemData> data);
    // Nil starts a GIF record's spinner; for any other record it keeps what
    // the image view shows.
    void setItemImage(const ui::ImageRef& image);
    void setTooltip(const std::optional<std::string>& tooltip);
    std::string toolTip() const { return m_imageView ? m_imageView->toolTip() : std::string(); }
    bool isHovered() const { return m_isHovered; }
    void setIsHovered(bool hovered);
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool selected);
    void prepareForReuse();
    void cleanUp();

    const std::shared_ptr<VMAcceptFirstMouseImageView>& imageView() const { return m_imageView; }
    const ui::ProgressIndicatorRef& loadingSpin() const { return m_loadingSpin; }

protected:
    explicit VMGridViewItem(const ui::Rect& frame) : ui::View(frame) { }
    void initProperty();

private:
    bool isGifRecord() const;
    void layOutImageView();
    // The look drawn now: selected, else hovered (the record's or the shared one).
    VMGridViewItemProperty* currentLook() const;

    std::shared_ptr<VMAcceptFirstMouseImageView> m_imageView;
    ui::ProgressIndicatorRef m_loadingSpin;
    std::shared_ptr<VMEmojiItemData> m_itemData;
    bool m_isHovered { false };
    bool m_isSelected { false };
};

// One item of the picker's grids; its view is its cell, which shows the
// represented object when that is a picker record.
class VMCollectionViewItem : public ui::CollectionViewItem {
public:
    static inline const ui::Rect kDefaultBounds { 0, 0, 50, 46 };

    static std::shared_ptr<VMCollectionViewItem> create();
    static std::shared_ptr<VMCollectionViewItem> initWithBound(const ui::Rect& bounds);
    ~VMCollectionViewItem() override;

    const std::shared_ptr<VMGridViewItem>& itemView() const { return m_itemView; }
    void setRepresentedObject(base::Value object);
    void loadView() { setView(m_itemView); }

protected:
    explicit VMCollectionViewItem(const ui::Rect& bounds);

private:
    std::shared_ptr<VMGridViewItem> m_itemView;
};
