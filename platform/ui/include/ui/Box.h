#pragma once

#include <memory>
#include <string>

#include "ui/View.h"

namespace ui {

class Box;
using BoxRef = std::shared_ptr<Box>;

enum class BoxType { Primary = 0, Secondary = 1, Separator = 2, OldStyle = 3, Custom = 4 };
enum class TitlePosition { NoTitle = 0, AboveTop = 1, AtTop = 2, BelowTop = 3, AboveBottom = 4, AtBottom = 5, BelowBottom = 6 };

// A framed group with an optional title and one content view that fills the
// inside (the border, title band and margins taken off). A custom box draws
// its own fill colour and border. As on the platform, a new box is titled
// "Title" at the top.
class Box : public View {
public:
    static BoxRef create(const Rect& frame = {});

    BoxType boxType() const { return m_type; }
    void setBoxType(BoxType type);
    const std::string& title() const { return m_title; }
    void setTitle(std::string title);
    TitlePosition titlePosition() const { return m_titlePosition; }
    void setTitlePosition(TitlePosition position);
    std::shared_ptr<Font> titleFont() const;
    void setTitleFont(std::shared_ptr<Font> font);
    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool transparent);

    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    std::shared_ptr<Color> borderColor() const { return m_borderColor; }
    void setBorderColor(std::shared_ptr<Color> color);
    std::shared_ptr<Color> fillColor() const { return m_fillColor; }
    void setFillColor(std::shared_ptr<Color> color);

    // The view inside the box; a box always has one (replacing it keeps its place).
    ViewRef contentView() const { return m_contentView; }
    void setContentView(const ViewRef& view);
    Size contentViewMargins() const { return m_margins; }
    void setContentViewMargins(Size margins);

    // The band of the title (zero when no title shows), the rectangle the
    // border is drawn around, and the content view's frame, in the bounds.
    Rect titleRect() const;
    Rect borderRect() const;
    Rect contentRect() const;
    // Sets the frame so that the content view gets `contentFrame` (in the superview's coordinates).
    void setFrameFromContentFrame(const Rect& contentFrame);

    void resizeSubviewsWithOldSize(Size oldSize) override;
    void drawRect(const Rect& dirtyRect) override;

protected:
    explicit Box(const Rect& frame);

private:
    bool showsTitle() const;
    bool titleAtTop() const;
    double titleHeight() const;
    double titleOutsideBorder() const;
    Rect withoutTitleBand(Rect rect, double amount) const;
    double borderInset() const;
    void layoutContent();

    BoxType m_type { BoxType::Primary };
    std::string m_title { "Title" };
    TitlePosition m_titlePosition { TitlePosition::AtTop };
    std::shared_ptr<Font> m_titleFont;
    bool m_transparent { false };
    double m_borderWidth { 1 };
    double m_cornerRadius { 0 };
    std::shared_ptr<Color> m_borderColor;
    std::shared_ptr<Color> m_fillColor;
    ViewRef m_contentView;
    Size m_margins { 5, 5 };
};

} // namespace ui
