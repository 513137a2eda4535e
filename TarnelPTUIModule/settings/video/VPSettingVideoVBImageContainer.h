#pragma once

#include <memory>

#include "ui/ScrollView.h"

// The scroll view of the virtual-background list: white, with a grey
// one-point border; its document view holds the list's buttons.
class VPSettingVideoVBImageContainer : public ui::ScrollView {
public:
    static std::shared_ptr<VPSettingVideoVBImageContainer> create(const ui::Rect& frame);

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VPSettingVideoVBImageContainer(const ui::Rect& frame);
};
