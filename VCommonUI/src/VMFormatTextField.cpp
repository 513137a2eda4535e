#include "VCommonUI/VMFormatTextField.h"

#include "ui/Formatter.h"

namespace {

// Asks the field whose format the text must fit; the field is not retained.
class FormatFitter final : public ui::Formatter {
public:
    explicit FormatFitter(std::weak_ptr<VMFormatTextField> field)
        : m_field(std::move(field))
    {
    }
    bool isPartialStringValid(const std::string& partial, std::string& proposed) const override
    {
        proposed.clear();
        auto field = m_field.lock();
        return !field || field->acceptsEdit(partial, proposed);
    }

private:
    std::weak_ptr<VMFormatTextField> m_field;
};

} // namespace

VMFormatTextFieldRef VMFormatTextField::create(const ui::Rect& frame)
{
    VMFormatTextFieldRef field(new VMFormatTextField(frame));
    installFormatter(field);
    return field;
}

void VMFormatTextField::installFormatter(const VMFormatTextFieldRef& field)
{
    field->setFormatter(std::make_shared<FormatFitter>(field));
}

void VMFormatTextField::setFormat(std::string format, std::string characterSet)
{
    m_format = std::move(format);
    m_characterSet = std::move(characterSet);
    formatDidChange();
}

bool VMFormatTextField::acceptsEdit(const std::string& partial, std::string&) const { return fitsFormat(partial); }

// The format's characters are single bytes; a character of several bytes
// never fits a '#', so the text is measured in bytes.
bool VMFormatTextField::fitsFormat(const std::string& text) const
{
    if (m_format.empty())
        return true;
    if (text.size() > m_format.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char wanted = m_format[i];
        if (wanted == '#' ? m_characterSet.find(text[i]) == std::string::npos : text[i] != wanted)
            return false;
    }
    return true;
}
