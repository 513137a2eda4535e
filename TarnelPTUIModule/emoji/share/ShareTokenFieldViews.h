#pragma once

#include <memory>

#include "emoji/VMShareTokenFieldController.h"
#include "ui/TokenField.h"
#include "ui/View.h"

class VMShareTokenFieldController;

// The destination picker's token field: it tells the picker when it takes
// and leaves the keyboard.
class VMShareTokenField : public ui::TokenField {
public:
    static std::shared_ptr<VMShareTokenField> create(const ui::Rect& frame);
    // Not retained.
    void setPicker(VMShareTokenFieldController* picker) { m_picker = picker; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

protected:
    explicit VMShareTokenField(const ui::Rect& frame) : ui::TokenField(frame) { }

private:
    VMShareTokenFieldController* m_picker { nullptr };
};

// The cover shown in the field's place once a destination is chosen; a
// click on it clears the choice.
class VMShareTokenFieldCoverView : public ui::View {
public:
    static std::shared_ptr<VMShareTokenFieldCoverView> create(const ui::Rect& frame);
    // Not retained.
    void setDelegate(VMShareTokenFieldCoverViewDelegate* delegate) { m_delegate = delegate; }
    void mouseDown(const ui::Event& event) override;
    ui::ViewRef hitTest(ui::Point pointInSuperview) override;

protected:
    explicit VMShareTokenFieldCoverView(const ui::Rect& frame) : ui::View(frame) { }

private:
    VMShareTokenFieldCoverViewDelegate* m_delegate { nullptr };
};

// The picker's background: a focus ring while it is active.
class VMShareTokenFieldBackgroundView : public ui::View {
public:
    static std::shared_ptr<VMShareTokenFieldBackgroundView> create(const ui::Rect& frame);
    bool active() const { return m_active; }
    void setActive(bool active);
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMShareTokenFieldBackgroundView(const ui::Rect& frame) : ui::View(frame) { }

private:
    bool m_active { false };
};
