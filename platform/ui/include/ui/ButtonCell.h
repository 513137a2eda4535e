#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/Button.h"
#include "ui/Geometry.h"
#include "ui/Image.h"

namespace ui {

class ButtonCell;
using ButtonCellRef = std::shared_ptr<ButtonCell>;

// How a button draws itself, in three steps a subclass may replace: the
// bezel over the whole frame, the image and the title. The cell keeps where
// the image goes and the bezel's style; the title, image and highlight are
// the button's. A CellButton draws through its cell.
class ButtonCell : public base::Object {
public:
    static ButtonCellRef create();

    ImagePosition imagePosition() const { return m_imagePosition; }
    void setImagePosition(ImagePosition position) { m_imagePosition = position; }
    BezelStyle bezelStyle() const { return m_bezelStyle; }
    void setBezelStyle(BezelStyle style) { m_bezelStyle = style; }

    // The bezel, then the image and the title as the image position places them.
    void drawWithFrame(const Rect& frame, const Button& control);

    // Draws into the current graphics context. The standard bezel is a
    // rounded box of the button's highlight; a borderless button has none.
    virtual void drawBezelWithFrame(const Rect& frame, const Button& control);
    virtual void drawImage(const ImageRef& image, const Rect& frame, const Button& control);
    // Answers the rectangle the title was drawn in.
    virtual Rect drawTitle(const std::string& title, const Rect& frame, const Button& control);

protected:
    ButtonCell() = default;

private:
    ImagePosition m_imagePosition { ImagePosition::ImageLeft };
    BezelStyle m_bezelStyle { BezelStyle::Rounded };
};

// A button that draws through a replaceable cell (a plain ButtonCell unless
// another is set); everything else is the button's own.
class CellButton : public Button {
public:
    static std::shared_ptr<CellButton> create(const Rect& frame = {}, ButtonCellRef cell = nullptr);

    const ButtonCellRef& cell() const { return m_cell; }
    void setCell(ButtonCellRef cell);

    void drawRect(const Rect& dirtyRect) override;

protected:
    CellButton(const Rect& frame, ButtonCellRef cell);

private:
    ButtonCellRef m_cell;
};

} // namespace ui
