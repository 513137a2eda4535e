#pragma once

#include <memory>
#include <string>

#include "ui/ViewController.h"

class VMChatMenuTextFieldCell;
class VMChatSearchMenuView;

// One entry of the chat search drop-down: the "search content for" row, a
// contact, a group, or a header ("Filter by Contacts") that cannot be chosen.
// Its view is a VMChatSearchMenuView, which the drop-down highlights.
class VMChatSearchMenuViewController : public ui::ViewController {
public:
    static constexpr double kEntryHeight = 24;
    static constexpr double kEntryWidth = 250;
    // Room a public group's entry keeps right of its name.
    static constexpr double kPublicRoom = 120;

    // An entry with its view loaded, selectable.
    static std::shared_ptr<VMChatSearchMenuViewController> init();

    std::string name() const;
    void setName(const std::string& name);
    bool selectable() const { return m_selectable; }
    // NO makes a header entry: its name grey and 2 points further left.
    void setSelectable(bool selectable);
    bool isPublic() const { return m_isPublic; }
    // YES narrows the name to leave room right of it.
    void setIsPublic(bool isPublic);
    bool isGroup() const { return m_isGroup; }
    void setIsGroup(bool isGroup) { m_isGroup = isGroup; }
    const std::string& jid() const { return m_jid; }
    void setJid(const std::string& jid) { m_jid = jid; }

    std::shared_ptr<VMChatSearchMenuView> menuView() const;
    const std::shared_ptr<VMChatMenuTextFieldCell>& nameField() const { return m_nameField; }
    const std::shared_ptr<VMChatMenuTextFieldCell>& publicField() const { return m_publicField; }

protected:
    VMChatSearchMenuViewController() = default;
    void loadView() override;

private:
    void awakeFromNib();

    std::shared_ptr<VMChatMenuTextFieldCell> m_nameField;
    std::shared_ptr<VMChatMenuTextFieldCell> m_publicField;
    bool m_selectable { false };
    bool m_isPublic { false };
    bool m_isGroup { false };
    std::string m_jid;
};
