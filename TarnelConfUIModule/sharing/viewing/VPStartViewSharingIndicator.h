#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/AttributedString.h"
#include "ui/View.h"

// The page shown in a received share's view until its content arrives: the
// sharer's name followed by " has started screen sharing", with a hint to
// double-click for full screen when the window will not go full screen by
// itself. It draws no background, so the render view shows through.
class VPStartViewSharingIndicator : public ui::View {
public:
    static std::shared_ptr<VPStartViewSharingIndicator> create(const ui::Rect& frame);
    ~VPStartViewSharingIndicator() override;

    const std::optional<std::string>& screenName() const { return m_screenName; }
    void setScreenName(std::optional<std::string> name) { m_screenName = std::move(name); }

    void setFrame(const ui::Rect& frame) override;
    void startIndicator();
    void stopIndicator();
    std::string getInfoString() const;
    // White text in "Lucida Grande" 13 (the system font when missing); null for null.
    static std::optional<ui::AttributedString> getAttributedStringFromString(const std::optional<std::string>& text);
    void drawRect(const ui::Rect& dirtyRect) override;
    void cleanUp() { m_screenName.reset(); }

protected:
    using ui::View::View;

private:
    std::optional<std::string> m_screenName;
};
