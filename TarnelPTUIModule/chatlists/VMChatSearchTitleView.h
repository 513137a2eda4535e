#pragma once

#include <memory>

#include "chatlists/VMChatGroupListBaseView.h"

class VMChatSearchTitleInfo;
namespace ui {
class ProgressIndicator;
}

// A section title of the contacts panel's search results; while the panel
// waits for the server's answer (`hasAnimation`, not the contacts title) it
// shows a spinner on white in place of the title.
class VMChatSearchTitleView : public VMChatGroupListBaseView {
public:
    static std::shared_ptr<VMChatSearchTitleView> create(const ui::Rect& frame = ui::Rect(0, 0, 300, 28));
    ~VMChatSearchTitleView() override;

    const std::shared_ptr<VMChatSearchTitleInfo>& titleInfo() const { return m_titleInfo; }
    void setTitleInfo(std::shared_ptr<VMChatSearchTitleInfo> info) { m_titleInfo = std::move(info); }
    // The spinner; nil until first needed.
    const std::shared_ptr<ui::ProgressIndicator>& progress() const { return m_progress; }

    void updateUI() override;
    void addAnimation();
    void drawRect(const ui::Rect& dirtyRect) override;
    void viewDidMoveToWindow() override;

protected:
    explicit VMChatSearchTitleView(const ui::Rect& frame)
        : VMChatGroupListBaseView(frame)
    {
    }

private:
    bool isWaiting() const;

    std::shared_ptr<VMChatSearchTitleInfo> m_titleInfo;
    std::shared_ptr<ui::ProgressIndicator> m_progress;
};
