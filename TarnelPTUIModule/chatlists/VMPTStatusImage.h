#pragma once

#include <cstdint>
#include <memory>

#include "ui/View.h"

// The presence icon of a contact in the chat lists and the chat header: the
// muted mark of a group whose notifications are off, the blocked mark, the
// mobile mark, a green dot for available, or the busy, away and offline
// marks, with the presence word as its tooltip. Owners set its state and
// redraw it. Right-clicks go to the view that holds it.
class VMPTStatusImage : public ui::View {
public:
    static std::shared_ptr<VMPTStatusImage> create(const ui::Rect& frame = {});

    // 0 offline, 1 away, 2 in a meeting, 3 available, 4 do not disturb; other
    // values show nothing. Setting it recomputes the tooltip.
    int64_t status() const { return m_status; }
    virtual void setStatus(int64_t presence);
    // The custom presence: 1 marks a meeting of this product (with status 2).
    int64_t presencStatus() const { return m_presencStatus; }
    virtual void setPresencStatus(int64_t status) { m_presencStatus = status; }
    // Available on a mobile device only.
    bool isMobile() const { return m_isMobile; }
    virtual void setIsMobile(bool mobile) { m_isMobile = mobile; }
    // The muted mark of a group whose notifications are off.
    bool isNotDisturb() const { return m_isNotDisturb; }
    void setIsNotDisturb(bool notDisturb) { m_isNotDisturb = notDisturb; }
    // Setting it recomputes the tooltip.
    bool isBlcoked() const { return m_isBlcoked; }
    virtual void setIsBlcoked(bool blocked);
    // No tooltip; owners set it before the status and the blocked mark.
    bool notShowTooltip() const { return m_notShowTooltip; }
    void setNotShowTooltip(bool hide) { m_notShowTooltip = hide; }
    // Whether the contact's presence is known yet (the chat header tells it).
    bool isPresenceSynced() const { return m_isPresenceSynced; }
    virtual void setIsPresenceSynced(bool synced) { m_isPresenceSynced = synced; }

    void updateTooltip();
    void drawRect(const ui::Rect& dirtyRect) override;
    void rightMouseDown(const ui::Event& event) override;
    std::shared_ptr<ui::Menu> menuForEvent(const ui::Event& event) override;

protected:
    explicit VMPTStatusImage(const ui::Rect& frame)
        : ui::View(frame)
    {
    }

private:
    // The image the state shows; null for the green dot or nothing.
    const char* imageName() const;

    int64_t m_status { 0 };
    int64_t m_presencStatus { 0 };
    bool m_isMobile { false };
    bool m_isNotDisturb { false };
    bool m_isBlcoked { false };
    bool m_notShowTooltip { false };
    bool m_isPresenceSynced { false };
};
