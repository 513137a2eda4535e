#include "VCommonUI/VMPTGiphyCells.h"

std::shared_ptr<VMPTGiphyData> VMPTGiphyData::create() { return std::shared_ptr<VMPTGiphyData>(new VMPTGiphyData()); }

std::shared_ptr<VMPTGiphyHeaderCell> VMPTGiphyHeaderCell::create()
{
    return std::shared_ptr<VMPTGiphyHeaderCell>(new VMPTGiphyHeaderCell());
}

void VMPTGiphyHeaderCell::updateTitle()
{
    const auto& id = m_giphyData ? m_giphyData->giphyID() : std::nullopt;
    m_title = id && !id->empty() ? *id : "GIF";
}

std::shared_ptr<VMPTGiphyImageCell> VMPTGiphyImageCell::create()
{
    return std::shared_ptr<VMPTGiphyImageCell>(new VMPTGiphyImageCell());
}

std::shared_ptr<VMPTGiphyImgAttachment> VMPTGiphyImgAttachment::create()
{
    return std::shared_ptr<VMPTGiphyImgAttachment>(new VMPTGiphyImgAttachment());
}
