#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "ui/Color.h"

// The look of one cell of the picture grids (emoji and GIF pickers):
// background, selection ring and corner radius, with three shared presets.
class VMGridViewItemProperty : public base::Object {
public:
    static std::shared_ptr<VMGridViewItemProperty> create();
    ~VMGridViewItemProperty() override;

    // The shared presets, made on first use and kept for the whole run.
    static VMGridViewItemProperty* defaultProperty();
    static VMGridViewItemProperty* hoveredProperty();
    static VMGridViewItemProperty* selectedProperty();

    // Drops both colours.
    void cleanUp();

    const ui::ColorRef& backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(ui::ColorRef color) { m_backgroundColor = std::move(color); }
    const ui::ColorRef& selectedRingColor() const { return m_selectedRingColor; }
    void setSelectedRingColor(ui::ColorRef color) { m_selectedRingColor = std::move(color); }
    uint64_t itemBorderRadius() const { return m_itemBorderRadius; }
    void setItemBorderRadius(uint64_t radius) { m_itemBorderRadius = radius; }
    double selectedRingLineWidth() const { return m_selectedRingLineWidth; }
    void setSelectedRingLineWidth(double width) { m_selectedRingLineWidth = width; }

protected:
    VMGridViewItemProperty();

private:
    ui::ColorRef m_backgroundColor;
    ui::ColorRef m_selectedRingColor;
    uint64_t m_itemBorderRadius { 5 };
    double m_selectedRingLineWidth { 0 };
};
