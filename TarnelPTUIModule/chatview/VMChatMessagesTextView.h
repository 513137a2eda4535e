#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "VCommonUI/VMChatTextView.h"
#include "VCommonUI/VMPTURLPreviewInfo.h"
#include "base/Notification.h"
#include "base/Strings.h"
#include "base/Subscriptions.h"
#include "base/Value.h"
#include "ui/AttributedString.h"
#include "ui/Image.h"
#include "ui/ParagraphStyle.h"

class VMMessageAdapter;
class VMMessageSessionAdapter;
class VMPTBaseTextAttachmentCell;
class VMPTGiphyData;
class VMPTGiphyHeaderCell;
class VMPTIMResendCell;
class VMPTNewIMHeaderCell;
class VMPTSendFileCell;
class VMPTURLPreviewCell;
class VPFriend;
class VMChatMessagesTextViewDelegate;
class VMChatExpandableButton;
class VMChatMoreButton;
class VMFileActionButton;
class VMChatEditMessageViewController;

// A whole chat conversation as one text: every message is one run (a
// paragraph ending with U+2029) whose characters carry the run's kind
// ("UIType") and the message's ID ("messageID"); pictures, files, calls,
// headers and cards are one attachment character with a cell. Around the
// message runs the list keeps a sender header before each block of one
// sender's messages, a date line before each day and a resend run after a
// message that failed to send. Indexes are UTF-16 units of the text
// storage; an index of -1 means the end of the text.
class VMChatMessagesTextView : public VMChatTextView {
public:
    using MessageRef = std::shared_ptr<VMMessageAdapter>;
    using Text = std::optional<std::string>;
    using Run = ui::AttributedString;

    // Run kinds, the values of "UIType".
    enum UIType : int32_t {
        kText = 0, kDate = 1, kSystem = 2, kFile = 3, kPicture = 4, kVoice = 5, kFailed = 6, kCard = 7,
        kHeader = 8, kCall = 9, kLinkPreview = 10, kGiphy = 11, kCodeSnippet = 12, kTimedChat = 13,
    };
    static constexpr int64_t kEnd = -1;
    static constexpr double kLargeViewWidth = 630;

    static std::shared_ptr<VMChatMessagesTextView> create(const ui::Rect& frame = {});

    // ---- Properties the pane sets ----
    bool isJumpToView() const { return m_isJumpToView; }
    void setIsJumpToView(bool flag) { m_isJumpToView = flag; }
    bool isGroup() const { return m_isGroup; }
    void setIsGroup(bool flag) { m_isGroup = flag; }
    bool isLargeView() const { return m_isLargeView; }
    const MessageRef& lastMessage() const { return m_lastMessage; }
    void setLastMessage(MessageRef message) { m_lastMessage = std::move(message); }
    const Text& sessionID() const { return m_sessionID; }
    void setSessionID(Text id) { m_sessionID = std::move(id); }
    const Text& editingMessageID() const { return m_editingMessageID; }
    void setEditingMessageID(Text id) { m_editingMessageID = std::move(id); }
    // Encrypted messages shown while they are still decrypting; nil until the first.
    const std::optional<std::vector<std::string>>& undecodedMessagesArray() const { return m_undecodedMessages; }
    void cleanUndecodeMessagesArray() { m_undecodedMessages.reset(); }
    uint64_t hoveredIndex() const { return m_hoveredIndex; }
    void setHoveredIndex(uint64_t index) { m_hoveredIndex = index; }
    uint64_t hoverIndex() const { return m_hoverIndex; }
    // Not retained: the pane owns the list.
    std::shared_ptr<VMChatMessagesTextViewDelegate> listDelegate() const { return m_listDelegate.lock(); }
    void setListDelegate(const std::shared_ptr<VMChatMessagesTextViewDelegate>& delegate) { m_listDelegate = delegate; }
    // The history pages of a chat that is not a jump to a message.
    bool isHistoryMode() const { return isHistory() && !m_isJumpToView; }

