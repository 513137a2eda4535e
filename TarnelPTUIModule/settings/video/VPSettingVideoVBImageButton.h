#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMButton.h"

// One item of the virtual-background list, 86 x 52 points: the image's
// thumbnail, or for "None" a grey field with the title. State on means
// selected (a blue frame); the pointer over it shows a grey frame.
class VPSettingVideoVBImageButton : public VMButton {
public:
    static constexpr double kWidth = 86;
    static constexpr double kHeight = 52;

    static std::shared_ptr<VPSettingVideoVBImageButton> create(const ui::Rect& frame);

    // The image file; none for "None".
    const std::optional<std::string>& imagePath() const { return m_imagePath; }
    void setImagePath(std::optional<std::string> path) { m_imagePath = std::move(path); }
    bool isNoImage() const { return m_isNoImage; }
    void setIsNoImage(bool noImage) { m_isNoImage = noImage; }

    bool isFlipped() const override { return true; }
    void drawRect(const ui::Rect& dirtyRect) override;
    void cleanUp() { m_imagePath.reset(); }

protected:
    explicit VPSettingVideoVBImageButton(const ui::Rect& frame);

private:
    void drawTitleField(const ui::Rect& content);

    std::optional<std::string> m_imagePath;
    bool m_isNoImage { false };
};
