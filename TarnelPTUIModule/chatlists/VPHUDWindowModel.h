#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/Forward.h"

// One pop-up tip: a title, a description and a picture, which is either a
// friend's avatar (a file path) or one of the resource icons of the tip's kind.
class VPHUDWindowModel : public base::Object {
public:
    static std::shared_ptr<VPHUDWindowModel> create() { return std::shared_ptr<VPHUDWindowModel>(new VPHUDWindowModel()); }

    std::string title;
    std::string desc;
    // The avatar's file path, or the resource icon's path ("" when the
    // resource folder has no artwork for it).
    std::string photoUrl;
    // The resource icon itself (a named placeholder without artwork); null for an avatar.
    ui::ImageRef photo;
    bool photoIsAvatar { false };

protected:
    VPHUDWindowModel() = default;
};
