#pragma once

#include <memory>

#include "core/VMInvisibleInSharing.h"
#include "ui/Panel.h"

class VMAnnotationMgr;
class VMMenu;

// The floating palette of annotation tools of one annotation manager.
//
// Not built yet: its operations the annotation manager calls are declared,
// doing nothing; the manager makes none in the running client (its maker is
// on the declared list), so annotating has no palette.
class VMAnnoToolWindow : public ui::Panel, public VMInvisibleInSharing {
public:
    // Not retained.
    virtual void setAnnotationMgr(const std::weak_ptr<VMAnnotationMgr>& /*manager*/) { }
    // Marks the current tool and shows the buttons the user may use.
    virtual void updateUI() { }
    virtual void updateRedoUndoButtons() { }
    // The Clear button's menu while it is open, else null.
    virtual std::shared_ptr<VMMenu> clearMenu() const { return nullptr; }
    virtual void closeClearMenu() { }
    virtual void cleanUp() { }

protected:
    explicit VMAnnoToolWindow(const ui::Rect& contentRect)
        : ui::Panel(contentRect, ui::WindowStyle::NonactivatingPanel)
    {
    }
};
