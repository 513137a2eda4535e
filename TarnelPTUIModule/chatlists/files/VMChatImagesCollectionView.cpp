/*
 * Makes an image tile for an object of the grid, or returns null when the object holds no
 * VMChatFileItemInfo.
 */
#include "chatlists/VMChatImagesCollectionView.h"

#include "chatlists/VMChatFileItemView.h"
#include "chatlists/VMChatGroupImageViewController.h"
#include "messaging/VMChatFileItemInfo.h"

std::shared_ptr<VMChatImagesCollectionView> VMChatImagesCollectionView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatImagesCollectionView>(new VMChatImagesCollectionView(frame));
}

ui::CollectionViewItemRef VMChatImagesCollectionView::newItemForRepresentedObject(const base::Value& object)
{
    auto info = object.objectAs<VMChatFileItemInfo>();
    if (!info)
        return nullptr;
    auto tile = VMChatGroupImageViewController::initWithFileItem(info->fileItem());
    // The MUC flag and session go in before updateInfo, which uses both for the tool tip's time.
    tile->setIsMUC(info->locationType() == VMChatFileItemView::kPrivateGroupContents);
    tile->setRepresentedObject(object);
    tile->setCurrentSession(info->currentSession());
    tile->updateInfo();
    return tile;
}
