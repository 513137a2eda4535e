#pragma once

#include <cstdint>

#include "ui/Geometry.h"

namespace ui {

class Pasteboard;

// What a drag may do with its data, with the platform's bit values; a source
// offers a mask of them and a destination answers one.
using DragOperationMask = uint32_t;
namespace DragOperation {
constexpr DragOperationMask None = 0;
constexpr DragOperationMask Copy = 1;
constexpr DragOperationMask Link = 2;
constexpr DragOperationMask Generic = 4;
constexpr DragOperationMask Private = 8;
constexpr DragOperationMask Move = 16;
constexpr DragOperationMask Delete = 32;
constexpr DragOperationMask Every = 0xFFFFFFFF;
} // namespace DragOperation

// A drag as its destination view sees it: the pasteboard that carries the
// dragged data (not owned: it outlives the drag) and where the pointer is, in
// the base coordinates of the destination's window.
struct DraggingInfo {
    Pasteboard* pasteboard { nullptr };
    Point locationInWindow {};
    DragOperationMask sourceOperationMask { DragOperation::Every };
};

} // namespace ui
