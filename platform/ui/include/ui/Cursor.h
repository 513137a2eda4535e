#pragma once

#include <memory>
#include <vector>

#include "base/Object.h"
#include "ui/Geometry.h"
#include "ui/Image.h"

namespace ui {

class Cursor;
using CursorRef = std::shared_ptr<Cursor>;

// The mouse pointer's shape. The system keeps the current cursor, a stack of
// pushed cursors and a hide count: hide() and unhide() must balance, and the
// pointer shows again only when every hide has been undone. Nothing is drawn;
// the state is what tests and views read.
class Cursor final : public base::Object {
public:
    enum class Kind {
        Arrow, IBeam, PointingHand, Crosshair, OpenHand, ClosedHand,
        ResizeLeftRight, ResizeUpDown, ResizeLeft, ResizeRight, ResizeUp, ResizeDown,
        OperationNotAllowed, DragCopy, Custom,
    };

    static CursorRef arrowCursor();
    static CursorRef IBeamCursor();
    static CursorRef pointingHandCursor();
    static CursorRef crosshairCursor();
    static CursorRef openHandCursor();
    static CursorRef closedHandCursor();
    static CursorRef resizeLeftRightCursor();
    static CursorRef resizeUpDownCursor();
    static CursorRef operationNotAllowedCursor();
    static CursorRef cursorOfKind(Kind kind);
    static CursorRef cursorWithImage(ImageRef image, Point hotSpot);

    // The arrow until something sets another.
    static CursorRef currentCursor();
    static void pop();
    static void hide();
    static void unhide();
    static bool isHidden();
    static void setHiddenUntilMouseMoves(bool hidden);
    static bool isHiddenUntilMouseMoves();
    // Tells the system that the mouse moved: a cursor hidden until then shows again.
    static void mouseMoved();

    Kind kind() const { return m_kind; }
    const ImageRef& image() const { return m_image; }
    Point hotSpot() const { return m_hotSpot; }

    void set();
    // Makes this the current cursor, remembering the one before for pop().
    void push();

private:
    Cursor(Kind kind, ImageRef image, Point hotSpot);

    Kind m_kind;
    ImageRef m_image;
    Point m_hotSpot;
};

} // namespace ui
