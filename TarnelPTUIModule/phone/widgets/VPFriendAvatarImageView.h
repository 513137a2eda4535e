#pragma once

#include <memory>

#include "ui/ImageView.h"

// A contact's picture in a thin grey frame on white, inset by one point; the
// default avatar when the view has no picture.
class VPFriendAvatarImageView : public ui::ImageView {
public:
    static std::shared_ptr<VPFriendAvatarImageView> create(const ui::Rect& frame);

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::ImageView::ImageView;
};
