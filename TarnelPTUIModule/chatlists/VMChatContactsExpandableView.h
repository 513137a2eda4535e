#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "chatlists/VMChatGroupListBaseView.h"

class VMChatTitleInfo;
class VMColorfulTitleButton;
namespace ui {
class TextField;
}

// The header of a group in the contacts panel's outline: a disclosure
// triangle, the title and the member count. A click asks the panel to expand
// or collapse the group ("kIM_listFloatGroupClicked"); a group chat's header
// (type 2) offers Chat and Meet while the pointer is over it.
class VMChatContactsExpandableView : public VMChatGroupListBaseView {
public:
    // The type of a group chat, the only header with buttons.
    static constexpr uint64_t kGroupChatType = 2;

    static std::shared_ptr<VMChatContactsExpandableView> create(const ui::Rect& frame = ui::Rect(0, 0, 300, 28));

    const std::shared_ptr<VMChatTitleInfo>& titleInfo() const { return m_titleInfo; }
    void setTitleInfo(std::shared_ptr<VMChatTitleInfo> info) { m_titleInfo = std::move(info); }
    const std::shared_ptr<ui::TextField>& number() const { return m_number; }
    const std::shared_ptr<VMColorfulTitleButton>& chatButton() const { return m_chatButton; }
    const std::shared_ptr<VMColorfulTitleButton>& meetButton() const { return m_meetButton; }

    void updateUI() override;
    void chat(const base::Object* sender);
    void meet(const base::Object* sender);
    // A press does nothing: the click is reported on release.
    void mouseDown(const ui::Event&) override { }
    void mouseUp(const ui::Event& event) override;
    void enteredView() override;
    void existedView() override;
    bool chatable() override;
    bool meetable() override;
    void drawRect(const ui::Rect& dirtyRect) override;

    void showButton();
    void updateUIAfterMouseMove();

protected:
    explicit VMChatContactsExpandableView(const ui::Rect& frame)
        : VMChatGroupListBaseView(frame)
    {
    }

private:
    void awakeFromNib();
    double countWidth() const;
    void placeTitle(double width);
    std::optional<std::string> sessionID() const;

    std::shared_ptr<VMChatTitleInfo> m_titleInfo;
    std::shared_ptr<ui::TextField> m_number;
    std::shared_ptr<VMColorfulTitleButton> m_chatButton;
    std::shared_ptr<VMColorfulTitleButton> m_meetButton;
};
