#pragma once

#include <memory>

#include "chatwindows/popups/ChatPopupList.h"
#include "ui/Image.h"
#include "ui/View.h"

// The mention popup's window.
class VMChatGroupListWindow : public chatwindows::ChatPopupWindow {
public:
    static std::shared_ptr<VMChatGroupListWindow> create(const ui::Rect& contentRect);

protected:
    using chatwindows::ChatPopupWindow::ChatPopupWindow;
};

// The mention popup's white card, corners rounded by 5 points.
class VMChatGroupListWindowContentView : public chatwindows::ChatPopupContentView {
public:
    static constexpr double kCornerRadius = 5;
    static std::shared_ptr<VMChatGroupListWindowContentView> create(const ui::Rect& frame);

protected:
    explicit VMChatGroupListWindowContentView(const ui::Rect& frame)
        : chatwindows::ChatPopupContentView(frame, kCornerRadius)
    {
    }
};

// A member's picture in a circle: the square of the cell's shorter side less
// 2 points, centred in the cell.
class VMChatGroupImageCell : public ui::View {
public:
    static std::shared_ptr<VMChatGroupImageCell> create(const ui::Rect& frame, ui::ImageRef image);
    const ui::ImageRef& image() const { return m_image; }
    // Where the picture goes in the cell's bounds.
    ui::Rect imageSquare() const;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    VMChatGroupImageCell(const ui::Rect& frame, ui::ImageRef image)
        : ui::View(frame)
        , m_image(std::move(image))
    {
    }

private:
    ui::ImageRef m_image;
};
