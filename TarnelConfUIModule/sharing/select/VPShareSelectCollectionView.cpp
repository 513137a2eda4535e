/*
 * Turns Return, Enter and double clicks in the grid into the start of a share, and adapts
 * selection and item making to two modes. In data-source mode a selection is translated to index
 * paths; in legacy mode it goes to the base class. The controller is held weakly, so once it is
 * gone a request to start does nothing.
 */
#include "sharing/select/VPShareSelectCollectionView.h"

#include "sharing/VPShareSelectWindowController.h"
#include "sharing/VPShareSelectWindowModel.h"
#include "sharing/select/VPShareSelectCollectionViewItem.h"
#include "ui/Event.h"

std::shared_ptr<VPShareSelectCollectionView> VPShareSelectCollectionView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPShareSelectCollectionView>(new VPShareSelectCollectionView(frame));
}

void VPShareSelectCollectionView::doubleClickView()
{
    if (auto controller = windowController())
        controller->prepareScreenShare();
}

void VPShareSelectCollectionView::keyDown(const ui::Event& event)
{
    // The base class gets each key first, Return and Enter included, before a share may start.
    ui::CollectionView::keyDown(event);
    const std::string& characters = event.charactersIgnoringModifiers();
    if (!characters.empty() && (characters.front() == kReturnCharacter || characters.front() == kEnterCharacter))
        if (auto controller = windowController())
            controller->prepareScreenShare();
}

void VPShareSelectCollectionView::setSelectionIndexes(const ui::IndexSet& indexes)
{
    if (!m_dataSourceMode) {
        ui::CollectionView::setSelectionIndexes(indexes);
        return;
    }
    if (indexes.empty()) {
        deselectAll();
        return;
    }
    // The flat indexes all belong to section 0, so index 3 becomes the path { 0, 3 }.
    std::vector<ui::IndexPath> paths;
    for (long index : indexes)
        paths.push_back(ui::IndexPath { 0, index });
    selectItemsAtIndexPaths(paths);
}

ui::CollectionViewItemRef VPShareSelectCollectionView::newItemForRepresentedObject(const base::Value& object)
{
    auto prototype = itemPrototype();
    auto item = std::dynamic_pointer_cast<VPShareSelectCollectionViewItem>(prototype ? prototype->copy() : nullptr);
    // Without a prototype, or with a copy of another type, the base class makes the item and no
    // model is bound here.
    if (!item)
        return ui::CollectionView::newItemForRepresentedObject(object);
    item->bindModel(object.objectAs<VPShareSelectWindowModel>(), self<VPShareSelectCollectionView>(), true);
    return item;
}
