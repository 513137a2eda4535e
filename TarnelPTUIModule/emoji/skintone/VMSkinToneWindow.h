#pragma once

#include <cstdint>
#include <memory>

#include "ui/Window.h"

class VMSkinToneView;

// The skin-tone chooser's borderless pop-up, one level above normal windows.
// While it shows, a mouse press (left or right) or a right release in any
// other window closes it; the event goes on as usual.
class VMSkinToneWindow : public ui::Window {
public:
    static std::shared_ptr<VMSkinToneWindow> create(const ui::Rect& contentRect);
    ~VMSkinToneWindow() override;

    std::shared_ptr<VMSkinToneView> view() const { return m_view; }
    void addLocalMouseEvt();
    void cleanUp();
    // Marks the pop-up as one that meeting screen sharing leaves out.
    void invisibleInSharing() { }

protected:
    explicit VMSkinToneWindow(const ui::Rect& contentRect);

private:
    void initWithContentRect(const ui::Rect& contentRect);

    uint64_t m_localMouseEventMonitor { 0 };
    std::shared_ptr<VMSkinToneView> m_view;
};
