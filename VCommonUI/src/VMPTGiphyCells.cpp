/*
 * Prepares animated image messages for display: a header title and a file-backed attachment, both
 * derived from shared data. Neither follows later changes of that data by itself; the update
 * methods have to be called again.
 */
#include "VCommonUI/VMPTGiphyCells.h"

#include <filesystem>

#include "VCommonUI/VMPTIMMediaCells.h"

std::shared_ptr<VMPTGiphyData> VMPTGiphyData::create() { return std::shared_ptr<VMPTGiphyData>(new VMPTGiphyData()); }

std::shared_ptr<VMPTGiphyHeaderCell> VMPTGiphyHeaderCell::create()
{
    return std::shared_ptr<VMPTGiphyHeaderCell>(new VMPTGiphyHeaderCell());
}

void VMPTGiphyHeaderCell::updateTitle()
{
    // The conditional yields a temporary optional, which the reference keeps alive to the end of
    // the method.
    const auto& title = m_giphyData ? m_giphyData->giphyString() : std::nullopt;
    const auto& id = m_giphyData ? m_giphyData->giphyID() : std::nullopt;
    // The title falls back from the search text to the identifier and then to "GIF", so it is
    // never empty.
    if (title && !title->empty())
        m_title = *title;
    else
        m_title = id && !id->empty() ? *id : "GIF";
}

std::shared_ptr<VMPTGiphyImageCell> VMPTGiphyImageCell::create()
{
    return std::shared_ptr<VMPTGiphyImageCell>(new VMPTGiphyImageCell());
}

std::shared_ptr<VMPTGiphyImageCell> VMPTGiphyImageCell::initImageCell(ui::ImageRef image)
{
    return std::shared_ptr<VMPTGiphyImageCell>(new VMPTGiphyImageCell(std::move(image)));
}

std::shared_ptr<VMPTGiphyImgAttachment> VMPTGiphyImgAttachment::create()
{
    return std::shared_ptr<VMPTGiphyImgAttachment>(new VMPTGiphyImgAttachment());
}

void VMPTGiphyImgAttachment::updateImage()
{
    // The data is held weakly; locking it keeps it alive during this call, and data already gone
    // counts as having no path.
    const auto data = m_giphyData.lock();
    const auto path = data ? data->imageLocalPath() : std::nullopt;
    // The old wrapper is dropped when there is no path, so the attachment does not go on showing a
    // previous file.
    m_fileWrapper = path && !path->empty() ? VMPTFileWrapper::initWithPath(*path) : nullptr;
    if (!m_fileWrapper)
        return;
    m_fileWrapper->setFilename(*path);
    m_fileWrapper->setFilePath(*path);
    // The preferred name is the last path component alone: "/tmp/a/cat.gif" gives "cat.gif", while
    // the two calls above take the full path.
    m_fileWrapper->setPreferredFilename(std::filesystem::path(*path).filename().string());
}

ui::TextAttachment VMPTGiphyImgAttachment::attachment() const
{
    ui::TextAttachment shown;
    // Takes the wrapper as it is now, so updateImage has to run first; before that, or without a
    // path, the attachment carries no file.
    shown.fileWrapper = m_fileWrapper;
    return shown;
}