    // ---- Insertion ----
    void addMessage(const MessageRef& message);
    // A page of older messages (oldest first) in front of everything shown.
    void insertMessages(const std::vector<MessageRef>& messages);
    // The characters inserted (header, content, preview and resend runs), 0 for none.
    uint64_t insertMessage(const MessageRef& message, int64_t index);
    void insertMessage(const MessageRef& message, const std::string& afterMessageID);
    // Does nothing: messages go in by their place in the list only.
    void insertMessageAtRightPlace(const MessageRef& message);
    uint64_t addDateFromMessage(const MessageRef& message, int64_t index);
    bool canAddMessage(const MessageRef& message) const;
    static bool isNormalMessageType(int32_t uiType);
    bool shouldAddHeaderForType(int32_t uiType, const MessageRef& message, uint64_t index);

    // ---- Update and removal ----
    void updateMessageWithMessageID(const std::string& messageID);
    void updateMessage(const MessageRef& message, bool shouldUpdateHead);
    uint64_t updateHeadForMessage(const MessageRef& message, bool isLinkPreview);
    uint64_t insertHeaderAndUpdateStyleForMessage(const MessageRef& message, base::Range range);
    void deleteMessageWithID(const std::string& messageID);
    void removeStringWithRange(base::Range range);
    void updateHeaderInfoWithFriendInfo(const std::shared_ptr<VPFriend>& info);

    // ---- Paragraph styles ----
    ui::ParagraphStyle getParagraphStyleForCurrentMessageType(int32_t uiType, int64_t index);
    void updateParagraphStyleForContent(Run& content, int64_t location);
    void updateParagraphStyleAtRange(base::Range range);
    void updateContentParagraphStyleFromIndex(uint64_t index);
    void updateContentParagraphStyleAfterMessage(const std::string& messageID);

    // ---- Queries ----
    base::Range findMessageRangeWithMessageID(const std::string& messageID) const;
    std::shared_ptr<VMPTSendFileCell> findCellWithMessageID(const std::string& messageID) const;
    std::shared_ptr<VMPTNewIMHeaderCell> findPreHeadCellFromIndex(uint64_t index) const;
    std::optional<std::vector<std::string>> getMessageIDArrayInRange(base::Range range) const;
    MessageRef findFirstOrLastMessageInRange(base::Range range, bool isFirst);
    base::Range currentVisibleCharRange();
    Text oldestMessageID() const;
    bool isTimedChatMsgAdded() const;
    std::shared_ptr<VMMessageSessionAdapter> getChatSession();
    // The XMPP GUID of the message the session knows under that ID; empty when none.
    std::string xmppGuidOfMessageID(const std::string& messageID);
    std::string getMyJID();
    // YES when the user sent the message.
    static bool isOutgoingForMessage(const MessageRef& message);
    bool isDisableShare();
    static Text getMeetingUrlWithNum(const Text& meetingNumber);
    static Text simpleURLString(const std::string& url);
    // The hover-button type of an attachment without one: 1 in this edition.
    static int getButtonTypePSO(int buttonType);
    // The run kind at an index; nullopt past the end or where none is set.
    std::optional<int32_t> uiTypeAtIndex(uint64_t index) const;

    // ---- Code snippets ----
    bool isNeedShowCodeSnippetCellDownloadTip();
    void refreshCodeSnippetMsgItem(const std::string& messageID);

    // ---- Runs by message type ----
    Run contentStringFromMessage(const MessageRef& message);
    Run contentStringFromTextMessage(const MessageRef& message);
    Run contentStringFromImageOrAudioMessage(const MessageRef& message);
    Run contentStringFromFileMessage(const MessageRef& message);
    Run contentStringFromGiphyMessage(const MessageRef& message);
    Run contentStringFromCodeSnippetMessage(const MessageRef& message);
    Run contentStringFromCallMessage(const MessageRef& message);
    // App cards come with the rich-content work: no run yet.
    Run contentStringFromCommonAppMessage(const MessageRef& message);
    Run contentStringFromTimedChatMessage(const MessageRef& message);
    Run contentStringFromWebHookMessage(const MessageRef& message);
    Run contentStringFromHeaderMessage(const MessageRef& message);
    uint64_t addFailedMessage(const MessageRef& message);
    // The first resend mark of a message anywhere in the text; with removeCell
    // its run is deleted instead and the answer is nil.
    std::shared_ptr<VMPTIMResendCell> getRecsendCellByID(const std::string& messageID, bool removeCell);
    // A member chosen for a mention goes to the open edit panel's text ({"name", "jid"}).
    void atGroupUser(const base::Dictionary& user);

