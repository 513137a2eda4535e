#pragma once

#include <memory>

#include "core/VPConfView.h"

class VPConfVideoMainView;
using VPConfVideoMainViewRef = std::shared_ptr<VPConfVideoMainView>;

// The root view of the meeting window's content: every video, share,
// gallery, quick-start and waiting-room view lives in it. It fills itself in
// the meeting's dark grey and never takes the keyboard.
class VPConfVideoMainView : public VPConfView {
public:
    static VPConfVideoMainViewRef create(const std::shared_ptr<base::Object>& controller, const ui::Rect& frame);

    void drawRect(const ui::Rect& dirtyRect) override;
    bool canBecomeKeyView() override { return false; }

protected:
    using VPConfView::VPConfView;
};
