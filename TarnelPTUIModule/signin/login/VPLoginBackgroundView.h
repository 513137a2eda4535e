#pragma once

#include <memory>

#include "ui/Image.h"
#include "ui/View.h"

// The sign-in window's background: one image stretched over the bounds.
// Nothing gives it an image today, so it draws nothing.
class VPLoginBackgroundView : public ui::View {
public:
    static std::shared_ptr<VPLoginBackgroundView> create(const ui::Rect& frame = {});
    ~VPLoginBackgroundView() override { cleanUp(); }

    ui::ImageRef bgImage() const { return m_bgImage; }
    void setBgImage(ui::ImageRef image);
    void cleanUp() { m_bgImage.reset(); }

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VPLoginBackgroundView(const ui::Rect& frame);

private:
    ui::ImageRef m_bgImage;
};
