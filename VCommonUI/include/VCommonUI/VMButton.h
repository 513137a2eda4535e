#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/AttributedString.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Image.h"
#include "ui/TrackingArea.h"

class VMBadgeView;
class VMButton;
using VMButtonRef = std::shared_ptr<VMButton>;

// The button every control of the meetings is drawn with. It keeps a title
// colour, an image, a background colour and a border colour for each state
// (normal, hovered, pressed, selected, disabled), places its image by the
// image position (title only, image only, image left or right of the title,
// image above the title), shapes its background by its button style, knows
// whether the pointer is over it, fits its size to its content, and carries
// a badge. Drawing is split into steps that subclasses reuse: the
// background, then the content for the image position.
//
// Coordinates are flipped (origin top left), as every meeting control draws.
class VMButton : public ui::Button {
public:
    using AccessibilityDescriptionBlock = std::function<std::string()>;
    // Paints the normal state's background in the given bounds in place of
    // the background colour.
    using BackgroundDrawer = std::function<void(VMButton& button, const ui::Rect& bounds)>;

    // Button styles that shape the background (the framework's numbers):
    // rounded at every corner by the corner radius, or rounded only on the
    // right side (a button that hangs from the left edge of its view) or only
    // on the left side (one that hangs from the right edge). Every other
    // style rounds every corner by the corner radius as well.
    static constexpr int kStyleNone = 0;
    static constexpr int kStyleRounded = 1;
    static constexpr int kStyleRoundedRight = 3;
    static constexpr int kStyleRoundedLeft = 4;

    static constexpr double kTitleHeight = 17;
    // The centre margin (image to title) a button starts with.
    static constexpr double kImageTitleGap = 2;

    static std::shared_ptr<VMButton> create(const ui::Rect& frame = {});
    ~VMButton() override;

    bool isFlipped() const override { return true; }

    // Title colours; a state without its own colour takes the normal one.
    ui::ColorRef normalTitleColor() const { return m_normalTitleColor; }
    void setNormalTitleColor(ui::ColorRef color);
    ui::ColorRef hoverTitleColor() const { return m_hoverTitleColor; }
    void setHoverTitleColor(ui::ColorRef color);
    ui::ColorRef pressTitleColor() const { return m_pressTitleColor; }
    void setPressTitleColor(ui::ColorRef color);
    ui::ColorRef selectTitleColor() const { return m_selectTitleColor; }
    void setSelectTitleColor(ui::ColorRef color);
    ui::ColorRef disableTitleColor() const { return m_disableTitleColor; }
    void setDisableTitleColor(ui::ColorRef color);

    // Images; a state without its own image takes the normal one. The normal
    // image is also the platform button's image (its fitting size uses it).
    ui::ImageRef normalImage() const { return m_normalImage; }
    void setNormalImage(ui::ImageRef image);
    ui::ImageRef hoverImage() const { return m_hoverImage; }
    void setHoverImage(ui::ImageRef image);
    ui::ImageRef pressImage() const { return m_pressImage; }
    void setPressImage(ui::ImageRef image);
    ui::ImageRef selectImage() const { return m_selectImage; }
    void setSelectImage(ui::ImageRef image);
    ui::ImageRef disableImage() const { return m_disableImage; }
    void setDisableImage(ui::ImageRef image);

    // Backgrounds: one colour for every state, and one per state that wins
    // over it. Null everywhere draws no background.
    ui::ColorRef backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(ui::ColorRef color);
    ui::ColorRef normalBackgroundColor() const { return m_normalBackgroundColor; }
    void setNormalBackgroundColor(ui::ColorRef color);
    ui::ColorRef hoverBackgroundColor() const { return m_hoverBackgroundColor; }
    void setHoverBackgroundColor(ui::ColorRef color);
    ui::ColorRef pressBackgoundColor() const { return m_pressBackgoundColor; }
    void setPressBackgoundColor(ui::ColorRef color);
    ui::ColorRef selectBackgroundColor() const { return m_selectBackgroundColor; }
    void setSelectBackgroundColor(ui::ColorRef color);
    ui::ColorRef disableBackgroundColor() const { return m_disableBackgroundColor; }
    void setDisableBackgroundColor(ui::ColorRef color);
    // The normal state's background drawn by the caller (a gradient, an
    // edge); null draws the background colour.
    void setNormalBackgroundDrawer(BackgroundDrawer drawer);
    // Border colours: one for every state and one per state that wins over
    // it. A border shows where a colour is set and the width is above 0.
    ui::ColorRef borderColor() const { return m_borderColor; }
    void setBorderColor(ui::ColorRef color);
    ui::ColorRef hoverBorderColor() const { return m_hoverBorderColor; }
    void setHoverBorderColor(ui::ColorRef color);
    ui::ColorRef pressBorderColor() const { return m_pressBorderColor; }
    void setPressBorderColor(ui::ColorRef color);
    ui::ColorRef disableBorderColor() const { return m_disableBorderColor; }
    void setDisableBorderColor(ui::ColorRef color);
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    // The shape of the background (kStyle...); the number is kept as given.
    int buttonStyle() const { return m_buttonStyle; }
    void setButtonStyle(int style);

