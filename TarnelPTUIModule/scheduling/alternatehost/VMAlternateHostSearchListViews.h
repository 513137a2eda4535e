#pragma once

#include <memory>

#include "ui/TextField.h"
#include "ui/View.h"
#include "ui/Window.h"

// The drop-down list's window: borderless, see-through around its content,
// one level above normal windows. It answers invisibleInSharing, so the
// meeting's remote control can switch its mouse handling.
class VMAlternateHostSearchListWindow : public ui::Window {
public:
    static std::shared_ptr<VMAlternateHostSearchListWindow> create(const ui::Rect& contentRect);

    void invisibleInSharing() { }

protected:
    explicit VMAlternateHostSearchListWindow(const ui::Rect& contentRect);
};

// The list window's content: clear, with a white rounded rectangle.
class VMAlternateHostSearchListWindowContentView : public ui::View {
public:
    static constexpr double kCornerRadius = 3;
    static std::shared_ptr<VMAlternateHostSearchListWindowContentView> create(const ui::Rect& frame);
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;
};

// A row's name: grey system text of 13 points, 5 points in from the left,
// 20 points high and centred in the row.
class VMAlternateHostSearchNameCell : public ui::TextField {
public:
    static std::shared_ptr<VMAlternateHostSearchNameCell> create(const ui::Rect& frame = {});

    ui::Rect textRect() const override;
    // A full-text frame for a cut name: as wide as the text and 10 more.
    ui::Rect expansionFrameWithFrame(const ui::Rect& standard) const;

protected:
    explicit VMAlternateHostSearchNameCell(const ui::Rect& frame) : ui::TextField(frame) { }
};
