#pragma once

#include <memory>

#include "core/VMInvisibleInSharing.h"
#include "ui/Panel.h"

// The panel of the small confirmation dialogs. It answers the marker
// invisibleInSharing: while a remote participant controls this computer, the
// remote-control manager makes every such window ignore the mouse.
class VPConfirmWindow : public ui::Panel, public VMInvisibleInSharing {
public:
    static std::shared_ptr<VPConfirmWindow> create(const ui::Rect& contentRect, uint32_t styleMask);

protected:
    using ui::Panel::Panel;
};
