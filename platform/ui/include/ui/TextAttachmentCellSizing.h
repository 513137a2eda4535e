#pragma once

#include <functional>

#include "ui/Geometry.h"

namespace ui {

class TextAttachmentCell;

// A process-wide rule that sizes the text system's plain image cells (the cells
// TextAttachmentCell::create makes) in place of their image's size, as an
// application may change how the system's image cells measure. Cells of a
// subclass keep their own size. An empty rule (the default) restores the
// image's size; resetting the platform state for tests clears it.
using TextAttachmentCellSizing = std::function<Size(const TextAttachmentCell&)>;
void setPlainTextAttachmentCellSizing(TextAttachmentCellSizing rule);

} // namespace ui
