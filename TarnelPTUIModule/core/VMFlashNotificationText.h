#pragma once

#include <memory>

#include "base/Subscriptions.h"
#include "ui/TextField.h"

// A text field that shows a short confirmation for a few seconds (3 by
// default) and then hides itself. Showing it again before then restarts the
// full time.
class VMFlashNotificationText : public ui::TextField {
public:
    static constexpr float kDefaultElapsedSeconds = 3.0F;

    static std::shared_ptr<VMFlashNotificationText> create(const ui::Rect& frame = {});
    ~VMFlashNotificationText() override;

    // Shows the field and (re)starts its display time.
    void showInfoText();
    // Drops a running display time; the field stays as it is.
    void cleanup();
    bool isFlashing() const { return m_elapsedTimer != nullptr; }

    float elapsedSeconds() const { return m_elapsedSeconds; }
    void setElapsedSeconds(float seconds) { m_elapsedSeconds = seconds; }

protected:
    explicit VMFlashNotificationText(const ui::Rect& frame);
    // A pale yellow note with a darker one-point edge, the text centred.
    void drawContent(ui::GraphicsContext& context, const ui::Rect& textRect) override;

private:
    void onTimer();

    std::shared_ptr<base::Timer> m_elapsedTimer;
    float m_elapsedSeconds { kDefaultElapsedSeconds };
    base::Subscriptions m_subscriptions;
};
