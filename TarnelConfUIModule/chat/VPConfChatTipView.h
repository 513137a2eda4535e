#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/Forward.h"
#include "ui/Geometry.h"
#include "ui/Image.h"
#include "ui/View.h"

namespace ui {
class ImageView;
class TextField;
}

// The pop-up that announces a new chat message near the toolbar's chat
// button: the sender's picture on the left, a title line and the message
// line on the right. A click on it opens the chat addressed for a reply and
// dismisses the tip. The toolbar's tips manager makes and fills it.
class VPConfChatTipView : public ui::View {
public:
    // Tags of the subviews.
    static constexpr long kAvatarTag = 0;
    static constexpr long kTitleTag = 1;
    static constexpr long kMessageTag = 2;

    static std::shared_ptr<VPConfChatTipView> create(const ui::Rect& frame);
    ~VPConfChatTipView() override;

    void setFromUserId(int32_t userId) { m_fromUserId = userId; }
    void setToUserId(int32_t userId) { m_toUserId = userId; }
    int32_t fromUserId() const { return m_fromUserId; }
    int32_t toUserId() const { return m_toUserId; }
    // Nil images and empty texts are ignored: the previous one stays.
    void setAvatarImage(const ui::ImageRef& image);
    void setName(const std::string& name);
    void setMessage(const std::string& message);

    ui::ImageRef avatarImage() const;
    std::string name() const;
    std::string message() const;
    const std::shared_ptr<ui::ImageView>& avatarView() const { return m_avatarView; }
    const std::shared_ptr<ui::TextField>& titleField() const { return m_titleField; }
    const std::shared_ptr<ui::TextField>& messageField() const { return m_messageField; }

    void mouseUp(const ui::Event& event) override;

protected:
    explicit VPConfChatTipView(const ui::Rect& frame) : ui::View(frame) { }

private:
    void initSubviews();

    int32_t m_fromUserId { 0 };
    int32_t m_toUserId { 0 };
    std::shared_ptr<ui::ImageView> m_avatarView;
    std::shared_ptr<ui::TextField> m_titleField;
    std::shared_ptr<ui::TextField> m_messageField;
};
