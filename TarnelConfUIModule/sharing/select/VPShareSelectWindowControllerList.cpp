// The share-select window's list of sources and their thumbnails: the list
// is built without any window picture, then each window's picture is taken
// by its own operation on the main queue and drawn into a thumbnail.
#include "sharing/VPShareSelectWindowController.h"

#include <algorithm>

#include "VCommonUI/VMCaptureHelper.h"
#include "sharing/VPShareSelectWindowModel.h"
#include "sharing/select/ShareSelectList.h"
#include "sharing/select/VPShareSelectCollectionView.h"
#include "sharing/select/VPShareSelectCollectionViewItem.h"
#include "ui/Image.h"
#include "video/VPConfImageHelper.h"

namespace {

// The thumbnail of a window's picture (an empty image of its size when the
// picture has no pixels to draw); null when no picture could be taken, and
// the item then keeps its placeholder.
ui::ImageRef thumbnailOf(const ui::ImageRef& picture)
{
    if (!picture)
        return nullptr;
    const ui::Size size = shareselect::thumbnailSize(picture->size());
    auto thumbnail = picture->imageScaledToSize(size);
    return thumbnail ? thumbnail : ui::Image::imageWithSize(size);
}

} // namespace

void VPShareSelectWindowController::updateSelectModels(int kind)
{
    m_supportCenterShareType = kind;
    m_models = shareselect::buildModelList(kind, m_shareAdvacedType);
    asyncCaptureImage();
}

void VPShareSelectWindowController::asyncCaptureImage()
{
    cancelCaptures();
    auto* queue = base::OperationQueue::mainQueue();
    const bool recording = VMCaptureHelper::isScreenRecordingOn();
    std::weak_ptr<VPShareSelectWindowController> weak = self<VPShareSelectWindowController>();
    const auto models = m_models;
    for (const auto& model : models) {
        if (!model)
            continue;
        if (model->sharingType() == ShareTypeWindow && !recording) {
            model->setImage(VPConfImageHelper::getConfImage("share_getCaptureError"));
            continue;
        }
        std::weak_ptr<VPShareSelectWindowModel> weakModel = model;
        auto operation = base::BlockOperation::create([weak, weakModel] {
            auto controller = weak.lock();
            auto target = weakModel.lock();
            if (controller && target)
                controller->captureThumbnail(target);
        });
        m_captureBlockArray.push_back(operation);
        if (queue)
            queue->addOperation(operation);
    }
}

void VPShareSelectWindowController::cancelCaptures()
{
    for (const auto& operation : m_captureBlockArray)
        if (operation)
            operation->cancel();
    m_captureBlockArray.clear();
}

size_t VPShareSelectWindowController::pendingCaptureCount() const
{
    return static_cast<size_t>(std::ranges::count_if(m_captureBlockArray, [](const base::BlockOperationRef& operation) {
        return operation && !operation->isCancelled() && !operation->isFinished();
    }));
}

// Only windows get a picture taken; the full-size picture goes as soon as
// its thumbnail is drawn.
void VPShareSelectWindowController::captureThumbnail(const ModelRef& model)
{
    if (model->sharingType() != ShareTypeWindow)
        return;
    auto thumbnail = thumbnailOf(VMCaptureHelper::getWindowShot(model->windowID()));
    if (!thumbnail)
        return;
    model->setImage(thumbnail);
    modelImageChanged(model);
}

void VPShareSelectWindowController::modelImageChanged(const ModelRef& model)
{
    const auto found = std::ranges::find(m_models, model);
    if (found == m_models.end() || !m_collectionView)
        return;
    auto item = std::dynamic_pointer_cast<VPShareSelectCollectionViewItem>(
        m_collectionView->itemAtIndex(static_cast<long>(found - m_models.begin())));
    if (item)
        item->refreshImage();
}
