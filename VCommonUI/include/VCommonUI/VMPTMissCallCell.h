#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMPTBaseTextAttachmentCell.h"
#include "base/Date.h"

// A call in a chat: its icon, the line that tells what became of it, the
// time, whether it was declined, and the meeting's address when known.
class VMPTMissCallCell : public VMPTBaseTextAttachmentCell {
public:
    static constexpr ui::Size kSize { 260, 56 };

    static std::shared_ptr<VMPTMissCallCell> initImageCell(ui::ImageRef image);

    bool isDeclined() const { return m_isDeclined; }
    void setIsDeclined(bool flag) { m_isDeclined = flag; }
    const std::string& message() const { return m_message; }
    void setMessage(std::string text) { m_message = std::move(text); }
    const std::optional<base::Date>& time() const { return m_time; }
    void setTime(std::optional<base::Date> time) { m_time = time; }
    const Text& url() const { return m_url; }
    void setUrl(Text url) { m_url = std::move(url); }

protected:
    explicit VMPTMissCallCell(ui::ImageRef image) : VMPTBaseTextAttachmentCell(kSize, std::move(image)) { }

private:
    bool m_isDeclined { false };
    std::string m_message;
    std::optional<base::Date> m_time;
    Text m_url;
};
