#pragma once

#include <memory>

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/View.h"

// The bar of the cloud recording storage in use: a white rounded track,
// filled from the left by the used share, green up to 80 %, yellow below
// 100 %, red when full, grey when the account may exceed its storage.
class VPSettingCMRVolumeIndicator : public ui::View {
public:
    static std::shared_ptr<VPSettingCMRVolumeIndicator> create(const ui::Rect& frame = {});

    float ratio() const { return m_ratio; }
    void setRatio(float ratio) { m_ratio = ratio; }
    bool singleColor() const { return m_singleColor; }
    void setSingleColor(bool flag) { m_singleColor = flag; }

    // The colour of the filled part for the current ratio and flag.
    ui::ColorRef fillColor() const;
    // The fill width, rounded up; 0 when nothing is filled.
    double fillWidth() const;
    // A bar rounded on its left side only.
    static ui::BezierPathRef getLeftPathInRect(const ui::Rect& rect);

    void drawRect(const ui::Rect& dirtyRect) override;

private:
    explicit VPSettingCMRVolumeIndicator(const ui::Rect& frame) : ui::View(frame) { }

    float m_ratio { 0 };
    bool m_singleColor { false };
};