    // ---- Size and hover ----
    void setFrame(const ui::Rect& frame) override;
    void updateViewWhenSizeChange();
    // The hover "more" button was shown or hidden.
    void moreButtonHiddenDidChange(bool hidden);

    // ---- Hover buttons ----
    // Created on the first hover that needs them; null until then.
    const std::shared_ptr<VMChatMoreButton>& moreButton() const { return m_moreButton; }
    const std::shared_ptr<VMFileActionButton>& imageMoreButton() const { return m_imageMoreButton; }
    const std::shared_ptr<VMFileActionButton>& shareButton() const { return m_shareButton; }
    const std::shared_ptr<VMChatExpandableButton>& expandButton() const { return m_expandButton; }
    const std::shared_ptr<VMPTBaseTextAttachmentCell>& lastMouseInAttachment() const { return m_lastMouseInAttachment; }
    // The mouse events keep the hover buttons beside the message under the pointer.
    void mouseDown(const ui::Event& event) override;
    void mouseMoved(const ui::Event& event) override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    // The edit panel, then the hover buttons, then the list itself.
    ui::ViewRef hitTest(ui::Point pointInSuperview) override;
    // After every mouse move, and whenever the list scrolls.
    void mouseMovedInTextView();
    // Places or hides the buttons for the character under the pointer; true
    // when an attachment cell took the hover.
    bool doSomethingWhenMouseMoved();
    void checkTextViewMouseOnAvatar();
    // The avatar of a sender header under the pointer: its JID and rectangle (view coordinates).
    bool isMouseOnAvatar(std::optional<std::string>& jid, ui::Rect& avatarRect);
    // Share and/or the picture more button in the corner of a cell (text-container
    // rectangle): 1 more only, 2 Share only, 3 both.
    void showButtonInImageOrGifInCellRect(const ui::Rect& cellRect, int buttonType);
    void hideImageButton();
    void addMoreButton();
    void addExpandButton();
    void addImageButton();
    // The attachment of the message under the picture buttons, its run selected; nullopt when none.
    std::optional<ui::TextAttachment> getAttachmentUnderButtonAndShouldSelect(bool shouldSelect);
    // The buttons' actions.
    void showMoreMenu();
    void showImageMoreMenu();
    void share();
    // ---- In-place edit panel ----
    // The list's one edit panel; nil before the first edit.
    const std::shared_ptr<VMChatEditMessageViewController>& editView() const { return m_editView; }
    void setEditView(std::shared_ptr<VMChatEditMessageViewController> panel);

    // ---- Geometry of a message (drawing and hover) ----
    // The union of the used rects of the lines of the paragraph holding a
    // character, in text-container coordinates; the zero rect past the end.
    ui::Rect usedRectOfParagraphAtIndex(uint64_t index);
    // The same for a paragraph's range.
    ui::Rect usedRectOfParagraph(base::Range paragraph);

    // ---- Bubbles and selection ----
    // Behind the text: each message's bubble, the hover time, the red dot of
    // an undecrypted message, and the edit panel over the message under edit.
    void drawViewBackgroundInRect(const ui::Rect& rect) override;
    // A selection never holds a paragraph separator: a range over several
    // messages becomes one range per message; selected blocks are cleared first.
    using VMChatTextView::setSelectedRanges;
    void setSelectedRanges(std::vector<base::Range> ranges, ui::SelectionAffinity affinity,
                           bool stillSelecting) override;

