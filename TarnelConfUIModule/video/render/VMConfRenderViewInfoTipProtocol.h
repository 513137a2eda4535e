#pragma once

#include <string>

#include "video/render/VMConfRenderViewInfoTipItem.h"

// What a video render needs of the view it decorates: the information strip's
// items and, optionally, the panel that shows a name in place of a picture.
class VMConfRenderViewInfoTipProtocol {
public:
    virtual void addInfoItem(const VMConfRenderViewInfoTipItemRef& item) = 0;
    virtual void drawAllInfos() = 0;
    virtual void clearAllInfos() = 0;
    virtual void showAvatarView() { }
    virtual void hideAvatarView() { }
    virtual void setAvatarViewUserName(const std::string& /*name*/) { }

protected:
    ~VMConfRenderViewInfoTipProtocol() = default;
};
