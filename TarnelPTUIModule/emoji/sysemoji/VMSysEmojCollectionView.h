#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ui/CollectionView.h"

// The grid of one section of the system emoji panel: 34-point cells, eight
// to a line, the cell under the pointer highlighted (the panel's outline
// tells it where the pointer moves), and a click that hands the cell's entry
// to the picker's system emoji manager.
class VMSysEmojCollectionView : public ui::CollectionView {
public:
    static constexpr int64_t kNotFound = -1;

    static std::shared_ptr<VMSysEmojCollectionView> create(const ui::Rect& frame);

    ui::CollectionViewItemRef newItemForRepresentedObject(const base::Value& object) override;
    // The cell under the pointer; kNotFound when none.
    int64_t indexOfMouseOnItem() const;
    // The entry of the cell under the pointer.
    std::optional<std::string> selectedEmojiCode() const;
    void hoverItemViewByIndex(int64_t index, bool hovered);
    void resetAllItemHoverStatus();
    void mouseIsMoving();
    // The pointer left the grid.
    void mouseExisted();
    void mouseDown(const ui::Event& event) override;
    int64_t hoverIndex() const { return m_hoverIndex; }
    std::shared_ptr<base::Object> myController() const { return m_myController.lock(); }
    void setMyController(const std::shared_ptr<base::Object>& controller) { m_myController = controller; }

protected:
    explicit VMSysEmojCollectionView(const ui::Rect& frame) : ui::CollectionView(frame) { }

private:
    std::weak_ptr<base::Object> m_myController;
    int64_t m_hoverIndex { kNotFound };
};
