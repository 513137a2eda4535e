/*
 * Builds a list cell around a single non-editable text field and ties that field's width to the
 * window's width rather than the cell's, so setWindowWidth has to run before setNameFieldString.
 */
#include "annotation/remote/VMTableviewCell.h"

#include "ui/Color.h"
#include "ui/Font.h"

namespace {

constexpr double kRemoteCellNameX = 22;
constexpr double kRemoteCellNameY = 6;
constexpr double kRemoteCellNameHeight = 15;
// Room the window keeps right of the name.
constexpr double kRemoteCellNameRightRoom = 30;

} // namespace

std::shared_ptr<VMTableviewCell> VMTableviewCell::create(const ui::Rect& frame)
{
    std::shared_ptr<VMTableviewCell> cell(new VMTableviewCell(frame));
    // Kept out of the constructor so that the subview is added to a cell a shared pointer already
    // owns.
    cell->init();
    return cell;
}

VMTableviewCell::~VMTableviewCell()
{
    if (m_nameField)
        m_nameField->removeFromSuperview();
}

void VMTableviewCell::init()
{
    m_nameField = ui::TextField::create(ui::Rect(kRemoteCellNameX, kRemoteCellNameY, frame().size.width, kRemoteCellNameHeight));
    m_nameField->setTextColor(ui::Color::whiteColor()->colorWithAlphaComponent(0.6));
    m_nameField->setBackgroundColor(ui::Color::clearColor());
    m_nameField->setDrawsBackground(false);
    m_nameField->setBordered(false);
    m_nameField->setBezeled(false);
    m_nameField->setSelectable(false);
    m_nameField->setEditable(false);
    m_nameField->setFont(ui::Font::fontWithNameOrSystemFont("SFProText-Regular", 12));
    m_nameField->setTruncatesLastVisibleLine(true);
    m_nameField->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    m_nameField->setAlignment(ui::TextAlignment::Left);
    m_nameField->sizeToFit();
    addSubview(m_nameField);
}

void VMTableviewCell::setNameFieldString(const std::optional<std::string>& name)
{
    // A missing name and an empty one look the same, as both clear the text.
    m_nameField->setStringValue(name.value_or(""));
    updateWidth();
}

void VMTableviewCell::updateWidth()
{
    // A 240-point window gives a field 210 points wide; the height is left as it was.
    m_nameField->setFrameSize(ui::Size(m_windowWidth - kRemoteCellNameRightRoom, m_nameField->frame().size.height));
}
