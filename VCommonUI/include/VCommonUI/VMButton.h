#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Geometry.h"
#include "ui/Image.h"

class VMButton;
using VMButtonRef = std::shared_ptr<VMButton>;

// The states a VMButton draws differently, from least to most urgent: a
// disabled button is drawn disabled even under the pointer, a pressed one
// pressed even while hovered.
enum class VMButtonState { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

// Where a VMButton puts its image against its title (the framework's numbers).
enum class VMImagePosition { TitleOnly = 0, ImageOnly = 1, ImageLeft = 2, ImageRight = 3, ImageAbove = 5 };

// The shape of a VMButton's background (the framework's numbers): none, a
// rectangle rounded at every corner, or rounded only on its right side (a
// button that hangs from the left edge of its view) or only on its left side
// (one that hangs from the right edge). Other numbers draw no background.
enum class VMButtonStyle { None = 0, Rounded = 1, RoundedRight = 3, RoundedLeft = 4 };

// The shared framework's button: titles, title colours, images, background
// and border colours for each state (a state without its own value uses the
// normal one), a corner radius and background shape, an image position,
// margins around the content, and hover tracking (`hovered`). Widths are
// measured by the window system's text measurer.
class VMButton : public ui::Button {
public:
    using BackgroundDrawer = std::function<void(VMButton&, const ui::Rect& bounds)>;

    static VMButtonRef create(const ui::Rect& frame = {});

    // Titles per state; setTitle(title) sets the normal one.
    using ui::Button::setTitle;
    void setTitle(std::string title, VMButtonState state);
    std::string titleForState(VMButtonState state) const;
    void setTitleColor(ui::ColorRef color, VMButtonState state = VMButtonState::Normal);
    ui::ColorRef titleColorForState(VMButtonState state) const;
    using ui::Button::setImage;
    void setImage(ui::ImageRef image, VMButtonState state);
    ui::ImageRef imageForState(VMButtonState state) const;
    void setBackgroundColor(ui::ColorRef color, VMButtonState state = VMButtonState::Normal);
    ui::ColorRef backgroundColorForState(VMButtonState state) const;
    void setBorderColor(ui::ColorRef color, VMButtonState state = VMButtonState::Normal);
    ui::ColorRef borderColorForState(VMButtonState state) const;
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width);

    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    VMButtonStyle buttonStyle() const { return m_buttonStyle; }
    void setButtonStyle(VMButtonStyle style);
    VMImagePosition vmImagePosition() const { return m_vmImagePosition; }
    using ui::Button::setImagePosition;
    void setImagePosition(VMImagePosition position);
    // The space kept free inside the bounds around the content.
    const ui::EdgeInsets& margins() const { return m_margins; }
    void setMargins(const ui::EdgeInsets& margins);
    void setLeftMargin(double margin) { m_margins.left = margin, setNeedsDisplay(true); }
    void setRightMargin(double margin) { m_margins.right = margin, setNeedsDisplay(true); }
    // Draws the normal-state background in place of the style's shape.
    void setNormalBackgroundDrawer(BackgroundDrawer drawer) { m_normalBackgroundDrawer = std::move(drawer); }

    // The state the button draws now.
    VMButtonState currentState() const;
    bool hovered() const { return m_hovered; }
    ui::ColorRef currentTitleColor() const { return titleColorForState(currentState()); }
    ui::ColorRef currentBackgroundColor() const { return backgroundColorForState(currentState()); }
    ui::ImageRef currentImage() const { return imageForState(currentState()); }

    // The width of the normal title in the button's font, cut to a whole number.
    int getTitleStringWidth() const;
    ui::Size fittingSize() const override;

    // Drops what the button holds (images, colours, target and action, the
    // hover tracking) before it goes.
    virtual void cleanUp();

    void setEnabled(bool enabled) override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void updateTrackingAreas() override;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMButton(const ui::Rect& frame);
    // Sets up hover tracking; create() runs it once the object exists.
    virtual void init();
    void setHovered(bool hovered);

    // Drawing steps, in order: the background, then the content.
    virtual void drawBackground(const ui::Rect& bounds);
    virtual void drawContent(const ui::Rect& contentRect);
    ui::Rect contentRect() const;
    ui::Size titleSize() const;
    ui::AttributedString titleForDrawing() const;

private:
    template <class T>
    using PerState = std::array<T, 4>;
    template <class T>
    static T pick(const PerState<T>& values, VMButtonState state);

    PerState<std::string> m_titles;
    PerState<ui::ColorRef> m_titleColors;
    PerState<ui::ImageRef> m_images;
    PerState<ui::ColorRef> m_backgroundColors;
    PerState<ui::ColorRef> m_borderColors;
    double m_borderWidth { 1 };
    double m_cornerRadius { 0 };
    VMButtonStyle m_buttonStyle { VMButtonStyle::None };
    VMImagePosition m_vmImagePosition { VMImagePosition::TitleOnly };
    ui::EdgeInsets m_margins;
    BackgroundDrawer m_normalBackgroundDrawer;
    ui::TrackingAreaRef m_trackingArea;
    bool m_hovered { false };
};
