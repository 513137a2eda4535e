#pragma once

#include <memory>
#include <vector>

#include "ui/View.h"
#include "video/render/VMConfRenderViewInfoTipProtocol.h"

class VMConfRenderViewInfoTipView;
using VMConfRenderViewInfoTipViewRef = std::shared_ptr<VMConfRenderViewInfoTipView>;

// A transparent strip over a video tile that draws small pictures (badges and
// name labels) where its items say. It takes no clicks, key focus or touches.
class VMConfRenderViewInfoTipView : public ui::View, public VMConfRenderViewInfoTipProtocol {
public:
    static VMConfRenderViewInfoTipViewRef create(const ui::Rect& frame);

    const std::vector<VMConfRenderViewInfoTipItemRef>& infoContents() const { return m_infoContents; }

    void addInfoItem(const VMConfRenderViewInfoTipItemRef& item) override;
    void drawAllInfos() override;
    void clearAllInfos() override;
    void cleanup();

    void drawRect(const ui::Rect& dirtyRect) override;
    bool acceptsFirstMouse(const ui::Event* /*event*/) override { return false; }
    bool acceptsFirstResponder() override { return false; }
    bool acceptsTouchEvents() const { return false; }

protected:
    using ui::View::View;

private:
    std::vector<VMConfRenderViewInfoTipItemRef> m_infoContents;
};
