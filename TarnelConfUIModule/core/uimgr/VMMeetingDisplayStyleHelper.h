#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"

class VMMeetingDisplayStyle;

// Decides between the single-screen and the dual-screen meeting layout and
// owns both layout objects: dual (mask 1) when the system has two screens or
// more, the dual-monitor setting holds and the user is no view-only attendee;
// single (mask 0) otherwise. The choice is made again only when the UI
// manager asks (onConfStart, reCheckDisplayStyle), not on screen changes.
class VMMeetingDisplayStyleHelper : public base::Object {
public:
    static constexpr int32_t kSingleStyle = 0;
    static constexpr int32_t kDualStyle = 1;

    // Made with both layout objects and the style checked.
    static std::shared_ptr<VMMeetingDisplayStyleHelper> create();

    void initHelper();
    void uninitHelper();
    void initSingleStyle();
    void initDualStyle();
    void checkDisplayStyle();
    void reCheckDisplayStyle() { checkDisplayStyle(); }
    void onConfStart() { checkDisplayStyle(); }
    // Releases both layout objects and goes back to the single mask; the
    // owner calls it before letting the helper go.
    void cleanup() { uninitHelper(); }
    void resetDisplayStyle() { }

    int32_t styleMask() const { return m_styleMask; }
    void setStyleMask(int32_t mask);
    // The layout object of the mask; null for any other mask and after cleanup.
    std::shared_ptr<VMMeetingDisplayStyle> currentDisplayStyle() const;
    const std::shared_ptr<VMMeetingDisplayStyle>& singleStyle() const { return m_singleStyle; }
    const std::shared_ptr<VMMeetingDisplayStyle>& dualStyle() const { return m_dualStyle; }

protected:
    VMMeetingDisplayStyleHelper() = default;
    // Tests put recording styles here.
    virtual std::shared_ptr<VMMeetingDisplayStyle> makeSingleStyle();
    virtual std::shared_ptr<VMMeetingDisplayStyle> makeDualStyle();

private:
    int32_t m_styleMask { kSingleStyle };
    std::shared_ptr<VMMeetingDisplayStyle> m_singleStyle;
    std::shared_ptr<VMMeetingDisplayStyle> m_dualStyle;
};
