#pragma once

#include <memory>

#include "ui/Control.h"

namespace ui {

class ImageView;
using ImageViewRef = std::shared_ptr<ImageView>;

// How an image is fitted into a view, with the platform's values.
enum class ImageScaling { ProportionallyDown = 0, AxesIndependently = 1, None = 2, ProportionallyUpOrDown = 3 };
enum class ImageAlignment { Center = 0, Top = 1, TopLeft = 2, TopRight = 3, Left = 4, Bottom = 5, BottomLeft = 6, BottomRight = 7, Right = 8 };
enum class ImageFrameStyle { None = 0, Photo = 1, GrayBezel = 2, Groove = 3, Button = 4 };

// Shows one image, scaled and aligned in its bounds.
class ImageView : public Control {
public:
    static ImageViewRef create(const Rect& frame = {});
    static ImageViewRef imageViewWithImage(std::shared_ptr<Image> image);

    std::shared_ptr<Image> image() const { return m_image; }
    void setImage(std::shared_ptr<Image> image);
    ImageScaling imageScaling() const { return m_scaling; }
    void setImageScaling(ImageScaling scaling);
    ImageAlignment imageAlignment() const { return m_alignment; }
    void setImageAlignment(ImageAlignment alignment);
    ImageFrameStyle imageFrameStyle() const { return m_frameStyle; }
    void setImageFrameStyle(ImageFrameStyle style) { m_frameStyle = style; }
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable) { m_editable = editable; }
    bool animates() const { return m_animates; }
    void setAnimates(bool animates) { m_animates = animates; }

    // Where the image is drawn in the bounds; the zero rect without an image.
    Rect imageRect() const;
    Size fittingSize() const override;
    void drawRect(const Rect& dirtyRect) override;

protected:
    // For the image views of the frameworks above.
    explicit ImageView(const Rect& frame);

private:

    std::shared_ptr<Image> m_image;
    ImageScaling m_scaling { ImageScaling::ProportionallyDown };
    ImageAlignment m_alignment { ImageAlignment::Center };
    ImageFrameStyle m_frameStyle { ImageFrameStyle::None };
    bool m_editable { false };
    bool m_animates { true };
};

} // namespace ui
