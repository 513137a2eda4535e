#pragma once

#include <memory>

#include "ui/Button.h"
#include "ui/Color.h"

// The colour well of the virtual-background tab: a rounded white frame
// (grey while pressed) around a field of the key colour.
class VPSettingVideoVBPickColorButton : public ui::Button {
public:
    static std::shared_ptr<VPSettingVideoVBPickColorButton> create(const ui::Rect& frame);

    const ui::ColorRef& backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(ui::ColorRef color) { m_backgroundColor = std::move(color); }

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VPSettingVideoVBPickColorButton(const ui::Rect& frame);

private:
    ui::ColorRef m_backgroundColor;
};
