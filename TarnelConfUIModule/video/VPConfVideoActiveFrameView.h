#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/View.h"

// The frame of the active-speaker video: its background, the bandwidth
// prompt above the video and the confidential watermark.
//
// Not built yet: it keeps the prompt, the video rectangle and whether the
// watermark shows, and draws nothing of them.
class VPConfVideoActiveFrameView : public ui::View {
public:
    static std::shared_ptr<VPConfVideoActiveFrameView> create(const ui::Rect& frame)
    {
        return std::shared_ptr<VPConfVideoActiveFrameView>(new VPConfVideoActiveFrameView(frame));
    }

    // It takes the keyboard so that the camera-control pad can be steered.
    bool acceptsFirstResponder() override { return true; }

    virtual void showWaterMarkView() { m_waterMarkShown = true; }
    virtual void hideWaterMarkView() { m_waterMarkShown = false; }
    virtual void updatePromptString(const std::optional<std::string>& prompt, const ui::Rect& videoRect)
    {
        m_promptString = prompt;
        m_videoRect = videoRect;
        setNeedsDisplay(true);
    }

    bool isWaterMarkShown() const { return m_waterMarkShown; }
    const std::optional<std::string>& promptString() const { return m_promptString; }
    const ui::Rect& videoRect() const { return m_videoRect; }

protected:
    using ui::View::View;

private:
    bool m_waterMarkShown { false };
    std::optional<std::string> m_promptString;
    ui::Rect m_videoRect;
};
