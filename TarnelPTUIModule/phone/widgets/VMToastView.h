#pragma once

#include <memory>

#include "ui/TextField.h"
#include "ui/View.h"

// The dark "Call Failed" box of the phone tab. It has no timer: its owner
// shows it and closes it; a click asks the owner to close it.
class VMToastView : public ui::View {
public:
    static std::shared_ptr<VMToastView> create(const ui::Rect& frame);
    ~VMToastView() override;

    bool isFlipped() const override { return true; }
    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseDown(const ui::Event& event) override;
    // The whole box takes the click, its text included.
    ui::ViewRef hitTest(ui::Point pointInSuperview) override;
    void hideSelfView();
    void cleanUp();

    const ui::TextFieldRef& textField() const { return m_textField; }

protected:
    using ui::View::View;

private:
    void initSubviews();

    ui::TextFieldRef m_textField;
};
