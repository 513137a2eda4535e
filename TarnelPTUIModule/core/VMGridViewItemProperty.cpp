#include "core/VMGridViewItemProperty.h"

namespace {

ui::ColorRef gridBackgroundColor() { return ui::Color::colorWithDeviceRed(232 / 255.0, 232 / 255.0, 239 / 255.0, 1); }

// The presets live as long as the process; tests read them but never replace them.
std::shared_ptr<VMGridViewItemProperty> makeSelected()
{
    auto property = VMGridViewItemProperty::create();
    property->setBackgroundColor(ui::Color::clearColor());
    property->setSelectedRingColor(ui::Color::colorWithDeviceRed(0.346, 0.531, 1.0, 1));
    property->setItemBorderRadius(3);
    property->setSelectedRingLineWidth(2.0);
    return property;
}

} // namespace

VMGridViewItemProperty::VMGridViewItemProperty()
    : m_backgroundColor(gridBackgroundColor())
    , m_selectedRingColor(ui::Color::clearColor())
{
}

VMGridViewItemProperty::~VMGridViewItemProperty() { cleanUp(); }

std::shared_ptr<VMGridViewItemProperty> VMGridViewItemProperty::create()
{
    return std::shared_ptr<VMGridViewItemProperty>(new VMGridViewItemProperty());
}

VMGridViewItemProperty* VMGridViewItemProperty::defaultProperty()
{
    static const auto property = create();
    return property.get();
}

VMGridViewItemProperty* VMGridViewItemProperty::hoveredProperty()
{
    static const auto property = create();
    return property.get();
}

VMGridViewItemProperty* VMGridViewItemProperty::selectedProperty()
{
    static const auto property = makeSelected();
    return property.get();
}

void VMGridViewItemProperty::cleanUp()
{
    m_backgroundColor = nullptr;
    m_selectedRingColor = nullptr;
}
