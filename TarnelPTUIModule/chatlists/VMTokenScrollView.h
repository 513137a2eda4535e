#pragma once

#include <memory>

#include "ui/ScrollView.h"

// The scroll view around a recipient token field: it draws the field's
// white ground and its rounded border, blue while the field's input has the
// keyboard, grey otherwise.
class VMTokenScrollView : public ui::ScrollView {
public:
    static constexpr int kBorderStyle = 2;
    static constexpr double kBorderRadius = 8;
    static constexpr double kBorderWidth = 2;

    static std::shared_ptr<VMTokenScrollView> create(const ui::Rect& frame = {});

    // The input field has the keyboard.
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool selected) { m_isSelected = selected; }

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMTokenScrollView(const ui::Rect& frame)
        : ui::ScrollView(frame)
    {
    }

private:
    bool m_isSelected { false };
};
