#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/Forward.h"

namespace ui {

// The identifiers of the spaces a touch bar lays out between its items, with
// the platform's values.
namespace TouchBarItemIdentifier {
constexpr const char* FixedSpaceSmall = "NSTouchBarItemIdentifierFixedSpaceSmall";
constexpr const char* FixedSpaceLarge = "NSTouchBarItemIdentifierFixedSpaceLarge";
constexpr const char* FlexibleSpace = "NSTouchBarItemIdentifierFlexibleSpace";
} // namespace TouchBarItemIdentifier

// One item of a touch bar, known by its identifier. A space is an item of
// one of the space identifiers and shows nothing.
class TouchBarItem : public base::Object {
public:
    static std::shared_ptr<TouchBarItem> create(std::string identifier);

    const std::string& identifier() const { return m_identifier; }
    bool isSpace() const;
    static bool isSpaceIdentifier(const std::string& identifier);
    // The view the item shows; null for a space.
    virtual ViewRef view() const { return nullptr; }

protected:
    explicit TouchBarItem(std::string identifier);

private:
    std::string m_identifier;
};

// An item that shows a view of the application's (a button, a label ...).
class CustomTouchBarItem : public TouchBarItem {
public:
    static std::shared_ptr<CustomTouchBarItem> create(std::string identifier);

    ViewRef view() const override { return m_view; }
    void setView(ViewRef view) { m_view = std::move(view); }
    const std::string& customizationLabel() const { return m_customizationLabel; }
    void setCustomizationLabel(std::string label) { m_customizationLabel = std::move(label); }

protected:
    explicit CustomTouchBarItem(std::string identifier);

private:
    ViewRef m_view;
    std::string m_customizationLabel;
};

} // namespace ui