    // ---- In-place editing of a message (the message menu's Edit and the edit's answer) ----
    // What an edit of an item inside an app card starts from: the item's
    // current text, its identifier inside the card's template and its command.
    struct EditItemInfo {
        std::optional<ui::AttributedString> attString;
        Text eventID;
        Text event;
    };
    // Opens the edit panel on the message (an empty ID does nothing): over its
    // text run, or with an item's info over that item of the message's card.
    void beginEditMessage(const Text& messageID, const std::optional<EditItemInfo>& info);
    // The messenger's answer to a saved edit, passed to the open panel.
    void cancelEditWithResult(bool result, const Text& messageID);

    // ---- Downloads of received files (chatview/filecells/) ----
    // Downloads the cell's file into the Downloads folder under a free name;
    // on the messenger's YES the cell and the other list's cell of the
    // message (when given) show the download starting.
    void downloadFileWithCell(VMPTSendFileCell& cell, VMPTSendFileCell* anotherCell);

    // ---- Attachment transfers ----
    // A webhook card picture arrived: every card of that address shows it.
    void updateWebHookMessageForURL(const std::string& url, const ui::ImageRef& image);
    // Redraws the visible part of the list, without laying it out again.
    void redrawVisibleRect();
    // Visits the attachment cells of the range in order, with each one's
    // range, while the visitor answers YES.
    using CellVisitor = std::function<bool(const std::shared_ptr<ui::TextAttachmentCell>&, base::Range)>;
    void enumerateCellsInRange(base::Range range, const CellVisitor& visit) const;
    // The same for the cells of one kind.
    template <class Cell>
    void enumerateCellsOfKind(base::Range range,
                              const std::function<bool(const std::shared_ptr<Cell>&, base::Range)>& visit) const
    {
        enumerateCellsInRange(range, [&](const std::shared_ptr<ui::TextAttachmentCell>& cell, base::Range at) {
            auto ofKind = std::dynamic_pointer_cast<Cell>(cell);
            return !ofKind || visit(ofKind, at);
        });
    }

    // ==== GIF messages (chatview/list/GiphyRuns.cpp) ====
    // The lines of a GIF run after its header, two characters each (the
    // content, then U+2029): the picture, the placeholder while it downloads
    // or failed, the source logo, and a blank line where one is missing.
    Run giphyImgAttributedString(const std::shared_ptr<VMPTGiphyHeaderCell>& cell, const Text& messageID);
    Run giphyPlaceHolderAttributeString(const std::shared_ptr<VMPTGiphyHeaderCell>& cell, const Text& messageID);
    Run giphyLogoAttributedString(const std::shared_ptr<VMPTGiphyHeaderCell>& cell, const Text& messageID);
    Run blankAttribuledString();
    // A GIF placeholder's download spinner starts / the spinner of a message stops (the pane's clock).
    void startDownloadGiphyAnimation(const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell);
    void removeDownloadGiphyAnimation(const std::string& messageID);
    // Folds the GIF run at the range to its header, or unfolds it again.
    void expandOrCollapseGiphyImg(const std::shared_ptr<VMPTGiphyHeaderCell>& cell, base::Range range);
    // The GIF run at the range shows the picture its data now names.
    void updateGiphyCellContent(const std::shared_ptr<VMPTGiphyHeaderCell>& cell, base::Range range);

    void awakeFromNib();
    void cleanUp();

