#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ui/Geometry.h"
#include "ui/View.h"

namespace sim {

// The picture the simulated share interface draws for a received share: the
// sharer's screen at the shape of its content, as large as the view holds
// it and centred (black bars around), showing a window captioned with the
// sharer's name in their colour, lines of text in it, and a pointer that
// moves across with the time the frame was drawn at, so that two pictures
// show that frames arrive. It fills the view it was asked to draw into,
// below the view's own content, and follows the view's size.
class SimShareFrame : public ui::View {
public:
    // The shape of a shared screen whose size is not known.
    static constexpr ui::Size kDefaultContentSize { 1920, 1080 };

    // Puts a frame into `host` unless one is there, and has it show the
    // share of that user; answers the frame.
    static std::shared_ptr<SimShareFrame> showIn(ui::View& host, uint32_t userId, std::string_view name,
                                                 ui::Size contentSize = kDefaultContentSize);
    static void removeFrom(ui::View& host);
    static std::shared_ptr<SimShareFrame> findIn(const ui::View& host);

    // "Priya Nair's screen"; "Shared screen" without a name.
    static std::string captionOf(std::string_view name);
    // Where the shared screen lies in `area`. Fitted: the content's shape, as
    // large as fits, centred; all of `area` for a content without a size. Not
    // fitted: the content at its own size from the top left corner of `area`
    // (what does not fit is cut off).
    static ui::Rect screenRect(const ui::Rect& area, ui::Size contentSize, bool fitted = true);

    uint32_t userId() const { return m_userId; }
    const std::string& caption() const { return m_caption; }
    ui::Size contentSize() const { return m_contentSize; }
    // A new frame of the share arrives: drawn again.
    void showShare(uint32_t userId, std::string_view name, ui::Size contentSize);
    // Fitted into the view (the default) or at the content's own size.
    bool isFitted() const { return m_fitted; }
    void setFitted(bool fitted);

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;

private:
    void drawSharedWindow(const ui::Rect& screen);

    uint32_t m_userId { 0 };
    std::string m_caption;
    ui::Size m_contentSize { kDefaultContentSize };
    bool m_fitted { true };
};

} // namespace sim
