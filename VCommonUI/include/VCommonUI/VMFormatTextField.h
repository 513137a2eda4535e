#pragma once

#include <memory>
#include <string>

#include "ui/TextField.h"

class VMFormatTextField;
using VMFormatTextFieldRef = std::shared_ptr<VMFormatTextField>;

// A text field that takes only what fits a format: each '#' of the format
// stands for one character of the allowed set, any other character of the
// format stands for itself, and the text is never longer than the format
// ("######" with "0123456789": at most six digits). An edit that does not fit
// is refused and the text stays as it was. Without a format any text goes.
class VMFormatTextField : public ui::TextField {
public:
    static VMFormatTextFieldRef create(const ui::Rect& frame = {});

    const std::string& format() const { return m_format; }
    const std::string& characterSet() const { return m_characterSet; }
    void setFormat(std::string format, std::string characterSet);
    // Whether the text fits the format so far (a prefix of it).
    bool fitsFormat(const std::string& text) const;
    // Asked before each edit of the user: true takes `partial` as it is; false
    // refuses it, unless `proposed` is set to the text to show instead. By
    // default the text must fit the format.
    virtual bool acceptsEdit(const std::string& partial, std::string& proposed) const;

protected:
    using ui::TextField::TextField;

    // Makes the field ask acceptsEdit before each edit (done by the factories).
    static void installFormatter(const VMFormatTextFieldRef& field);

    // The format was changed (the text is left as it is).
    virtual void formatDidChange() { }

private:
    std::string m_format;
    std::string m_characterSet;
};
