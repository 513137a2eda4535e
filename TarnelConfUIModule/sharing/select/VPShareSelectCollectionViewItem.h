#pragma once

#include <memory>
#include <string>

#include "ui/CollectionView.h"

class VPShareSelectCollectionView;
class VPShareSelectView;
class VPShareSelectWindowModel;

// One item of the share-select grid: it represents a share source (its
// represented object is the model) and owns the view that draws it. Its
// view is laid out in code: the thumbnail (tag 10) above the name (tag 20).
class VPShareSelectCollectionViewItem : public ui::CollectionViewItem {
public:
    static constexpr long kImageViewTag = 10;
    static constexpr long kNameFieldTag = 20;
    static constexpr const char* kIdentifier = "VPShareSelectCollectionViewItem";

    static std::shared_ptr<VPShareSelectCollectionViewItem> create();
    ui::CollectionViewItemRef copy() const override { return create(); }

    int32_t sharingType() const { return m_sharingType; }
    void setSharingType(int32_t type) { m_sharingType = type; }
    std::string identifier() const { return m_identifier; }
    void setIdentifier(std::string identifier) { m_identifier = std::move(identifier); }
    std::shared_ptr<VPShareSelectWindowModel> model() const;
    std::shared_ptr<VPShareSelectView> shareView() const;

    // Binds the item to the model in the grid (see the window controller's
    // item making): the view's grid and parts, its colour and validity, the
    // sharing type, and the model's picture and name shown.
    void bindModel(const std::shared_ptr<VPShareSelectWindowModel>& model, const std::shared_ptr<VPShareSelectCollectionView>& grid,
                   bool legacyMode);
    // Shows the model's picture again (its thumbnail arrived).
    void refreshImage();

    void setSelected(bool selected) override;
    // A double click starts the share; other clicks select through the grid.
    void mouseDown(const ui::Event& event);
    std::string combineAXTitle(const std::string& title) const;
    // Data-source mode only: the accessibility role, description and press.
    std::string accessibilityRole() const;
    std::string accessibilityDescription() const;
    bool accessibilityPerformPress();
    void cleanUp();

protected:
    VPShareSelectCollectionViewItem();

private:
    int32_t m_sharingType { 0 };
    std::string m_identifier;
};
