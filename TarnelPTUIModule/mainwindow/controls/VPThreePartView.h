#pragma once

#include <memory>

#include "ui/Image.h"
#include "ui/View.h"

// A view that stretches a three-part image across its bounds: left cap,
// stretched middle, right cap.
class VPThreePartView : public ui::View {
public:
    static std::shared_ptr<VPThreePartView> create(const ui::Rect& frame = {});
    ~VPThreePartView() override { cleanUp(); }

    const ui::ImageRef& leftImage() const { return m_leftImage; }
    void setLeftImage(ui::ImageRef image);
    const ui::ImageRef& middleImage() const { return m_middleImage; }
    void setMiddleImage(ui::ImageRef image);
    const ui::ImageRef& rightImage() const { return m_rightImage; }
    void setRightImage(ui::ImageRef image);

    // Lets the three images go.
    virtual void cleanUp();

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VPThreePartView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }

private:
    ui::ImageRef m_leftImage;
    ui::ImageRef m_middleImage;
    ui::ImageRef m_rightImage;
};
