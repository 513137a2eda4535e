#pragma once

#include <memory>
#include <string>

#include "VCommonUI/VPTrackingButton.h"
#include "ui/Color.h"
#include "ui/Image.h"

// The large meeting buttons of the main window: a gradient face with
// rounded corners under a mask image, an icon in the middle of it and a
// caption below. The state picks the colours and the icon: disabled, then
// pressed, then hovered, else normal.
class VPPTImageButton : public VPTrackingButton {
public:
    static constexpr double kCornerRadius = 18;
    static constexpr double kCaptionFontSize = 11;
    static constexpr double kTitleMeasureWidth = 360;

    static std::shared_ptr<VPPTImageButton> create(const ui::Rect& frame = {});
    ~VPPTImageButton() override;

    float angle() const { return m_angle; }
    void setAngle(float angle) { m_angle = angle; }
    ui::ColorRef normalStartColor() const { return m_normalStartColor; }
    void setNormalStartColor(ui::ColorRef color) { m_normalStartColor = std::move(color); }
    ui::ColorRef normalEndColor() const { return m_normalEndColor; }
    void setNormalEndColor(ui::ColorRef color) { m_normalEndColor = std::move(color); }
    ui::ColorRef hoverStartColor() const { return m_hoverStartColor; }
    void setHoverStartColor(ui::ColorRef color) { m_hoverStartColor = std::move(color); }
    ui::ColorRef hoverEndColor() const { return m_hoverEndColor; }
    void setHoverEndColor(ui::ColorRef color) { m_hoverEndColor = std::move(color); }
    ui::ColorRef pressedStartColor() const { return m_pressedStartColor; }
    void setPressedStartColor(ui::ColorRef color) { m_pressedStartColor = std::move(color); }
    ui::ColorRef pressedEndColor() const { return m_pressedEndColor; }
    void setPressedEndColor(ui::ColorRef color) { m_pressedEndColor = std::move(color); }
    ui::ColorRef disabledStartColor() const { return m_disabledStartColor; }
    void setDisabledStartColor(ui::ColorRef color) { m_disabledStartColor = std::move(color); }
    ui::ColorRef disabledEndColor() const { return m_disabledEndColor; }
    void setDisabledEndColor(ui::ColorRef color) { m_disabledEndColor = std::move(color); }
    ui::ImageRef normalImage() const { return m_normalImage; }
    void setNormalImage(ui::ImageRef image) { m_normalImage = std::move(image); }
    ui::ImageRef highlightImage() const { return m_highlightImage; }
    void setHighlightImage(ui::ImageRef image) { m_highlightImage = std::move(image); }
    ui::ImageRef disabledImage() const { return m_disabledImage; }
    void setDisabledImage(ui::ImageRef image) { m_disabledImage = std::move(image); }
    ui::ImageRef maskImage() const { return m_maskImage; }
    void setMaskImage(ui::ImageRef image) { m_maskImage = std::move(image); }
    ui::ColorRef fontColor() const { return m_fontColor; }
    void setFontColor(ui::ColorRef color) { m_fontColor = std::move(color); }

    // The title also becomes the accessibility description.
    void setTitle(std::string title);
    // Back to no title at all (an empty title is still a title).
    void removeTitle();
    bool hasTitleSet() const { return m_titleSet; }
    // ceil(laid-out title width) + 4; 0 without a title.
    int getTitleWidth() const;
    ui::FocusRingType focusRingType() const;
    bool isFlipped() const override { return false; }
    void drawRect(const ui::Rect& dirtyRect) override;
    void cleanUp() override;
    // Where the caption is drawn (the edition hook in force).
    ui::Point modifyButtonFrameOriginPSO(ui::Point point) const;

protected:
    explicit VPPTImageButton(const ui::Rect& frame);

private:
    struct Look {
        ui::ColorRef start;
        ui::ColorRef end;
        ui::ImageRef image;
    };
    Look currentLook() const;
    ui::Rect drawFace(const Look& look);
    void drawCaption(const ui::Rect& imageRect);

    float m_angle { 0 };
    ui::ColorRef m_normalStartColor;
    ui::ColorRef m_normalEndColor;
    ui::ColorRef m_hoverStartColor;
    ui::ColorRef m_hoverEndColor;
    ui::ColorRef m_pressedStartColor;
    ui::ColorRef m_pressedEndColor;
    ui::ColorRef m_disabledStartColor;
    ui::ColorRef m_disabledEndColor;
    ui::ImageRef m_normalImage;
    ui::ImageRef m_highlightImage;
    ui::ImageRef m_disabledImage;
    ui::ImageRef m_maskImage;
    ui::ColorRef m_fontColor;
    bool m_titleSet { false };
};
