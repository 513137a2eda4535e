#pragma once

#include <memory>

#include "core/VMInvisibleInSharing.h"
#include "ui/Panel.h"

// The panel of the mirroring receiver's download; like the meeting's other
// windows it is kept out of what is shared.
class VMCastrelDownloadWindow : public ui::Panel, public VMInvisibleInSharing {
public:
    static std::shared_ptr<VMCastrelDownloadWindow> create(const ui::Rect& contentRect, uint32_t styleMask);

protected:
    VMCastrelDownloadWindow(const ui::Rect& contentRect, uint32_t styleMask) : ui::Panel(contentRect, styleMask) { }
};