    // Room left of and right of the content (widthToFit and sizeToFit count
    // it, and the image-left and image-right drawings start after the left
    // margin), and shifts of the image from where a drawing would put it.
    double leftMargin() const { return m_leftMargin; }
    void setLeftMargin(double margin) { m_leftMargin = margin; }
    double rightMargin() const { return m_rightMargin; }
    void setRightMargin(double margin) { m_rightMargin = margin; }
    // Room above and below the content, counted by sizeToFit.
    double topMargin() const { return m_topMargin; }
    void setTopMargin(double margin) { m_topMargin = margin; }
    double bottomMargin() const { return m_bottomMargin; }
    void setBottomMargin(double margin) { m_bottomMargin = margin; }
    // Between the image and the title when both show side by side.
    double centerMargin() const { return m_centerMargin; }
    void setCenterMargin(double margin) { m_centerMargin = margin; }
    double horizontalAdjust() const { return m_horizontalAdjust; }
    void setHorizontalAdjust(double adjust) { m_horizontalAdjust = adjust; }
    double verticalAdjust() const { return m_verticalAdjust; }
    void setVerticalAdjust(double adjust) { m_verticalAdjust = adjust; }

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    // Whether the pointer is over the button (kept by its tracking area).
    bool hovered() const { return m_hovered; }
    void setHovered(bool hovered);

    // The width of the title in the button's font, cut to a whole number.
    virtual int getTitleStringWidth() const;
    // Sets the width the content needs: the margins plus the title, the image,
    // or both side by side (the wider of them for an image above the title).
    void widthToFit();
    // The same, kept between the two widths (a maximum of 0 or less: none).
    void widthToFitWithMinWidth(double minWidth, double maxWidth);
    // What sizeToFit sets: the width widthToFit sets, and the height of the
    // content (the title's row, the image, or both stacked for an image
    // above the title).
    ui::Size fittingSize() const override;

    // A red count at the top right corner; 0 or less hides it, above 99
    // shows "99+". `shouldLighten` draws it paler (the button is inactive).
    void showBadgeWithNumber(int number, bool shouldLighten);
    // Any text as badge, with its own colours and corner, moved from the top
    // right corner by the offsets.
    void showBadgeWithAttributeString(const ui::AttributedString& text, ui::ColorRef bgColor, ui::ColorRef borderColor,
                                      double borderWidth, double corner, double offsetX, double offsetY);
    void hideBadge();
    // The badge shown now; null when none.
    std::shared_ptr<VMBadgeView> badgeView() const { return m_badge; }

    // What assistive technology reads for the button: the block's answer
    // when one is set, else the title.
    void setAccessibilityDescriptionBlock(AccessibilityDescriptionBlock block) { m_descriptionBlock = std::move(block); }
    std::string accessibilityLabel() const;

    // What the current state shows.
    virtual ui::ImageRef getDisplayImage() const;
    virtual ui::ColorRef getDisplayTitleColor() const;
    virtual ui::ColorRef getDisplayBgColor() const;
    virtual ui::ColorRef getDisplayBorderColor() const;

    // The button's bounds in screen coordinates (zero outside a window).
    ui::Rect getRectInScreen() const;

    const ui::TrackingAreaRef& trackingArea() const { return m_trackingArea; }
    void setTrackingArea(ui::TrackingAreaRef area) { m_trackingArea = std::move(area); }

    // Drops the target, the action, the tracking area, the badge, the
    // description block and the background drawer; the button draws on but
    // acts no more.
    virtual void cleanUp();

