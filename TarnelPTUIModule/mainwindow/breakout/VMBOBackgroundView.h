#pragma once

#include <memory>
#include <utility>

#include "mainwindow/breakout/VMBOView.h"
#include "ui/Image.h"

// The breakout dialog's card: a light rounded rectangle with the dialog's
// picture in its top left corner.
class VMBOBackgroundView : public VMBOView {
public:
    static std::shared_ptr<VMBOBackgroundView> create(const ui::Rect& frame);

    void drawRect(const ui::Rect& dirtyRect) override;

    const ui::ImageRef& bkImage() const { return m_bkImage; }
    void setBkImage(ui::ImageRef image) { m_bkImage = std::move(image); }

protected:
    using VMBOView::VMBOView;

private:
    ui::ImageRef m_bkImage;
};
