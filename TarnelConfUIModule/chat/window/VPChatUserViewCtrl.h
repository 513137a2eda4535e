#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ui/Image.h"
#include "ui/ViewController.h"

class VMPTRoundImageView;
class VPChatUserBackView;
namespace ui {
class TextField;
}

// A user tile of the chat: the avatar and the name of one participant, or of
// the whole group ("All"). Its view is built when the controller is made.
class VPChatUserViewCtrl : public ui::ViewController {
public:
    static constexpr const char* kInterfaceName = "VPChatUserView";
    static constexpr double kWidth = 200;
    static constexpr double kHeight = 48;

    static std::shared_ptr<VPChatUserViewCtrl> create();
    ~VPChatUserViewCtrl() override;

    void loadView() override;

    bool selected() const;
    void setSelected(bool selected);
    ui::ImageRef getImage() const;
    // Shows the group, or the participant of userID (nothing changes for an
    // unknown one).
    void updateView();

    bool shouldHide() const { return m_shouldHide; }
    void setShouldHide(bool hide) { m_shouldHide = hide; }
    bool isGroup() const { return m_isGroup; }
    void setIsGroup(bool group) { m_isGroup = group; }
    int32_t userID() const { return m_userID; }
    void setUserID(int32_t id) { m_userID = id; }
    const std::optional<std::string>& name() const { return m_name; }
    void setName(std::optional<std::string> name) { m_name = std::move(name); }

    const std::shared_ptr<VMPTRoundImageView>& avatarImageView() const { return m_avatar; }
    const std::shared_ptr<ui::TextField>& nameField() const { return m_nameField; }

private:
    VPChatUserViewCtrl() = default;
    VPChatUserBackView* backView() const;
    void show(const std::string& name, const ui::ImageRef& avatar);

    std::shared_ptr<VMPTRoundImageView> m_avatar;
    std::shared_ptr<ui::TextField> m_nameField;
    bool m_shouldHide { false };
    bool m_isGroup { false };
    int32_t m_userID { 0 };
    std::optional<std::string> m_name;
};
