#pragma once

#include <string>

#include "base/Object.h"
#include "ui/Color.h"
#include "ui/Geometry.h"
#include "ui/Image.h"

// A button cell that draws images in place of a bezel: a background image
// (another one while highlighted), the image left of the title and the title
// in its own colours.
//
// Not built yet: the interface files that use it are not loaded, so nothing
// makes one; its drawing operations draw nothing.
class VPButtonCell : public base::Object {
public:
    virtual void drawBezelWithFrame(const ui::Rect& /*frame*/) { }
    virtual void drawImage(const ui::ImageRef& /*image*/, const ui::Rect& /*frame*/) { }
    virtual ui::Rect drawTitle(const std::string& /*title*/, const ui::Rect& /*frame*/) { return {}; }

protected:
    VPButtonCell() = default;
};