    // ==== End-to-end encrypted messages (chatview/list/E2E*.cpp) ====
    // The encrypted runs in view: their message IDs in text order, and which
    // waiting state is in view (E2EType): 0 a run waiting in state 11, 1 runs
    // in state 13 but none in 11, 2 neither (runs that only show
    // "Decrypting..." leave it as it is).
    struct VisibleUndecoded {
        static constexpr int64_t kStateElevenInView = 0;
        static constexpr int64_t kStateThirteenInView = 1;
        static constexpr int64_t kNoneInView = 2;
        std::vector<std::string> array;
        int64_t e2eType { kNoneInView };
    };
    // Runs count by their waiting state, or with includeDecoding also while
    // they show "Decrypting...".
    VisibleUndecoded getVisableUndecodedMessagesIncludeDecoding(bool includeDecoding);
    // Redraws the encrypted message's run from the message ("Decrypting..."
    // while isDecoding); a decrypted picture, voice clip, file or code snippet
    // gets its real run. NO when there is nothing to redraw.
    bool updateE2EMessageWithID(const Text& messageID, bool isDecoding);
    // Replaces the run at the range by the decrypted attachment's own run.
    void updateFileE2EMessageAfterDecode(const MessageRef& message, base::Range range);
    // Asks the delegate to check the decryption notice (0.3 s after the last redraw).
    void updateViewE2EPromotedBar();

    // ==== Link previews (chatview/list/LinkPreview*.cpp) ====
    // A text message with up to four links can show, right under it, a
    // preview run (UIType 10, "previewID" the message's GUID) of the links the
    // messenger's crawler knows; the message run then carries
    // "isPriviewExpanded" (YES shown, NO folded by the user). Each link shows
    // under one message: the first that carried it, until one carrying it an
    // hour later or more takes it over.
    using LinkInfos = std::vector<VMPTURLPreviewInfoRef>;
    // Previews are on in the settings and the message is not end-to-end encrypted.
    bool isEnableLinkPreviewWithMessage(const MessageRef& message);
    // After a text message's run was put in (the message named by its XMPP
    // GUID): the length of the preview run added, 0 for none.
    uint64_t getLinkPreviewWithMessageID(const std::string& guid, const std::string& body);
    // Marks the message run expanded and puts the preview run right after it; the run's length, 0 for none.
    uint64_t addLinkPreviewForXMPPMessageID(const std::string& guid, const LinkInfos& infos, bool shouldDownload);
    uint64_t addLinkPreviewForXMPPMessageID(const std::string& guid, const LinkInfos& infos, uint64_t index,
                                            bool shouldDownload);
    // The crawler described the message's links: its preview is built again,
    // unless the user folded it.
    void reloadLinkPreviewForMessageID(const std::string& guid);
    // Takes the preview run out; the message then counts as folded, or, with
    // shouldRemove, as having no preview (and owns no link any more).
    void hideLinkPreviewWithID(const std::string& guid, bool shouldRemove);
    // The expand button's action: folds the preview it names, or unfolds it
    // from what the crawler knows, without downloading.
    void expandOrCollapseLinkPreview(VMChatExpandableButton& sender);
    // YES when the message shows the link's preview (taking the link over when it may).
    bool isNeedShowLinkPreview(const std::string& link, const std::string& guid);
    // The message owns the link from now on; NO when nothing was recorded.
    bool updateLink(const std::string& link, const std::string& guid);
    // The preview cell of the message, searched from the end, and its run's range.
    std::shared_ptr<VMPTURLPreviewCell> findPreviewCellWithMessageID(const std::string& guid,
                                                                     base::Range* range) const;
    // A new file in the chat picture folder for a picture of that address; nil when the folder cannot be made.
    Text getImagePathForURL(const std::string& address);
    // "kIM_LinkPreviewDownloaded", observed while a download of this list runs.
    void onLinkPreviewDownloaded(const base::Notification& notification);
    // Forgets the links owned by messages older than the oldest one listed.
    void removeUnusedLink2MSGItems();
    void removeLink2MsgItemBy(const std::string& guid);
    void removeAllLink2MSGItems();
    // Which message shows each link (by link key); nil until the first.
    const std::optional<std::map<std::string, std::string>>& link2MSGGuidDict() const { return m_link2MSGGuidDict; }
    // The downloads in flight, by request ID; nil until the first.
    struct PreviewDownload {
        std::string url;
        std::string messageID;
    };
    const std::optional<std::map<std::string, PreviewDownload>>& previewImagesDownloadInfo() const
    {
        return m_previewImagesDownloadInfo;
    }

