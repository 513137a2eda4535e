#pragma once

#include <memory>

#include "ui/Geometry.h"
#include "ui/Image.h"

class VMConfRenderViewInfoTipItem;
using VMConfRenderViewInfoTipItemRef = std::shared_ptr<VMConfRenderViewInfoTipItem>;

// One small picture of a video tile's information strip and where it goes,
// in the strip's coordinates.
class VMConfRenderViewInfoTipItem {
public:
    static VMConfRenderViewInfoTipItemRef create() { return VMConfRenderViewInfoTipItemRef(new VMConfRenderViewInfoTipItem); }

    const ui::ImageRef& itemImage() const { return m_itemImage; }
    void setItemImage(ui::ImageRef image) { m_itemImage = std::move(image); }
    const ui::Rect& itemRect() const { return m_itemRect; }
    void setItemRect(const ui::Rect& rect) { m_itemRect = rect; }

protected:
    VMConfRenderViewInfoTipItem() = default;

private:
    ui::ImageRef m_itemImage;
    ui::Rect m_itemRect {};
};
