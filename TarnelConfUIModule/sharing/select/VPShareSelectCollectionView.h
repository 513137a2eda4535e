#pragma once

#include <memory>

#include "ui/CollectionView.h"

class VPShareSelectView;
class VPShareSelectWindowController;

// The grid of the share-select window. A double click, Return, Enter and an
// item's accessibility press start the selected share through the window
// controller; it keeps the one item view that shows the hover frame.
class VPShareSelectCollectionView : public ui::CollectionView {
public:
    static constexpr char kReturnCharacter = 13;
    static constexpr char kEnterCharacter = 3;

    static std::shared_ptr<VPShareSelectCollectionView> create(const ui::Rect& frame = {});

    std::shared_ptr<VPShareSelectWindowController> windowController() const { return m_windowController.lock(); }
    void setWindowController(const std::shared_ptr<VPShareSelectWindowController>& controller) { m_windowController = controller; }
    std::shared_ptr<VPShareSelectView> lastHoveredView() const { return m_lastHoveredView; }
    void setLastHoveredView(std::shared_ptr<VPShareSelectView> view) { m_lastHoveredView = std::move(view); }
    // The data-source mode: items come from the window controller.
    bool isDataSourceMode() const { return m_dataSourceMode; }
    void setDataSourceMode(bool flag) { m_dataSourceMode = flag; }

    void doubleClickView();
    void keyDown(const ui::Event& event) override;
    // Data-source mode: an empty set deselects all, another selects its
    // places of section 0; legacy mode: the base's selection.
    void setSelectionIndexes(const ui::IndexSet& indexes);
    // Legacy mode: a copy of the prototype bound to the model.
    ui::CollectionViewItemRef newItemForRepresentedObject(const base::Value& object) override;
    bool acceptsFirstMouse(const ui::Event* /*event*/) override { return true; }
    void cleanUp() { m_lastHoveredView = nullptr; }

protected:
    explicit VPShareSelectCollectionView(const ui::Rect& frame) : ui::CollectionView(frame) { }

private:
    std::weak_ptr<VPShareSelectWindowController> m_windowController;
    std::shared_ptr<VPShareSelectView> m_lastHoveredView;
    bool m_dataSourceMode { false };
};