    void drawRect(const ui::Rect& dirtyRect) override;
    void updateTrackingAreas() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void frameDidChange(const ui::Rect& oldFrame) override;

    // The drawing steps.
    // The background of the state in the bounds, shaped by the button style
    // and the corner radius (the drawer paints the normal state's when one is
    // set), then the border of the state when it has a colour and a width.
    virtual void drawBackground();
    // The title over the whole bounds, in a 17-point row centred vertically.
    virtual void drawRectWithTitleOnly();
    // The image centred (plus the adjusts).
    virtual void drawRectWithImageOnly();
    // The image after the left margin, then the title beside it.
    virtual void drawRectWithImageLeft();
    // The title after the left margin, then the image beside it.
    virtual void drawRectWithImageRight();
    // The image centred horizontally above the title's row, the two centred
    // vertically together (plus the adjusts for the image).
    virtual void drawRectWithImageAbove();

protected:
    explicit VMButton(const ui::Rect& frame);

    // The attributes titles are drawn with: the button's font, the colour of
    // the state, centred and truncated in the middle; null when the font or
    // the colour is missing (the title is then drawn plain).
    std::optional<ui::TextAttributes> titleAttributes() const;
    // The title's one-line width with those attributes.
    double measuredTitleWidth() const;
    // Between the image and the title when both show side by side.
    virtual double imageTitleGap() const { return m_centerMargin; }
    void drawTitleInRect(const ui::Rect& rect) const;
    // An image at its own size with its top-left corner at `origin`, from the
    // whole image, source-over, opaque, respecting the flipped coordinates,
    // without interpolation.
    static void drawImageAt(const ui::ImageRef& image, ui::Point origin);
    bool hasTitle() const { return !title().empty(); }
    bool isPressed() const { return isHighlighted(); }
    // Neither disabled, pressed, hovered nor selected.
    bool isInNormalState() const;
    // The value a state shows: disabled wins, then pressed, hovered and
    // selected; a state without its own value (null) shows the normal one.
    // Subclasses keep their own per-state values with it.
    template <class T>
    T displayValueForState(const T& normal, const T& hover, const T& press, const T& select, const T& disable) const
    {
        if (!isEnabled())
            return disable ? disable : normal;
        if (isPressed() && press)
            return press;
        if (m_hovered && hover)
            return hover;
        if (m_selected && select)
            return select;
        return normal;
    }

private:
    void redisplay() { setNeedsDisplay(true); }
    void placeBadge();
    // The width of the content and the margins, not yet rounded.
    double contentWidthWithMargins() const;

    ui::ColorRef m_normalTitleColor;
    ui::ColorRef m_hoverTitleColor;
    ui::ColorRef m_pressTitleColor;
    ui::ColorRef m_selectTitleColor;
    ui::ColorRef m_disableTitleColor;
    ui::ImageRef m_normalImage;
    ui::ImageRef m_hoverImage;
    ui::ImageRef m_pressImage;
    ui::ImageRef m_selectImage;
    ui::ImageRef m_disableImage;
    ui::ColorRef m_backgroundColor;
    ui::ColorRef m_normalBackgroundColor;
    ui::ColorRef m_hoverBackgroundColor;
    ui::ColorRef m_pressBackgoundColor;
    ui::ColorRef m_selectBackgroundColor;
    ui::ColorRef m_disableBackgroundColor;
    BackgroundDrawer m_normalBackgroundDrawer;
    ui::ColorRef m_borderColor;
    ui::ColorRef m_hoverBorderColor;
    ui::ColorRef m_pressBorderColor;
    ui::ColorRef m_disableBorderColor;
    // A border colour alone draws a border: the callers that want a thicker
    // one say so.
    double m_borderWidth { 1 };
    double m_cornerRadius { 0 };
    int m_buttonStyle { 0 };
    double m_leftMargin { 0 };
    double m_rightMargin { 0 };
    double m_topMargin { 0 };
    double m_bottomMargin { 0 };
    double m_centerMargin { kImageTitleGap };
    double m_horizontalAdjust { 0 };
    double m_verticalAdjust { 0 };
    bool m_selected { false };
    bool m_hovered { false };
    ui::TrackingAreaRef m_trackingArea;
    std::shared_ptr<VMBadgeView> m_badge;
    double m_badgeOffsetX { 0 };
    double m_badgeOffsetY { 0 };
    AccessibilityDescriptionBlock m_descriptionBlock;
};
