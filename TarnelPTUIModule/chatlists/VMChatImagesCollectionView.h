#pragma once

#include <memory>

#include "ui/CollectionView.h"

// The two-column grid of one day's images in a chat's contents: it makes an
// image tile for each file item it holds, and knows the contents pane that
// owns it, through which the tiles reach the pane.
class VMChatImagesCollectionView : public ui::CollectionView {
public:
    static std::shared_ptr<VMChatImagesCollectionView> create(const ui::Rect& frame = {});

    // A new image tile for a VMChatFileItemInfo, filled for the item's chat;
    // nil for anything else.
    ui::CollectionViewItemRef newItemForRepresentedObject(const base::Value& object) override;

    // Not retained; cleared on disposal.
    std::shared_ptr<base::Object> myController() const { return m_myController.lock(); }
    void setMyController(const std::shared_ptr<base::Object>& controller) { m_myController = controller; }

protected:
    explicit VMChatImagesCollectionView(const ui::Rect& frame) : ui::CollectionView(frame) { }

private:
    std::weak_ptr<base::Object> m_myController;
};
