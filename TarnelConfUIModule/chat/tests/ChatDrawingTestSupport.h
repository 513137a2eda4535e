#pragma once

#include <vector>

#include "ui/GraphicsContext.h"

namespace confui::test {

// The recorded drawing steps of one kind, in order.
inline std::vector<ui::DrawOperation> drawnOfKind(const std::vector<ui::DrawOperation>& ops, ui::DrawOperation::Kind kind)
{
    std::vector<ui::DrawOperation> found;
    for (const auto& op : ops)
        if (op.kind == kind)
            found.push_back(op);
    return found;
}

} // namespace confui::test
