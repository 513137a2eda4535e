#pragma once

// The messenger's link crawler: previews of links posted in chats.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class LinkCrawler {
protected:
    LinkCrawler() = default;
    LinkCrawler(const LinkCrawler&) = default;
    LinkCrawler& operator=(const LinkCrawler&) = default;
    ~LinkCrawler() = default;
};
