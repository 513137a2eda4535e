#pragma once

#include <string>
#include <string_view>

// The appearance of one style number of the code-snippet editor, read from
// a definition text such as "fore:#FF0000,bold,size:10.5,font:Lucida|Grande".
// `specified` has a bit for every option the text set.
class StyleDefinition {
public:
    enum Flags {
        sdNone = 0,
        sdFont = 0x1,
        sdSize = 0x2,
        sdFore = 0x4,
        sdBack = 0x8,
        sdWeight = 0x10,
        sdItalics = 0x20,
        sdEOLFilled = 0x40,
        sdUnderlined = 0x80,
        sdCaseForce = 0x100,
        sdVisible = 0x200,
        sdChangeable = 0x400,
    };

    StyleDefinition() = default;
    explicit StyleDefinition(std::string_view definition);
    void ParseStyleDefinition(std::string_view definition);

    std::string font;
    float size { 10.0f };
    int sizePoints { 10 };
    std::string fore { "#000000" };
    std::string back { "#FFFFFF" };
    int weight { 400 };
    bool italics { false };
    bool eolFilled { false };
    bool underlined { false };
    int letterCase { 0 };
    bool visible { true };
    bool changeable { true };
    int specified { sdNone };

private:
    bool ApplyFlag(std::string_view keyword);
    bool ApplyValue(std::string_view keyword, std::string_view value);
};

// "#RRGGBB" as R + G * 256 + B * 65536; a digit that is missing or not
// hexadecimal counts as 0, and the first character is not examined.
int ColourFromText(std::string_view text);
// One of the three pairs of a colour text (0 red, 1 green, 2 blue), 0 to 255.
int ColourComponentFromText(std::string_view text, int component);
