#pragma once

#include <memory>
#include <string>

#include "ui/Geometry.h"
#include "ui/View.h"

// The view of the composition window: one field showing the text an input
// method is composing, green on grey.
class VMInputMethodView : public ui::View {
public:
    static std::shared_ptr<VMInputMethodView> create(const ui::Rect& frame);
    ~VMInputMethodView() override;

    using ui::View::setFrame;
    // The view and its field take (0, 0, size); the origin is not used.
    void setFrame(ui::Point origin, ui::Size size);
    void setMarkedText(const std::string& text);
    // The text's width (at least 50, whole points past that) by 20.
    ui::Size getMarkedTextSize() const;
    std::shared_ptr<ui::TextField> textField() const { return m_textField; }

protected:
    explicit VMInputMethodView(const ui::Rect& frame);

private:
    void addTextField();

    std::shared_ptr<ui::TextField> m_textField;
};
