#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/Image.h"
#include "ui/Geometry.h"
#include "ui/View.h"

// The pop-up that announces a new chat message near the toolbar's chat
// button: the sender's picture, a title line and the message.
//
// Not built yet: the view keeps what it is given and draws nothing; a click
// on it does not open the chat yet.
class VPConfChatTipView : public ui::View {
public:
    static std::shared_ptr<VPConfChatTipView> create(const ui::Rect& frame)
    {
        return std::shared_ptr<VPConfChatTipView>(new VPConfChatTipView(frame));
    }

    virtual void setFromUserId(int32_t userId) { m_fromUserId = userId; }
    virtual void setToUserId(int32_t userId) { m_toUserId = userId; }
    virtual void setAvatarImage(const ui::ImageRef& image) { m_avatarImage = image; }
    virtual void setName(const std::string& name) { m_name = name; }
    virtual void setMessage(const std::string& message) { m_message = message; }

    int32_t fromUserId() const { return m_fromUserId; }
    int32_t toUserId() const { return m_toUserId; }
    const ui::ImageRef& avatarImage() const { return m_avatarImage; }
    const std::string& name() const { return m_name; }
    const std::string& message() const { return m_message; }

protected:
    explicit VPConfChatTipView(const ui::Rect& frame) : ui::View(frame) { }

private:
    int32_t m_fromUserId { 0 };
    int32_t m_toUserId { 0 };
    ui::ImageRef m_avatarImage;
    std::string m_name;
    std::string m_message;
};