    // ==== In-place edit panel (chatview/list/EditPanel*.cpp) ====
    // Closes the edit in progress: the run loses "isEditing", the panel hides.
    void endEditMessage();
    // After the text was rebuilt: the message under edit carries "isEditing" again.
    void resetEditView();
    // After a scroll: the shown panel hides until the drawing places it again.
    void updateEditViewLocation();
    // Lays the panel over the card item under edit, when the card is in view.
    void updateCellEditViewLocation();
    // The list's own frame changed while a card item is edited.
    using VMChatTextView::frameDidChange;
    void frameDidChange(const base::Notification& notification);
    // An item of an app card is under edit (the edit started with an item's info).
    bool isEditCell() const { return m_isEditCell; }
    // Makes the panel on the first call; afterwards puts its view above every other subview.
    void moveEditViewToTop();
    // An emoji picked for the panel goes into its text ({"name", "index", ...} as the input box takes it).
    void addEmojiToEditView(const base::Dictionary& emoji);

protected:
    explicit VMChatMessagesTextView(const ui::Rect& frame) : VMChatTextView(frame) { }

private:
    // A run of one attachment character carrying the cell, then U+2029.
    Run attachmentRun(const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell);
    static void markRun(Run& run, const Text& messageID, int32_t uiType);
    void insertRun(const Run& run, uint64_t index);
    void deleteRange(base::Range range);
    void applyTextColours(const MessageRef& message, Run& run, bool decrypting);
    Text prepareTextBody(const MessageRef& message, bool& decrypting);
    base::Range rangeOfMessageRunAt(uint64_t index) const;
    std::optional<std::string> messageIDAtIndex(uint64_t index) const;
    int buttonTypeForMessage(const MessageRef& message);
    // A list set up as this one, that a page of older messages is built in.
    std::shared_ptr<VMChatMessagesTextView> pageListLike();
    // Puts the page built in that list in front of this one's text.
    void takePage(VMChatMessagesTextView& page);

    bool m_isJumpToView { false };
    bool m_isGroup { false };
    bool m_isLargeView { false };
    MessageRef m_lastMessage;
    // Where each message's last paragraph started when the text was searched
    // (and in which search): a lookup that still finds its message there
    // costs no search.
    mutable std::map<std::string, std::pair<uint64_t, uint64_t>, std::less<>> m_messageParagraphs;
    mutable uint64_t m_paragraphSearches { 0 };
    Text m_sessionID;
    Text m_myJID;
    Text m_editingMessageID;
    std::optional<std::vector<std::string>> m_undecodedMessages;
    uint64_t m_hoveredIndex { 0 };
    uint64_t m_hoverIndex { 0 };
    std::weak_ptr<VMChatMessagesTextViewDelegate> m_listDelegate;

    // Hover buttons and hover state.
    std::shared_ptr<VMChatMoreButton> m_moreButton;
    std::shared_ptr<VMChatExpandableButton> m_expandButton;
    std::shared_ptr<VMFileActionButton> m_imageMoreButton;
    std::shared_ptr<VMFileActionButton> m_shareButton;
    std::shared_ptr<VMPTBaseTextAttachmentCell> m_lastMouseInAttachment;
    bool m_isMouseOut { false };
    bool m_isMouseInAvatarRect { false };
    bool moreButtonShown() const;
    void hideMoreButton();
    void showMoreButtonAt(ui::Point origin);
    void placeButtonsOverText(uint64_t index);
    void placeExpandButton(uint64_t index, const ui::Rect& used, bool expanded);
    bool hoverOverAttachment(uint64_t index, ui::Point pointer);
    bool takeHoverInCell(const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell, const ui::Rect& cellRect,
                         ui::Point pointer, uint64_t index);
    void showButtonsOverCodeSnippet(const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell, const ui::Rect& cellRect);
    void leaveLastAttachment();
    void raiseImageButtons();
    void addImageButtonsToView();
    std::optional<base::Range> paragraphUnderButton(const ui::View& button);
    ui::ViewRef editPanelView() const;
    void cleanUpHoverButtons();
    // ---- In-place edit panel ----
    // Takes the panel's view out of the list, cleans the panel up and drops it.
    void releaseEditView();
    std::shared_ptr<VMChatEditMessageViewController> m_editView;

