#pragma once

#include <cstdint>
#include <memory>

#include "annotation/panels/VMAnnoPanel.h"
#include "annotation/panels/VMAnnoPanelDelegates.h"

class VMAnnoSpotlightPanel;
using VMAnnoSpotlightPanelRef = std::shared_ptr<VMAnnoSpotlightPanel>;

// The panel of the sharer's Spotlight button: the spotlight (tool type 3)
// and the arrow (4). A click tells the delegate the tool type; the current
// tool shows its hover image. Unlike the other panels it hides when the
// application deactivates.
class VMAnnoSpotlightPanel : public VMAnnoPanel {
public:
    static constexpr int32_t kSpotlight = 3;
    static constexpr int32_t kArrow = 4;

    static VMAnnoSpotlightPanelRef create();

    std::shared_ptr<VMAnnoSpotlightPanelDelegate> spotlightDelegate() const { return m_spotlightDelegate.lock(); }
    // Not retained.
    void setSpotlightDelegate(const std::weak_ptr<VMAnnoSpotlightPanelDelegate>& delegate) { m_spotlightDelegate = delegate; }

    void updateUIWithCurrentTool(int32_t toolType);
    void onControlButtonClicked(VMButton& sender);
    void cleanUp();

protected:
    VMAnnoSpotlightPanel();

private:
    void initSubviews();
    bool addButtonWithImage(const ui::ImageRef& image, const ui::ImageRef& selectedImage, const ui::Rect& frame, int32_t tag,
                            const std::string& title);

    std::weak_ptr<VMAnnoSpotlightPanelDelegate> m_spotlightDelegate;
};
