#pragma once

#include <memory>
#include <string>

#include "ui/TextField.h"

namespace ui {

class SecureTextField;
using SecureTextFieldRef = std::shared_ptr<SecureTextField>;

// A text field for passwords: it keeps the typed text as its value but shows
// a bullet for each character (or nothing when it does not echo bullets).
class SecureTextField final : public TextField {
public:
    static SecureTextFieldRef create(const Rect& frame = {});

    bool echosBullets() const { return m_echosBullets; }
    void setEchosBullets(bool echos) { m_echosBullets = echos; }

protected:
    std::string shownText(const std::string& text) const override;

private:
    explicit SecureTextField(const Rect& frame);

    bool m_echosBullets { true };
};

} // namespace ui
