/*
 * Sizes picture cells to fit a square and swaps in files once they are downloaded. A cell is
 * measured from the picture it is made with; udpateImage later replaces size and picture together.
 */
#include "VCommonUI/VMPTIMMediaCells.h"

#include <algorithm>

#include "ui/Image.h"

namespace {

// The picture's size brought down to fit a square of that side, keeping its proportions.
ui::Size fittedSize(const ui::ImageRef& image, double side)
{
    const ui::Size size = image ? image->size() : ui::Size {};
    // A missing or empty picture takes the whole square, which also keeps the division below away
    // from zero.
    if (size.width <= 0 || size.height <= 0)
        return { side, side };
    // The cap at 1 keeps small pictures from growing: with a side of 200, 400 by 100 becomes 200
    // by 50, while 100 by 50 stays.
    const double scale = std::min(1.0, side / std::max(size.width, size.height));
    return { size.width * scale, size.height * scale };
}

} // namespace

VMPTIMImageCell::VMPTIMImageCell(ui::ImageRef image)
    : VMPTBaseTextAttachmentCell(fittedSize(image, kMaxSide), image)
{
}

std::shared_ptr<VMPTIMImageCell> VMPTIMImageCell::initImageCell(ui::ImageRef image)
{
    return std::shared_ptr<VMPTIMImageCell>(new VMPTIMImageCell(std::move(image)));
}

void VMPTIMImageCell::udpateImage()
{
    const auto load = [](bool downloaded, const Text& path) -> ui::ImageRef {
        if (!downloaded || !path || path->empty())
            return nullptr;
        ui::ImageRef image = ui::Image::imageByReferencingFile(*path);
        return image && image->isValid() ? image : nullptr;
    };
    ui::ImageRef image = load(m_isPreviewDownloaded, m_previewPath);
    // The full file is also the fallback when the preview is marked as downloaded but does not
    // load.
    if (!image)
        image = load(isDownloaded(), m_path);
    if (!image)
        return;
    setCellSize(fittedSize(image, kMaxSide));
    setImage(std::move(image));
}

std::shared_ptr<VMPTIMVoiceCell> VMPTIMVoiceCell::create()
{
    return std::shared_ptr<VMPTIMVoiceCell>(new VMPTIMVoiceCell());
}

std::shared_ptr<VMPTFileWrapper> VMPTFileWrapper::initWithPath(const std::filesystem::path& path)
{
    std::shared_ptr<VMPTFileWrapper> wrapper(new VMPTFileWrapper());
    if (!wrapper->readFromPath(path))
        return nullptr;
    return wrapper;
}
