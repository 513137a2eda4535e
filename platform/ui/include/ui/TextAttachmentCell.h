#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "ui/Geometry.h"
#include "ui/Image.h"

namespace ui {

class Event;
class TextContainer;
class View;

// What shows an attachment in text: it gives the size the attachment takes
// on its line, draws it, and may track the mouse. A cell that claims a
// mouse-down (trackMouse returns true) receives the click instead of the text
// view's own handling (links, selection). Subclass to draw or track.
class TextAttachmentCell : public base::Object {
public:
    static std::shared_ptr<TextAttachmentCell> create(ImageRef image = {});

    const ImageRef& image() const { return m_image; }
    void setImage(ImageRef image) { m_image = std::move(image); }

    // The image's size unless a subclass says otherwise.
    virtual Size cellSize() const;
    // The frame the attachment takes when laid out in a proposed line
    // fragment (in the container's coordinates) at a glyph position: its size,
    // and its origin relative to the baseline (a negative y drops it below).
    // By default the cell's size standing on the baseline. A cell whose size
    // depends on the room it gets (the container's width) overrides this.
    virtual Rect cellFrameForTextContainer(const TextContainer* /*container*/, const Rect& /*proposedLineFragment*/,
                                           Point /*glyphPosition*/, uint64_t /*charIndex*/)
    {
        return { {}, cellSize() };
    }
    virtual void drawWithFrame(const Rect& /*cellFrame*/, View* /*controlView*/) { }
    virtual bool wantsToTrackMouse() const { return false; }
    // Whether a mouse-down on the cell is the cell's at all: NO leaves it to
    // the text view as a press on text (links, selection), as a cell does for
    // a part of it that is not its own control.
    virtual bool wantsToTrackMouseForEvent(const Event& /*event*/, const Rect& /*cellFrame*/, View* /*controlView*/,
                                           uint64_t /*charIndex*/)
    {
        return true;
    }
    // True when the cell took the click.
    virtual bool trackMouse(const Event& /*event*/, const Rect& /*cellFrame*/, View* /*controlView*/,
                            uint64_t /*charIndex*/)
    {
        return false;
    }

protected:
    explicit TextAttachmentCell(ImageRef image) : m_image(std::move(image)) { }

private:
    ImageRef m_image;
};

using TextAttachmentCellRef = std::shared_ptr<TextAttachmentCell>;

} // namespace ui
