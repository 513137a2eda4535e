#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/View.h"

// The confidential watermark laid over a video or a share.
//
// Not built yet: it keeps the text it is given and draws nothing.
class VMConfSharingWaterMarkView : public ui::View {
public:
    static std::shared_ptr<VMConfSharingWaterMarkView> create(const ui::Rect& frame)
    {
        return std::shared_ptr<VMConfSharingWaterMarkView>(new VMConfSharingWaterMarkView(frame));
    }
    const std::optional<std::string>& waterMarkText() const { return m_waterMarkText; }
    virtual void setWaterMarkText(std::optional<std::string> text) { m_waterMarkText = std::move(text); }

protected:
    using ui::View::View;

private:
    std::optional<std::string> m_waterMarkText;
};
