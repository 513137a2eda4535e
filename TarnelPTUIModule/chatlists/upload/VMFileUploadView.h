#pragma once

#include <memory>

#include "base/Subscriptions.h"
#include "ui/View.h"

class VMFileUploadView;

// What the row background tells its row about the pointer.
class VMFileUploadViewDelegate {
public:
    virtual void fileUploadViewHoverOn(VMFileUploadView& view) = 0;
    virtual void fileUploadViewHoverOut(VMFileUploadView& view) = 0;

protected:
    ~VMFileUploadViewDelegate() = default;
};

// The background of an upload row: a light rounded shape that darkens under
// the pointer. It tells its delegate the hover state on every redraw, and
// keeps its look while held on (the row is being renamed).
class VMFileUploadView : public ui::View {
public:
    static constexpr uint32_t kTrackingOptions = 1089;

    static std::shared_ptr<VMFileUploadView> create(const ui::Rect& frame);
    ~VMFileUploadView() override;

    // Not retained.
    void setDelegate(VMFileUploadViewDelegate* delegate) { m_delegate = delegate; }
    bool mouseIn() const { return m_mouseIn; }
    bool holdon() const { return m_holdon; }
    void setHoldon(bool holdon) { m_holdon = holdon; }
    bool highlight() const { return m_highlight; }
    void setHighlight(bool highlight);

    void drawRect(const ui::Rect& dirtyRect) override;
    void updateTrackingAreas() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void viewDidMoveToWindow() override;

protected:
    explicit VMFileUploadView(const ui::Rect& frame) : ui::View(frame) { }

private:
    void setMouseIn(bool in);

    VMFileUploadViewDelegate* m_delegate { nullptr };
    bool m_mouseIn { false };
    bool m_highlight { false };
    bool m_holdon { false };
    std::shared_ptr<ui::TrackingArea> m_trackingArea;
    base::Subscriptions m_windowSubscriptions;
};

// Fills what it draws with the focus colour.
class VMFileUploadColorfulView : public ui::View {
public:
    static std::shared_ptr<VMFileUploadColorfulView> create(const ui::Rect& frame);
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMFileUploadColorfulView(const ui::Rect& frame) : ui::View(frame) { }
};

// The pink rounded background of the too-many-files notice.
class VMFileUploadExceedView : public ui::View {
public:
    static std::shared_ptr<VMFileUploadExceedView> create(const ui::Rect& frame);
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMFileUploadExceedView(const ui::Rect& frame) : ui::View(frame) { }
};
