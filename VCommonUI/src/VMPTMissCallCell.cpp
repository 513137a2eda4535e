/*
 * Builds a cell around the given image, under shared ownership.
 */
#include "VCommonUI/VMPTMissCallCell.h"

std::shared_ptr<VMPTMissCallCell> VMPTMissCallCell::initImageCell(ui::ImageRef image)
{
    return std::shared_ptr<VMPTMissCallCell>(new VMPTMissCallCell(std::move(image)));
}
