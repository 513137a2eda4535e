#include "ui/TextAttachmentCell.h"

namespace ui {

TextAttachmentCellRef TextAttachmentCell::create(ImageRef image)
{
    return TextAttachmentCellRef(new TextAttachmentCell(std::move(image)));
}

Size TextAttachmentCell::cellSize() const { return m_image ? m_image->size() : Size {}; }

} // namespace ui