    // ---- Bubbles and selection ----
    void drawMessageBackground(base::Range paragraph, const ui::Rect& dirtyRect);
    ui::Rect bubbleRect(base::Range paragraph, bool hasExpandedPreview);
    void drawHoverTime(const std::string& time, const ui::Rect& bubble, const ui::Rect& dirtyRect);
    // Lays the edit panel over the bubble of the message under edit and shows it.
    void placeEditPanel(const ui::Rect& bubble);
    void clearSelectedBlocks();
    // The requested range cut at each paragraph's end, separators left out.
    void appendSelectionPieces(base::Range requested, std::vector<base::Range>& pieces) const;
    // The panel's delayed redraw, re-armed at each placing.
    base::Subscriptions m_editPanelUpdates;

    // ==== In-place edit panel ====
    // The text edit's side of a begin: the run is marked and its text goes to the panel.
    void beginTextEdit(const std::string& messageID);
    // The card item edit's side of a begin: the item's text and command go to the panel.
    void beginCardItemEdit(const EditItemInfo& info);
    bool m_isEditCell { false };
    // The list's own frame changes, observed while a card item is edited.
    base::Subscriptions m_editFrameObservation;

    // ==== End-to-end encrypted messages ====
    // The run of an encrypted text message as it stands now (see updateE2EMessageWithID).
    Run e2eTextRun(const MessageRef& message, bool isDecoding, uint64_t location);
    // The delayed notice check, re-armed at each redraw.
    base::Subscriptions m_e2eBarCheck;

    // ==== Link previews (chatview/list/LinkPreview*.cpp) ====
    // The infos of the links of a text the crawler knows; withOwnership keeps
    // only those the message may show.
    LinkInfos linkInfosOfText(const std::string& text, const std::string& guid, bool withOwnership);
    // Reuses the local picture (or icon) of a link, or starts its download.
    void preparePreviewPicture(VMPTURLPreviewInfo& info, bool isFavicon, const std::string& guid, bool shouldDownload);
    // The message run's width for its preview: 360 points, 600 in the large view.
    void setPreviewTextBlock(base::Range messageRun);
    // Previews go by the message's XMPP GUID, message runs by its ID: the run
    // of the message the session knows under that GUID, not found otherwise.
    base::Range findMessageRangeWithXMPPGuid(const std::string& guid);
    // The GUID the preview right after the message's run was made for; empty when none follows.
    std::string previewGuidAfterMessage(const std::string& messageID) const;
    // A page of older messages is built in a list of its own: it decides on
    // previews with this list's link owners and large view, and hands back the
    // owners and the downloads it started.
    void lendLinkPreviewsTo(VMChatMessagesTextView& page) const;
    void takeLinkPreviewsFrom(VMChatMessagesTextView& page);
    void observePreviewDownloads();
    void cleanUpLinkPreviews();
    std::optional<std::map<std::string, std::string>> m_link2MSGGuidDict;
    std::optional<std::map<std::string, PreviewDownload>> m_previewImagesDownloadInfo;
    base::Subscriptions m_previewDownloadObservation;

    // ==== GIF messages ====
    // The attributes every character of a GIF run carries, read at the run's
    // start; nullopt when it has no paragraph style or message ID there.
    std::optional<ui::TextAttributes> giphyRunAttributes(const VMPTGiphyData& data, base::Range range);
    // The header's data, when the run lies inside the text.
    std::shared_ptr<VMPTGiphyData> giphyDataInRange(const std::shared_ptr<VMPTGiphyHeaderCell>& cell, base::Range range);
};

using VMChatMessagesTextViewRef = std::shared_ptr<VMChatMessagesTextView>;
