#pragma once

#include <cstdint>
#include <memory>

#include "chatwindows/popups/ChatPopupList.h"
#include "ui/Image.h"
#include "ui/View.h"

// The contact search popup's window.
class VMChatSearchListWindow : public chatwindows::ChatPopupWindow {
public:
    static std::shared_ptr<VMChatSearchListWindow> create(const ui::Rect& contentRect);

protected:
    using chatwindows::ChatPopupWindow::ChatPopupWindow;
};

// The contact search popup's white card, corners rounded by 3 points.
class VMChatSearchListWindowContentView : public chatwindows::ChatPopupContentView {
public:
    static constexpr double kCornerRadius = 3;
    static std::shared_ptr<VMChatSearchListWindowContentView> create(const ui::Rect& frame);

protected:
    explicit VMChatSearchListWindowContentView(const ui::Rect& frame)
        : chatwindows::ChatPopupContentView(frame, kCornerRadius)
    {
    }
};

// A contact's picture in a circle: a square 8 points smaller than the
// cell's shorter side, moved 6 points right and 4 up from the corner of the
// centred square of that side.
class VMChatSearchImageCell : public ui::View {
public:
    static std::shared_ptr<VMChatSearchImageCell> create(const ui::Rect& frame, ui::ImageRef image);
    const ui::ImageRef& image() const { return m_image; }
    ui::Rect imageSquare() const;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    VMChatSearchImageCell(const ui::Rect& frame, ui::ImageRef image)
        : ui::View(frame)
        , m_image(std::move(image))
    {
    }

private:
    ui::ImageRef m_image;
};

// A contact's presence: the mobile, offline, away or busy picture centred in
// the cell, or a green dot for online on a desktop.
class VMChatSearchPresenceCell : public ui::View {
public:
    static constexpr double kDotSide = 8;
    static std::shared_ptr<VMChatSearchPresenceCell> create(const ui::Rect& frame);
    int64_t presenceID() const { return m_presenceID; }
    void setPresenceID(int64_t presence);
    // The picture's name for a code; empty for the dot and for codes drawn as nothing.
    static const char* imageNameOf(int64_t presence);
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;

private:
    void drawDot();

    int64_t m_presenceID { 0 };
};
