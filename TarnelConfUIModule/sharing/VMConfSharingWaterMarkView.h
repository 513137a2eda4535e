#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/View.h"

// The confidential watermark laid over a received share or a video: the
// meeting's watermark text drawn large, rotated 30 degrees and nearly
// transparent (filled white, outlined black, both at alpha 0.03), centred in
// the view. Nothing is drawn without a text.
class VMConfSharingWaterMarkView : public ui::View {
public:
    static std::shared_ptr<VMConfSharingWaterMarkView> create(const ui::Rect& frame)
    {
        return std::shared_ptr<VMConfSharingWaterMarkView>(new VMConfSharingWaterMarkView(frame));
    }
    ~VMConfSharingWaterMarkView() override { m_waterMarkString.reset(); }

    const std::optional<std::string>& waterMarkString() const { return m_waterMarkString; }
    virtual void setWaterMarkString(std::optional<std::string> text)
    {
        m_waterMarkString = std::move(text);
        setNeedsDisplay(true);
    }
    // The names the video frames use for the same text.
    const std::optional<std::string>& waterMarkText() const { return waterMarkString(); }
    void setWaterMarkText(std::optional<std::string> text) { setWaterMarkString(std::move(text)); }

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;

private:
    std::optional<std::string> m_waterMarkString;
};
