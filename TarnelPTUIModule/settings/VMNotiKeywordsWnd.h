#pragma once

#include <memory>

#include "ui/Panel.h"

class VMNotiKeywordsView;

// The sheet in which the user edits the keywords that always notify, as free
// text with commas between them. The notifications tab makes one with itself
// and shows it after updateUI.
class VMNotiKeywordsWnd : public ui::Panel {
public:
    // Always titled, buffered, not deferred, whatever the caller asks.
    static std::shared_ptr<VMNotiKeywordsWnd> create(const ui::Rect& contentRect);

    // The content view's updateUI.
    virtual void updateUI();
    virtual void cleanUp() { }
    // Marks a window the shared-screen protection makes ignore the mouse.
    void invisibleInSharing() { }
    std::shared_ptr<VMNotiKeywordsView> keywordsView() const;

    bool canBecomeKeyWindow() const override { return true; }
    bool acceptsFirstResponder() override { return true; }

protected:
    explicit VMNotiKeywordsWnd(const ui::Rect& contentRect);
};
