/*
 * Draws the guild window and turns its presses into page changes, dialogs and guild commands. init
 * loads the picture sheet, then initView builds the fixed frame and calls UpdateView, which
 * empties the content panel and draws one page, chosen by membership and m_curPage. The pages read
 * the guild records held in UserData, so a change to those shows once UpdateView runs again.
 * Buttons carry their purpose, or the index of their row, as a tag, and lists carry their page;
 * the handlers go by these tags. Member pointers into the panel last until the next redraw, which
 * is why UpdateView resets them and the handlers test them.
 */
#include "View/Social/GuildLayer.h"
#include "Control/Data/ProfileRules.h"
#include "Control/Net/MsgCodes.h"
#include "View/Social/GuildKinds.h"
#include <cstdio>
#include <map>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/SuperRichText.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/SocialRules.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgChargeRequest.h"
#include "View/Profile/UserInfoLayer2.h"
#include "BaseCore/UiBuild.h"
#include "BaseCore/ZQUiKit.h"
#include "View/Social/FriendRow.h"
#include "View/Social/GuildCommands.h"
#include "View/Social/GuildDialogKit.h"
#include "View/Social/GuildLevelUpLayer.h"
#include "View/Social/GuildMemberLayer.h"
#include "View/Social/GuildNameEditLayer.h"
#include "View/Social/GuildNoticeEditLayer.h"
#include "2d/ActionEase.h"
#include "2d/ActionInterval.h"
#include "base/Director.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "Control/Data/ShopKinds.h"

using namespace UiBuild;

namespace {

// init loads this sheet and onExit drops it. The frame names used below are looked up in the
// loaded sheets, so drawing must happen between those two calls.
constexpr const char* kSheet = "res/Images/Lobby/GuildLayer.plist";
constexpr const char* kGuild = "GuildLayer";
const eng::Color3B kBrown(120, 77, 54);
const eng::Color3B kNumberRed(237, 54, 54);
const eng::Color3B kButtonRed(103, 0, 20);
const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kTitleGrey(243, 243, 243);
const eng::Color3B kCream(235, 224, 197);
const eng::Color3B kRefuseBlue(44, 52, 161);
const eng::Color3B kHintBeige(201, 175, 145);
const eng::Color3B kAppliedGreen(53, 143, 48);
const eng::Color3B kWarningRed(255, 0, 0);
const eng::Color3B kTabBrown(157, 103, 70);

const TextSection kTexts{kGuild};
// Hands out the live record in UserData, not a copy: what foundTyped clears here is gone for every
// other reader of it too.
MyGuildInfoStruct& guild() { return UserData::getInstance()->myGuild; }

// The pictures a redraw has already looked for: a list of many members shares few heads and head
// frames, and nothing on disk changes during one redraw.
struct PictureLookups {
    // Keyed by head number and by head frame id. An answer is kept even when it is an empty
    // string, so a picture that was not found is not looked for again until clear.
    std::map<int, std::string> heads, frames;
    void clear() {
        heads.clear();
        frames.clear();
    }
};
// One store serves all windows and outlives each of them. UpdateView clears it first thing, so a
// picture that reached the disk since the last redraw is found by the next one.
PictureLookups& lookups() {
    static PictureLookups kept;
    return kept;
}

std::string headPicture(int number) {
    auto it = lookups().heads.find(number);
    if (it != lookups().heads.end()) return it->second;
    return lookups().heads[number] = ProfileRules::headPicture(number);
}

std::string headFramePicture(int frameId) {
    auto it = lookups().frames.find(frameId);
    if (it != lookups().frames.end()) return it->second;
    return lookups().frames[frameId] = UserData::getHeadFramePic(frameId);
}

// Falls back to badge 0 when the file of the wanted badge is not on disk. Unlike heads and head
// frames the answer is not kept, so each guild row asks the file system again.
std::string badgePicture(int icon) {
    const std::string file = SocialRules::badgeFile(icon);
    return eng::FileUtils::getInstance()->isFileExist(file) ? file : SocialRules::badgeFile(0);
}


// With leftAnchor, x is the left edge of the text instead of its middle; y is the vertical middle
// either way. The label is returned so that a caller can name it or hand it on to valueAfter,
// which needs it already added to its parent, as it is here.
eng::Label* at(eng::Node* parent, eng::Label* l, float x, float y, bool leftAnchor = false, int z = 0) {
    if (leftAnchor) l->setAnchorPoint(eng::Vec2(0, 0.5f));
    l->setPosition(DP(x, y));
    parent->addChild(l, z);
    return l;
}

eng::Sprite* frameAt(eng::Node* parent, const std::string& name, float x, float y, int z = 0) {
    eng::Sprite* s = frame(name);
    s->setPosition(DP(x, y));
    parent->addChild(s, z);
    return s;
}

void redDot(eng::Node* button, float x, float y) { frameAt(button, "CommonRedPointer.png", x, y)->setName("redDot"); }

// A head in its frame, at (72, 72) of the row background.
void headIn(eng::Node* bg, const std::string& headFrameId, int headId) {
    FriendRow::headInFrame(bg, headFramePicture(StringTool::stringToint(headFrameId)), headPicture(headId), 0.6f, 72,
                           72);
}

using FriendRow::threeNames;

// Touch is switched on because a list learns which item was selected from the touches its items
// receive.
eng::ui::Layout* rowLayout(float w, float h) {
    eng::ui::Layout* row = eng::ui::Layout::create();
    row->setContentSize(DS(w, h));
    row->setTouchEnabled(true);
    return row;
}

// The row must have its size before this call, since the centre is read from it. When the frame is
// not in the sheet an empty sprite takes its place, so the callers can add their children without
// a test.
eng::Scale9Sprite* rowBackground(eng::ui::Layout* row, float w, float h) {
    eng::Scale9Sprite* bg = eng::Scale9Sprite::createWithSpriteFrameName("GuildLayerBg3.png");
    if (!bg) bg = eng::Scale9Sprite::create();
    bg->setContentSize(DS(w, h));
    bg->setPosition(row->getContentSize().width / 2, row->getContentSize().height / 2);
    bg->setName("rowBg");
    row->addChild(bg);
    return bg;
}

template <class List>
bool within(int index, const List& list) {
    // The sign is tested before the cast: -1 turned into size_t would be a huge number, and the
    // order makes the rule plain. For a list of 3, the indexes 0 to 2 pass, while -1 and 3 are
    // refused.
    return index >= 0 && size_t(index) < list.size();
}

void openProfile(int userId) {
    UserInfoLayer2* profile = UserInfoLayer2::createWithUserid(StringTool::intToString(userId), 0);
    if (!profile) return;
    profile->setPosition(eng::Vec2::ZERO);
    addToRunning(profile, 300, LobbyTag::Profile);
}

// Takes the result of a create call directly: a null dialog is dropped here, so the callers need
// no test of their own. The dialog is centred before it joins the running scene.
template <class T>
void openDialog(T* dialog, int z, int tag) {
    if (!dialog) return;
    GuildLayer::centre(dialog);
    addToRunning(dialog, z, tag);
}

}  // namespace

// Two-step creation: a window whose init fails is deleted at once and null returned. A good one is
// autoreleased, so the caller must add it to a parent or retain it before the current frame ends.
GuildLayer* GuildLayer::create() {
    auto* w = new GuildLayer();
    if (!w->init()) {
        delete w;
        return nullptr;
    }
    w->autorelease();
    return w;
}

// The position is that of the lower left corner: a view 1920 wide and a window 1000 wide give x =
// 460. This centres a node that ignores its anchor for positioning, as layers do by default; for
// such a node the middle anchor is only the pivot of scaling and turning.
void GuildLayer::centre(eng::Node* window) {
    if (!window) return;
    const eng::Size v = eng::Director::getInstance()->getVisibleSize(), s = window->getContentSize();
    window->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    window->setPosition((v.width - s.width) / 2, (v.height - s.height) / 2);
}

// Kept outside the edit box because each redraw destroys that box. searchTyped writes the text and
// drawGuildList puts it back into the new box on the result page. It is shared by all windows of
// this class.
std::string& GuildLayer::rememberedSearch() {
    static std::string text;
    return text;
}

GuildLayer::GuildLayer() {
    m_mScrollView = nullptr;
    // The text is static and would otherwise carry over from the window opened before.
    rememberedSearch().clear();
}

GuildLayer::~GuildLayer() = default;

// Prepares the sheet and the base frame but draws no guild content; that is left to initView,
// which needs the sheet loaded here.
bool GuildLayer::init() {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!initMiddleFrame()) return false;
    setName("GuildLayer");
    return true;
}

// Only None (-1) counts as being in no guild. Unknown (-2) answers true like a real id, so
// UpdateView then takes the member branch.
bool GuildLayer::GetIsInGuild() { return guild().guildId != GuildId::None; }

void GuildLayer::onEnter() {
    ZQFrameBase::onEnter();
    // Textures that nothing but the cache still holds are freed on opening, which makes room for
    // the pictures of this window.
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void GuildLayer::onExit() {
    ZQFrameBase::onExit();
    // Removes the frames from the shared cache by name. Sprites already made keep their own
    // texture, but nothing can be created from these names until the sheet is loaded again.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
}

bool GuildLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    ZQFrameBase::onTouchBegan(touch, event);
    // The answer of the base class is set aside and the touch claimed in every case. Without the
    // claim the engine would not deliver the end of the touch to onTouchEnded.
    return true;
}

void GuildLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) { ZQFrameBase::onTouchEnded(touch, event); }

void GuildLayer::close(eng::Ref*) {
    // Leaving the parent may release the last other reference to the window. The local one keeps
    // the object alive until this function has returned.
    eng::RefPtr<GuildLayer> self(this);
    removeFromParentAndCleanup(true);
}

// Builds what stays for the life of the window: frame, inner picture, content panel, close button
// and title. It belongs after init and is meant to run once, because a second call would add a
// second frame and move m_content to it.
void GuildLayer::initView() {
    m_frame = eng::Scale9Sprite::createWithSpriteFrameName("GuildLayerBg4.png");
    if (!m_frame) m_frame = eng::Scale9Sprite::create();
    m_frame->setContentSize(DS(1735, 904));
    const eng::Size v = eng::Director::getInstance()->getVisibleSize();
    m_frame->setPosition(v.width / 2, v.height / 2);
    m_frame->setName("guildFrame");
    addChild(m_frame, 1);
    eng::Sprite* inner = frameAt(m_frame, "GuildLayerBg1.png", 869, 447, 1);
    eng::Scale9Sprite* panel = eng::Scale9Sprite::createWithSpriteFrameName("GuildLayerBg2.png");
    if (!panel) panel = eng::Scale9Sprite::create();
    panel->setContentSize(DS(1646, 640));
    panel->setPosition(DP(848, 360));
    panel->setName("content");
    inner->addChild(panel, 1);
    // The panel hangs below the frame through the inner picture, so it scales along with the
    // opening animation. UpdateView replaces its children, while the panel itself stays.
    m_content = panel;
    if (ZQTouchSprite* closeButton =
            ZQTouchSprite::createWithSpriteFrameName("Common2Close.png", this, zq_press_selector(GuildLayer::close))) {
        closeButton->setPosition(DP(1729, 889));
        m_frame->addChild(closeButton, 4);
        setpClose(closeButton);
    }
    eng::Sprite* titleBg = frameAt(m_frame, "GuildLayerTitleBg.png", 870, 854, 1);
    frameAt(titleBg, "GuildLayerTitleLabelg.png", 271, 42, 1);
    // The frame grows from nothing to full size in 0.2 seconds, overshooting a little. The page is
    // drawn in the same call, so it is already there while the frame grows.
    m_frame->setScale(0);
    m_frame->runAction(eng::EaseBackOut::create(eng::ScaleTo::create(0.2f, 1)));
    UpdateView();
}

// ---- redraw

void GuildLayer::UpdateView() {
    // Before initView there is no panel to draw on. A redraw asked for that early does nothing,
    // and initView makes up for it with its own call at the end.
    if (!m_content) return;
    lookups().clear();
    m_content->removeAllChildrenWithCleanup(true);
    // These pointed at children just removed and would dangle. They must be null before the page
    // is drawn, because a page sets only the ones it uses: m_nameField and m_createButton, for
    // example, come back on the founding page alone.
    m_searchField = m_nameField = nullptr;
    m_createButton = nullptr;
    m_listView = nullptr;
    m_richNotice = nullptr;
    m_mScrollView = nullptr;
    frameAt(m_content, "GuildLayerBg5.png", 1355, 277, 1);
    if (!GetIsInGuild()) {
        // The member pages give the panel other sizes and places, so both are set back here for a
        // player who has just left a guild.
        m_content->setContentSize(DS(1646, 640));
        m_content->setPosition(DP(848, 360));
        drawTopBar();
        // Both groups of pages share the numbers 0 and 1, so a page number left over from the
        // member pages is read anew here: 1 (Management) shows founding, 0 (MyGuild) shows the
        // list. 101 to 103 match neither test and also show the list.
        if (m_curPage == GuildPage::Founding)
            drawFounding();
        else
            drawGuildList(m_curPage == GuildPage::SearchResult);
        return;
    }
    switch (m_curPage) {
        case GuildPage::Management:
            drawManagement();
            break;
        case GuildPage::Applications:
            drawJoinList();
            break;
        case GuildPage::MembersByLogin:
        case GuildPage::MembersByWeek:
            drawMemberList(m_curPage);
            break;
        // Takes MyGuild (0) and any other number without a case, such as SearchResult (2) kept
        // from before the player joined.
        default:
            drawMyGuild();
            break;
    }
}

// Makes a button whose tag onTouchSpritePage switches on, so a new button needs both a number in
// GuildButton and a case there. The button is owned by its parent; null comes back when it could
// not be made, and callers that go on to use it must test for that. An empty caption adds no
// label, as for tabs that bring their own colour.
ZQTouchSprite* GuildLayer::pageButton(const std::string& frameName, int tag, float x, float y, eng::Node* parent,
                                      const std::string& caption, float size) {
    ZQTouchSprite* b =
        ZQTouchSprite::createWithSpriteFrameName(frameName, this, zq_press_selector(GuildLayer::onTouchSpritePage));
    if (!b) return nullptr;
    b->setPosition(DP(x, y));
    parent->addChild(b, 1, tag);
    if (!caption.empty()) {
        eng::Label* l = label(caption, size, kButtonRed);
        l->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
        l->setName("caption");
        b->addChild(l, 1);
    }
    return b;
}

// Places a number right behind its caption. anchoredLeft must match how the caption was placed by
// at: with a caption 100 wide, one anchored left at 192 puts the number at 292, one centred at 830
// puts it at 880. The caption needs its parent already, since the number is added beside it.
eng::Label* GuildLayer::valueAfter(eng::Label* caption, int value, bool anchoredLeft) {
    eng::Label* v = label(StringTool::intToString(value), 36, kNumberRed);
    v->setAnchorPoint(eng::Vec2(0, 0.5f));
    const float w = caption->getContentSize().width;
    v->setPosition(caption->getPositionX() + (anchoredLeft ? w : w / 2), caption->getPositionY());
    caption->getParent()->addChild(v, caption->getLocalZOrder());
    return v;
}

// The tag is what ListItemClick and ListViewScrollEvent recognise the list by, so it must be the
// page whose entries fill it. m_listView is overwritten by each call, and the list belongs to the
// panel, so the pointer is good only until the next redraw.
eng::ui::ListView* GuildLayer::makeList(float w, float h, float x, float y, int tag, bool scrollEvents) {
    eng::ui::ListView* list = FriendRow::rowList(w, h, 1);
    list->setPosition(DP(x, y));
    list->setTag(tag);
    list->addEventListener(
        [this](eng::Ref* sender, eng::ui::ListView::EventType type) { ListItemClick(sender, int(type)); });
    // ListView has an addEventListener of its own that hides the one of ScrollView; the qualified
    // name reaches the latter. The two listeners stand side by side, one for selected items and
    // one for scrolling.
    if (scrollEvents)
        list->eng::ui::ScrollView::addEventListener(
            [this](eng::Ref* sender, eng::ui::ScrollView::EventType type) { ListViewScrollEvent(sender, int(type)); });
    m_content->addChild(list, 100);
    m_listView = list;
    return list;
}

// ---- a player in no guild

void GuildLayer::drawTopBar() {
    eng::Scale9Sprite* fieldBg = eng::Scale9Sprite::createWithSpriteFrameName("GuildLayerEdit.png");
    m_searchField = eng::ui::EditBox::create(DS(516, 76), fieldBg ? fieldBg : eng::Scale9Sprite::create());
    if (m_searchField) {
        m_searchField->setPosition(DP(1066, 688));
        m_searchField->setFont(kFont, int(D(36)));
        m_searchField->setFontColor(kBrown);
        m_searchField->setPlaceHolder(kTexts("guild_search_holder").c_str());
        m_searchField->setPlaceholderFont(kFont, int(D(36)));
        m_searchField->setPlaceholderFontColor(kHintBeige);
        m_searchField->setMaxLength(11);
        m_searchField->setReturnType(eng::ui::EditBox::KeyboardReturnType::DONE);
        // The window is the delegate of this box and of the founding name box, so
        // editBoxEditingDidEnd has to tell the two apart.
        m_searchField->setDelegate(this);
        m_content->addChild(m_searchField, 1);
        frameAt(m_searchField, "GuildLayerFind.png", 472, 36);
    }
    pageButton("GuildLayerButton1.png", GuildButton::Search, 1474, 683, m_content, kTexts("guild_find"), 48);
    // GuildLayerPage0.png is the picture of the open tab and GuildLayerPage1.png that of the
    // other. The search result page counts as the list tab. The captions are added below instead
    // of through pageButton, which would colour them red.
    const bool founding = m_curPage == GuildPage::Founding;
    for (ZQTouchSprite* tab :
         {pageButton(founding ? "GuildLayerPage1.png" : "GuildLayerPage0.png", GuildButton::ListTab, 172, 677, m_content),
          pageButton(founding ? "GuildLayerPage0.png" : "GuildLayerPage1.png", GuildButton::FoundTab, 493, 677, m_content)}) {
        if (!tab) continue;
        eng::Label* l = label(kTexts(tab->getTag() == GuildButton::ListTab ? "guild_list" : "guild_create"), 48, kBrown);
        l->setPosition(tab->getContentSize().width / 2, tab->getContentSize().height / 2);
        tab->addChild(l, 1);
    }
}

void GuildLayer::drawGuildList(bool searchResult) {
    UserData* user = UserData::getInstance();
    // The box was created empty a moment ago by drawTopBar, which must therefore run first.
    if (searchResult && m_searchField) m_searchField->setText(rememberedSearch());
    if (user->guildList.empty()) {
        eng::Label* none = label(kTexts("guild_not_find_text"), 48, kBrown);
        none->setPosition(m_content->getContentSize().width / 2, m_content->getContentSize().height / 2);
        m_content->addChild(none);
    } else {
        const char* headings[] = {"guild_list_label_1", "guild_list_label_2", "guild_list_label_3",
                                  "guild_list_label_4"};
        const float xs[] = {278, 568, 807, 1028};
        for (int i = 0; i < 4; ++i) at(m_content, label(kTexts(headings[i]), 30, kBrown), xs[i], 596);
        // The list is shorter on a result page, 400 instead of 559, which leaves room for the
        // button back to the full list. The tag -1 matches no page, so tapping a row does nothing;
        // only the button in it acts. Scroll events are off because this list does not load more
        // entries at its end.
        eng::ui::ListView* list = makeList(1614, searchResult ? 400 : 559, 827, 299, -1, false);
        for (size_t i = 0; i < user->guildList.size(); ++i) list->pushBackCustomItem(guildRow(i));
    }
    if (searchResult) {
        ZQTouchSprite* back = pageButton("GuildLayerButton0.png", GuildButton::BackToList, 825, 73, m_content,
                                         kTexts("guild_return_list_text"), 48);
        if (back) back->setLocalZOrder(0);
    }
}

// The index is that of UserData's guildList and is kept as the tag of the apply button. After the
// list has changed, the rows must be redrawn or a tag may name another guild.
eng::ui::Widget* GuildLayer::guildRow(size_t index) {
    const GuildInfoStruct& g = UserData::getInstance()->guildList[index];
    eng::ui::Layout* row = rowLayout(1601, 139);
    eng::Scale9Sprite* bg = rowBackground(row, 1601, 131);
    eng::Sprite* badge = picture(badgePicture(g.guildIcon));
    const eng::Size bs = badge->getContentSize();
    // A picture without a size would mean a division by zero. Otherwise each side is scaled on its
    // own to 80 design units, so a badge that is not square is stretched: 160 by 80 gets the
    // scales 0.5 and 1 at a design scale of 1.
    if (bs.width > 0 && bs.height > 0) {
        badge->setScaleX(D(80) / bs.width);
        badge->setScaleY(D(80) / bs.height);
    }
    badge->setPosition(DP(62, 66));
    bg->addChild(badge);
    threeNames(bg, g.guildName, 257, 70, kBrown, false);
    at(bg, label(StringTool::intToString(g.guildLevel), 36, kBrown), 545, 70);
    at(bg, label(StringTool::intToString(g.memberCount) + "/" + StringTool::intToString(g.maxMembers), 36, kBrown),
       780, 70);
    at(bg, label(StringTool::intToString(g.guildId), 36, kBrown), 1005, 70);
    // A guild already applied to shows a mark and a text instead of the button, so it cannot be
    // applied to twice from the same drawing.
    if (!g.isApplied) {
        ZQTouchSprite* apply = ZQTouchSprite::createWithSpriteFrameName(
            "GuildLayerButton3.png", this, zq_press_selector(GuildLayer::onTouchSpriteApplyGuild));
        if (apply) {
            apply->setPosition(DP(1452, 68));
            bg->addChild(apply, 1, int(index));
            eng::Label* l = label(kTexts("guild_apply_text"), 36, kButtonRed);
            l->setPosition(apply->getContentSize().width / 2, apply->getContentSize().height / 2);
            apply->addChild(l, 1);
        }
    } else {
        frameAt(bg, "GuildLayerOK.png", 1382, 68)->setName("applied");
        at(bg, label(kTexts("guild_is_apply_text"), 36, kAppliedGreen), 1468, 67);
    }
    return row;
}

void GuildLayer::drawFounding() {
    at(m_content, label(kTexts("guild_list_label_1") + ":", 48, kBrown), 464, 433, true);
    eng::Scale9Sprite* fieldBg = eng::Scale9Sprite::createWithSpriteFrameName("GuildLayerEdit.png");
    m_nameField = eng::ui::EditBox::create(DS(516, 76), fieldBg ? fieldBg : eng::Scale9Sprite::create());
    if (m_nameField) {
        m_nameField->setPosition(DP(961, 433));
        m_nameField->setFont(kFont, int(D(48)));
        m_nameField->setFontColor(kBrown);
        m_nameField->setPlaceHolder(kTexts("guild_name_input_holder").c_str());
        m_nameField->setPlaceholderFont(kFont, int(D(48)));
        m_nameField->setPlaceholderFontColor(kHintBeige);
        m_nameField->setMaxLength(12);
        m_nameField->setReturnType(eng::ui::EditBox::KeyboardReturnType::DONE);
        m_nameField->setDelegate(this);
        m_content->addChild(m_nameField, 1);
    }
    at(m_content, label(kTexts("guild_need_cost_text") + ":", 48, kBrown), 464, 289, true);
    eng::Sprite* diamond = picture("res/Images/character/item/1103.png");
    diamond->setScale(0.5f);
    diamond->setPosition(DP(764, 298));
    m_content->addChild(diamond);
    // For a player in no guild this field holds the price of founding; for a member drawHeader
    // uses the same field to decide whether the level up button is enabled.
    const std::string price = guild().levelUpText;
    // Both are texts and are compared as numbers, since as texts "1000" would sort before "300".
    // With a price of 500 the label is red at 499 diamonds and brown at 500, the same limit
    // foundTyped applies.
    const bool short_ = StringTool::readBalance(price) > StringTool::readBalance(UserData::getInstance()->getGameDiamond());
    at(m_content, label("x" + price, 48, short_ ? kWarningRed : kBrown), 845, 289, true)->setName("price");
    m_createButton = pageButton("GuildLayerButton0.png", GuildButton::Found, 828, 105, m_content, kTexts("guild_create"), 60);
    // Starts disabled because the name box is empty after each redraw. editBoxEditingDidEnd
    // enables it once a name was entered.
    if (m_createButton) m_createButton->setEnabled(false);
}

// ---- a member

void GuildLayer::drawHeader(bool noticeInScrollView) {
    // Shared by the own guild page and management, which differ in how the notice is shown: plain
    // text in a scroll view for the first, rendered markup for the second. Only one of
    // m_mScrollView and m_richNotice is set by a call.
    MyGuildInfoStruct& g = guild();
    eng::Scale9Sprite* header = eng::Scale9Sprite::createWithSpriteFrameName("GuildLayerBg2.png");
    if (!header) header = eng::Scale9Sprite::create();
    header->setContentSize(DS(972, 202));
    header->setPosition(DP(485, 652));
    header->setName("header");
    m_content->addChild(header);
    eng::Sprite* notice = frameAt(m_content, "GuildLayerBg6.png", 1313, 652);
    notice->setName("notice");
    eng::Sprite* badge = picture(badgePicture(g.guildIcon));
    const eng::Size bs = badge->getContentSize();
    // The same guard and scaling as in guildRow, here to 170 design units a side.
    if (bs.width > 0 && bs.height > 0) {
        badge->setScaleX(D(170) / bs.width);
        badge->setScaleY(D(170) / bs.height);
    }
    badge->setPosition(DP(98, 102));
    badge->setName("badge");
    header->addChild(badge);
    threeNames(header, g.guildName, 192, 158, kNumberRed);
    // Above Deputy means the leader alone. The level up and notice buttons below test against
    // Member, which lets deputies in as well.
    if (g.myRank > GuildRank::Deputy) pageButton("GuildLayerEditButton.png", GuildButton::Rename, 493, 159, header);
    valueAfter(at(header, label(kTexts("guild_id_text"), 36, kBrown), 560, 158, true), g.guildId, true);
    valueAfter(at(header, label(kTexts("guild_point_text"), 36, kBrown), 192, 99, true), g.guildPoints, true);
    valueAfter(at(header, label(kTexts("guild_cash_text"), 36, kBrown), 560, 99, true), g.guildCash, true);
    at(header, label(kTexts("guild_fame_text"), 36, kBrown), 192, 40, true);
    eng::Sprite* bar = frameAt(header, "GuildLayerState.png", 530, 40);
    // Made only to read the size of the bar picture. It is not added to the scene; the visible bar
    // is the stretchable sprite created below.
    eng::Sprite* measure = frame("GuildLayerStateBar.png");
    const float fill = SocialRules::fameFill(bar->getContentSize().width, measure->getContentSize().width, D(4),
                                             g.fame, g.fameNeeded);
    // At no fame there is nothing to draw, and a stretched sprite of no width is not created.
    if (fill > 0) {
        eng::Scale9Sprite* f = eng::Scale9Sprite::createWithSpriteFrameName("GuildLayerStateBar.png");
        if (!f) f = eng::Scale9Sprite::create();
        f->setContentSize(eng::Size(fill, measure->getContentSize().height));
        f->setAnchorPoint(eng::Vec2::ZERO);
        f->setPosition(eng::Vec2(0, D(4)));
        f->setName("fameFill");
        bar->addChild(f);
    }
    at(header, label(StringTool::intToString(g.fame) + "/" + StringTool::intToString(g.fameNeeded), 36, kWhite), 530,
       40);
    at(header, label("Lv" + StringTool::intToString(g.guildLevel), 36, kNumberRed), 702, 41, true);
    if (g.myRank > GuildRank::Member) {
        ZQTouchSprite* up =
            pageButton("GuildLayerButton5.png", GuildButton::LevelUp, 882, 42, header, kTexts("guild_level_up_text"), 36);
        // An empty text means there is no level up to offer, and the button then stays visible but
        // cannot be pressed.
        if (up) up->setEnabled(!g.levelUpText.empty());
    }
    at(notice, label(kTexts("guild_notice_text"), 40, kTitleGrey), 334, 165);
    frameAt(notice, "GuildLayerNoticeBar.png", 194, 165);
    frameAt(notice, "GuildLayerNoticeBar.png", 474, 165)->setFlippedX(true);
    if (noticeInScrollView) {
        eng::ui::ScrollView* scroll = eng::ui::ScrollView::create();
        scroll->setContentSize(DS(600, 130));
        scroll->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        scroll->setPosition(
            eng::Vec2(notice->getContentSize().width * 0.5f, notice->getContentSize().height * 0.38f));
        scroll->setTouchEnabled(true);
        scroll->setBounceEnabled(true);
        const float width = scroll->getContentSize().width * 0.85f;
        // The text is laid out twice: this label, not added to the scene, wraps at 85% of the
        // view's width and tells the height, then the shown one is created with exactly that box.
        // The scroll range needs the height before the text is placed.
        eng::Label* measureText = label(g.guildNotice, 30, kCream);
        measureText->setMaxLineWidth(width);
        const float h = measureText->getContentSize().height;
        eng::Label* shown = label(g.guildNotice, 30, kCream, eng::Size(width, h));
        shown->setAlignment(eng::TextHAlignment::LEFT);
        shown->setAnchorPoint(eng::Vec2(0, 1));
        const float sh = scroll->getContentSize().height;
        // The label hangs from its top edge. A notice taller than the view starts at the top of
        // the inner container, so in a view 130 high a text of 300 is placed at 300 and scrolls. A
        // text of 40 fits and is placed at 117, a tenth of the view below the top edge.
        shown->setPosition(eng::Vec2(D(60), h > sh ? h : sh * 0.9f));
        scroll->setInnerContainerSize(eng::Size(scroll->getContentSize().width, h));
        scroll->addChild(shown);
        shown->setName("noticeText");
        notice->addChild(scroll);
        m_mScrollView = scroll;
    } else {
        m_richNotice = SuperRichText::create(DS(555, 126));
        if (m_richNotice) {
            m_richNotice->setPosition(DP(60, 12));
            // The notice is markup of its own; the renderer keeps its pictures and fonts to resource names.
            const std::string markup =
                "[font color = 'ebe0c5' face = 'res/Fonts/FounderSemiBold.ttf' size = '30' align = 'left']" +
                g.guildNotice + "[/font]";
            m_richNotice->renderHtml(markup.c_str());
            m_richNotice->setName("richNotice");
            notice->addChild(m_richNotice);
        }
    }
    if (g.myRank > GuildRank::Member) pageButton("GuildLayerEditButton.png", GuildButton::EditNotice, 32, 170, notice);
}

// A hint at the end of a list that is not complete yet. It has no handler of its own: reaching the
// bottom of the list is what asks for more, in ListViewScrollEvent. It must be the last item, so
// that its index equals the number of entries and ListItemClick refuses it.
eng::ui::Widget* GuildLayer::loadMoreRow(float x) {
    eng::ui::Layout* row = rowLayout(1601, 140);
    row->setName("loadMore");
    frameAt(row, "GuildLayerReload.png", x, 92);
    // The gap between icon and text depends on the place: x 390 on the own guild page puts the
    // text at 430, x 686 on the wider pages at 722.
    at(row, label(kTexts("guild_join_load_text"), 48, kBrown), x + (x > 500 ? 36 : 40), 92, true);
    return row;
}

void GuildLayer::drawMyGuild() {
    MyGuildInfoStruct& g = guild();
    m_content->setContentSize(DS(1646, 539));
    m_content->setPosition(DP(848, 311));
    drawHeader(true);
    frameAt(m_content, "GuildLayerVLine.png", 1224, 270);
    pageButton("GuildLayerButton1.png", GuildButton::Contribute, 154, 47, m_content, kTexts("guild_contribu_text"), 48);
    at(m_content, label(kTexts("guild_my_contribu_text") + StringTool::intToString(g.myContribution), 36, kBrown), 308,
       52, true);
    valueAfter(at(m_content, label(kTexts("guild_member_text"), 36, kBrown), 830, 52, false, 1), g.memberCount, false);
    valueAfter(at(m_content, label(kTexts("guild_max_member_text"), 36, kBrown), 1053, 52, false, 1), g.maxMembers,
               false);
    if (!g.members.empty()) {
        eng::ui::ListView* list = makeList(1200, 427, 616, 312, GuildPage::MyGuild, true);
        const int own = UserData::getInstance()->getUserID();
        for (const MyGuildMemberInfoStruct& m : g.members) {
            // A copy, so that the own row can show the up-to-date contribution, the same number as
            // beside the contribute button, without changing the member list.
            MyGuildMemberInfoStruct shown = m;
            if (m.userId == own) shown.contribution = g.myContribution;
            list->pushBackCustomItem(memberRow(shown, 1190, 0));
        }
        // Compares what is held with what the guild counts: 10 of 23 members adds the hint, 23 of
        // 23 does not.
        if (int(g.members.size()) < g.memberCount) list->pushBackCustomItem(loadMoreRow(390));
    }
    // The second list of this page is built without makeList, so m_listView stays on the members.
    // It gets no page tag here, and its buttons report through onTouchSpritePage.
    eng::ui::ListView* functions = FriendRow::rowList(402, 510, 1);
    functions->setPosition(DP(1434, 272));
    functions->setName("functions");
    functions->addEventListener(
        [this](eng::Ref* sender, eng::ui::ListView::EventType type) { ListItemClick(sender, int(type)); });
    m_content->addChild(functions, 100);
    eng::UserDefault* store = eng::UserDefault::getInstance();
    // Field 0 of the marks stands for the applications and is compared with the one drawJoinList
    // stored when they were last shown. Plain members get no dot, as they may not open that page.
    // Field 1 does the same for the record.
    const bool joinDot = g.myRank > GuildRank::Member && SocialRules::markerIsNew(SocialRules::markerField(g.redDotMarks, 0),
                                                                  store->getStringForKey("GuildJoin", ""));
    const bool recordDot = SocialRules::markerIsNew(SocialRules::markerField(g.redDotMarks, 1),
                                                    store->getStringForKey("GuildDailyRecord", ""));
    struct Function {
        const char* icon;
        int tag;
        bool enabled, dot;
    };
    // The dot on Manage sums up the dots drawManagement puts on its own buttons: applications,
    // bonus and benefit. A new dot there should be added here too, or the player is not led to it.
    // Talk and Fight are shown disabled, and onTouchSpritePage has no case for their tags.
    const Function items[] = {{"GuildLayerManage.png", GuildButton::Manage, true, joinDot || g.bonusCount > 0 || g.benefitCount > 0},
                              {"GuildLayerRecord.png", GuildButton::Record, true, recordDot},
                              {"GuildLayerTalk.png", GuildButton::Talk, false, false},
                              {"GuildLayerFight.png", GuildButton::Fight, false, false}};
    for (const Function& f : items) {
        eng::ui::Layout* item = rowLayout(400, 150);
        ZQTouchSprite* b = ZQTouchSprite::createCrossButtonWithSpriteFrameName(
            "GuildLayerBg0.png", f.icon, this, zq_press_selector(GuildLayer::onTouchSpritePage));
        if (b) {
            b->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
            item->addChild(b, 1, f.tag);
            b->setEnabled(f.enabled);
            if (f.dot) redDot(b, 348, 116);
        }
        functions->pushBackCustomItem(item);
    }
}

void GuildLayer::drawManagement() {
    MyGuildInfoStruct& g = guild();
    m_content->setContentSize(DS(1646, 539));
    m_content->setPosition(DP(848, 311));
    drawHeader(false);
    pageButton("GuildLayerLastPage.png", GuildButton::Back, 70, 471, m_content);
    at(m_content, label(kTexts("guild_manage_text"), 48, kBrown), 721, 506, true);
    // The same test as in drawMyGuild; the two must stay alike, or the dot on Manage would lead to
    // a page without one.
    const bool joinDot = g.myRank > GuildRank::Member && SocialRules::markerIsNew(SocialRules::markerField(g.redDotMarks, 0),
                                                                  eng::UserDefault::getInstance()->getStringForKey(
                                                                      "GuildJoin", ""));
    // The three wide buttons share one background, handler and x; only icon, tag and height
    // differ. Null is passed on when the button could not be made.
    auto cross = [&](const char* icon, int tag, float y) {
        ZQTouchSprite* b = ZQTouchSprite::createCrossButtonWithSpriteFrameName(
            "GuildLayerBg0.png", icon, this, zq_press_selector(GuildLayer::onTouchSpritePage));
        if (!b) return b;
        b->setPosition(DP(828, y));
        m_content->addChild(b, 1, tag);
        return b;
    };
    if (ZQTouchSprite* join = cross("GuildLayerJoin.png", GuildButton::Applications, 383))
        if (joinDot) redDot(join, 348, 116);
    cross("GuildLayerMemberManage.png", GuildButton::MembersByLogin, 232);
    cross("GuildLayerQuit.png", GuildButton::Quit, 81);
    ZQTouchSprite* bonus = pageButton("GuildLayerBonus.png", GuildButton::Bonus, 1205, 135, m_content);
    // pageButton adds at order 1. Back at 0, the button is drawn before the count label, which is
    // added after it at the same order, so the label stays on top wherever they overlap.
    if (bonus) bonus->setLocalZOrder(0);
    at(m_content, label(fmt("guild_bonus_text", kGuild, g.bonusCount), 40, kBrown), 1197, 35);
    if (bonus && g.bonusCount > 0) redDot(bonus, 138, 107);
    ZQTouchSprite* benefit = pageButton("GuildLayerBenefit.png", GuildButton::Benefit, 1502, 135, m_content);
    if (benefit) benefit->setLocalZOrder(0);
    at(m_content, label(fmt("guild_benefit_text", kGuild, g.benefitCount), 40, kBrown), 1508, 35);
    if (benefit && g.benefitCount > 0) redDot(benefit, 138, 107);
}

void GuildLayer::drawJoinList() {
    MyGuildInfoStruct& g = guild();
    m_content->setContentSize(DS(1646, 748));
    m_content->setPosition(DP(848, 414));
    pageButton("GuildLayerLastPage.png", GuildButton::Back, 69, 681, m_content);
    at(m_content, label(kTexts("guild_join_text"), 48, kBrown), 720, 710, true);
    eng::Label* counter = label(fmt("guild_member_counter_text", kGuild, g.memberCount, g.maxMembers), 30, kBrown);
    counter->setPosition(m_content->getContentSize().width / 2, D(663));
    m_content->addChild(counter);
    eng::Label* applications = label(fmt("guild_join_apply_counter_text", kGuild, g.joinTotal), 30, kBrown);
    applications->setAnchorPoint(eng::Vec2(1, 0.5f));
    applications->setPosition(DP(1596, 663));
    m_content->addChild(applications);
    // Both are tested because they arrive as separate values: a total without entries, or entries
    // with a total of 0, is shown as no applications.
    if (g.joinList.empty() || g.joinTotal <= 0) {
        at(m_content, label(kTexts("guild_no_join_apply_counter_text"), 48, kBrown), 623, 466, true);
    } else {
        eng::ui::ListView* list = makeList(1614, 585, 830, 312, GuildPage::Applications, true);
        for (size_t i = 0; i < g.joinList.size(); ++i) {
            const GuildJoinStruct& j = g.joinList[i];
            eng::ui::Layout* row = rowLayout(1601, 140);
            // The background is a touch widget here, unlike in the other rows, and reports to
            // JoinItemClick. ListItemClick has no branch for the applications page, so a tap opens
            // the profile once.
            eng::ui::ImageView* bg = eng::ui::ImageView::create("GuildLayerBg3.png", eng::ui::Widget::TextureResType::PLIST);
            bg->setScale9Enabled(true);
            bg->setContentSize(DS(1590, 132));
            bg->setPosition(eng::Vec2(row->getContentSize().width / 2, row->getContentSize().height / 2));
            bg->setTouchEnabled(true);
            bg->setTag(int(i));
            bg->setName("rowBg");
            bg->addTouchEventListener(
                [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { JoinItemClick(sender, int(type)); });
            row->addChild(bg);
            headIn(bg, j.headFrameId, j.headId);
            threeNames(bg, j.nickName, 141, 70, kBrown);
            at(bg, label(fmt("guild_join_last_login_time_text", kGuild, j.lastLoginTime), 36, kBrown), 527, 70, true);
            // Used within the same pass of the loop, so the captured row background and index are
            // the current ones. The index becomes the tag by which the accept and refuse handlers
            // find the application. The caption key also serves as the button's name.
            auto rowButton = [&](const char* frameName, ZQPressSelector handler, float x, const char* caption,
                                 const eng::Color3B& colour) {
                ZQTouchSprite* b = ZQTouchSprite::createWithSpriteFrameName(frameName, this, handler);
                if (!b) return;
                b->setPosition(DP(x, 67));
                bg->addChild(b, 1, int(i));
                b->setName(caption);
                eng::Label* l = label(kTexts(caption), 36, colour);
                l->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
                b->addChild(l, 1);
                // Answering takes at least a deputy; others see both buttons disabled.
                b->setEnabled(g.myRank > GuildRank::Member);
            };
            rowButton("GuildLayerButton2.png", zq_press_selector(GuildLayer::onTouchSpriteJoinRefused), 1223,
                      "guild_join_refused_text", kRefuseBlue);
            rowButton("GuildLayerButton3.png", zq_press_selector(GuildLayer::onTouchSpriteJoinAccept), 1468,
                      "guild_join_accept_text", kButtonRed);
            list->pushBackCustomItem(row);
        }
        // Measured against the total of applications, not the member count as in the member lists.
        if (int(g.joinList.size()) < g.joinTotal) list->pushBackCustomItem(loadMoreRow(686));
    }
    // Drawing this page counts as having seen the applications, so the current mark is stored and
    // the next comparison on the other pages is made with it. An empty mark is not stored, which
    // keeps the last real one.
    const std::string a = SocialRules::markerField(g.redDotMarks, 0);
    if (!a.empty()) eng::UserDefault::getInstance()->setStringForKey("GuildJoin", a);
}

void GuildLayer::drawMemberList(int page) {
    MyGuildInfoStruct& g = guild();
    m_content->setContentSize(DS(1646, 748));
    m_content->setPosition(DP(848, 414));
    pageButton("GuildLayerLastPage.png", GuildButton::Back, 69, 681, m_content);
    at(m_content, label(kTexts("guild_member_manage_text"), 48, kBrown), 720, 710, true);
    valueAfter(at(m_content, label(kTexts("guild_member_text"), 36, kBrown), 1216, 697, false, 1), g.memberCount, false);
    valueAfter(at(m_content, label(kTexts("guild_max_member_text"), 36, kBrown), 1439, 697, false, 1), g.maxMembers,
               false);
    frameAt(m_content, "GuildLayerPageLine.png", 828, 585);
    const struct {
        int tag;
        float x;
        const char* caption;
    } tabs[] = {{GuildButton::MembersByLogin, 695, "guild_member_week_last_login_time_page_text"},
                {GuildButton::MembersByWeek, 979, "guild_member_week_contribu_page_text"}};
    for (const auto& t : tabs) {
        // True when tab and page agree: the login tab on the login page (true == true), or the
        // week tab on the week page (false == false). This works for two tabs only; a third would
        // need a page number in the table.
        const bool shown = (t.tag == GuildButton::MembersByLogin) == (page == GuildPage::MembersByLogin);
        ZQTouchSprite* tab = pageButton(shown ? "GuildLayerPage2.png" : "GuildLayerPage3.png", t.tag, t.x, 615, m_content);
        if (!tab) continue;
        eng::Label* l = label(kTexts(t.caption), 36, shown ? kWhite : kTabBrown);
        l->setPosition(tab->getContentSize().width / 2, tab->getContentSize().height / 2);
        tab->addChild(l, 1);
    }
    // The page goes in as the tag, and by it the handlers choose between the login and the week
    // list. It must fit the vector chosen on the next line.
    eng::ui::ListView* list = makeList(1614, 558, 830, 297, page, true);
    const std::vector<MyGuildMemberInfoStruct>& members = page == GuildPage::MembersByLogin ? g.membersByLogin : g.membersByWeek;
    for (size_t i = 0; i < members.size(); ++i) {
        eng::ui::Widget* row = memberRow(members[i], 1590, page);
        // Tapping a row does not use this tag; ListItemClick goes by the selected index, so rows
        // must be added in the order of the vector.
        row->setTag(int(i));
        list->pushBackCustomItem(row);
    }
    if (int(members.size()) < g.memberCount) list->pushBackCustomItem(loadMoreRow(686));
}

// lastColumn is the page and decides the last text: total contribution on the own guild page, last
// login or the week's contribution on the others. The own guild page also has a narrower row, 1190
// instead of 1601, to leave room for the function list; the background takes the width given.
eng::ui::Widget* GuildLayer::memberRow(const MyGuildMemberInfoStruct& m, float width, int lastColumn) {
    eng::ui::Layout* row = rowLayout(lastColumn == GuildPage::MyGuild ? 1190 : 1601, 140);
    eng::Scale9Sprite* bg = rowBackground(row, width, 132);
    headIn(bg, m.headFrameId, m.headId);
    threeNames(bg, m.nickName, 141, 70, kBrown);
    at(bg, label(m.memberText, 36, kBrown), 543, 70);
    at(bg, label(guildRankName(m.memberRank), 36, kNumberRed), 668, 70)->setName("rank");
    if (lastColumn == GuildPage::MyGuild)
        at(bg, label(kTexts("guild_contribu_value_text") + StringTool::intToString(m.contribution), 36, kBrown), 810, 70,
           true)
            ->setName("contribution");
    else if (lastColumn == GuildPage::MembersByLogin)
        at(bg, label(fmt("guild_member_last_login_time_text", kGuild, m.lastLoginTime), 36, kBrown), 905, 70, true);
    else
        at(bg, label(fmt("guild_member_week_contribu_text", kGuild, m.weekContribution), 36, kBrown), 905, 70, true);
    return row;
}

// ---- buttons and list events

void GuildLayer::onTouchSpritePage(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    MyGuildInfoStruct& g = guild();
    switch (node->getTag()) {
        case GuildButton::ListTab:
        case GuildButton::BackToList:
            // Only sends: neither m_curPage nor the drawing changes in this case. The same holds
            // for the other cases that send a command, while founding, management and back change
            // the page at once from data already held.
            GuildCommands::send(GuildOp::ListPage, 1, 10, 0);
            break;
        case GuildButton::FoundTab:
            m_curPage = GuildPage::Founding;
            UpdateView();
            break;
        case GuildButton::Search:
            searchTyped();
            break;
        case GuildButton::Found:
            foundTyped();
            break;
        case GuildButton::Rename:
            openDialog(GuildNameEditLayer::create(), 200, LobbyTag::GuildNameEdit);
            break;
        case GuildButton::LevelUp:
            openDialog(GuildLevelUpLayer::create(), 200, LobbyTag::GuildLevelUp);
            break;
        case GuildButton::EditNotice:
            openDialog(GuildNoticeEditLayer::create(), 200, LobbyTag::GuildNoticeEdit);
            break;
        case GuildButton::Contribute:
            GuildCommands::send(GuildOp::ContribList, 0, 0, 0, g.contribStamp);
            break;
        case GuildButton::Manage:
            m_curPage = GuildPage::Management;
            UpdateView();
            break;
        case GuildButton::Record:
            GuildCommands::send(GuildOp::RecordPage, 1, 5, 0, g.recordStamps[1]);
            // The stamps are kept by the first entry of the block asked for: key 1 for the start
            // of a list, held + 1 when ListViewScrollEvent asks for the rest.
            break;
        case GuildButton::Back:
            backOnePage();
            break;
        case GuildButton::Applications:
            // The button is enabled for everyone, so the rank is tested here and a plain member
            // gets a toast instead of the page.
            if (g.myRank > GuildRank::Member)
                GuildCommands::send(GuildOp::JoinPage, 1, 10, 0, g.joinStamps[1]);
            else
                ZQToast::makeText(kTexts("guild_rank_Refused_text"), 3);
            break;
        case GuildButton::MembersByLogin:
            // Pressing the tab that is already open sends nothing. From management the page number
            // differs, so the same tag opens the list there.
            if (m_curPage != GuildPage::MembersByLogin)
                GuildCommands::send(GuildOp::MemberPage, 1, 10, GuildMemberOrder::ByLogin, g.loginStamps[1]);
            break;
        case GuildButton::MembersByWeek:
            if (m_curPage != GuildPage::MembersByWeek)
                GuildCommands::send(GuildOp::MemberPage, 1, 10, GuildMemberOrder::ByWeek, g.weekStamps[1]);
            break;
        case GuildButton::Quit:
            confirmQuit();
            break;
        case GuildButton::Bonus:
            GuildCommands::send(GuildOp::Bonus, 0, 0, 0);
            break;
        case GuildButton::Benefit:
            GuildCommands::send(GuildOp::Benefit, 0, 0, 0);
            break;
        default:
            break;
    }
}

// The typed search is remembered and sent; an empty one is refused with a toast.
void GuildLayer::searchTyped() {
    // The field is null when it could not be created or another page is drawn; that is treated
    // like an empty text.
    const std::string typed = m_searchField ? m_searchField->getText() : "";
    if (GetUtf8StringLength(typed.c_str()) == 0) {
        ZQToast::makeText(kTexts("guild_search_holder"), 6);
        return;
    }
    // The window does not switch to SearchResult here, only the command goes out. The text is
    // remembered because the redraw that shows the result builds a new, empty box.
    m_curPage = GuildPage::GuildList;
    rememberedSearch() = typed;
    GuildCommands::send(GuildOp::Search, 0, 0, 0, typed);
}

// A new guild starts with nothing kept of the old; without the diamonds of its price the quick
// charge is offered instead.
void GuildLayer::foundTyped() {
    const std::string name = m_nameField ? m_nameField->getText() : "";
    // Leaves before anything is cleared, so a press without a name changes nothing.
    if (GetUtf8StringLength(name.c_str()) == 0) return;
    MyGuildInfoStruct& g = guild();
    // The lists and their stamps must go together: a stamp describes entries that were held, and
    // one left beside an emptied list would be sent along with the next request. This happens
    // before the price is checked, so it also applies when only the charge menu opens.
    g.members.clear();
    g.membersByLogin.clear();
    g.membersByWeek.clear();
    g.joinList.clear();
    g.dailyRecords.clear();
    g.memberStamps.clear();
    g.loginStamps.clear();
    g.weekStamps.clear();
    g.joinStamps.clear();
    g.recordStamps.clear();
    const long long price = StringTool::readBalance(g.levelUpText);
    // Exactly the price is enough: at a price of 500, a balance of 500 sends the command, while
    // 499 opens the charge menu with the full price of 500, not the missing 1.
    if (StringTool::readBalance(UserData::getInstance()->getGameDiamond()) < price)
        MsgChargeRequest::requestFasterChargeMenu(ChargeMenuKind::QuickCharge, Currency::Diamonds, QuickChargeFrom::Guild, QuickChargeGroup::Purchase, int(price));
    else
        GuildCommands::send(GuildOp::Found, 0, 0, 0, name);
}

// One step up: applications and both member lists lead to management, management to the own guild
// page. On that page itself nothing happens. The page is redrawn from what is held, without a
// command.
void GuildLayer::backOnePage() {
    if (m_curPage == GuildPage::Management) {
        m_curPage = GuildPage::MyGuild;
        UpdateView();
    } else if (m_curPage == GuildPage::Applications || m_curPage == GuildPage::MembersByLogin ||
               m_curPage == GuildPage::MembersByWeek) {
        m_curPage = GuildPage::Management;
        UpdateView();
    }
}

// A second confirmation takes the place of the first.
void GuildLayer::confirmQuit() {
    // The kept reference makes the pointer valid even after the dialog was closed by its own
    // button; the parent tells whether it is still on screen.
    if (m_quitDialog && m_quitDialog->getParent()) m_quitDialog->removeFromParentAndCleanup(true);
    // Cancel has no handler in this window; only the second button leads to OnGuildQuit.
    m_quitDialog = eng::RefPtr<CommDialog>(CommDialog::creatTwoBtnOneMessage(
        zqText("cancel", "ButtonTxt"), zqText("sure", "ButtonTxt"), kTexts("guild_quit_tip_text"), this, nullptr,
        zq_press_selector(GuildLayer::OnGuildQuit)));
    if (m_quitDialog) addChild(m_quitDialog.get(), 1000);
}

void GuildLayer::OnGuildQuit(eng::Ref*) {
    // The guild record is not touched here, so until it changes elsewhere GetIsInGuild still
    // answers true.
    GuildCommands::send(GuildOp::Leave, 0, 0, 0);
    if (m_quitDialog && m_quitDialog->getParent()) m_quitDialog->removeFromParentAndCleanup(true);
    m_quitDialog = eng::RefPtr<CommDialog>();
}

void GuildLayer::onTouchSpriteApplyGuild(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    const std::vector<GuildInfoStruct>& list = UserData::getInstance()->guildList;
    const int index = node->getTag();
    // The list may have been replaced by a shorter one since the row was drawn, so the tag is
    // checked against the list as it is now.
    if (!within(index, list)) return;
    // Sends the row's index next to the guild id; the id names the guild, and the entry is not
    // marked as applied here.
    GuildCommands::send(GuildOp::Apply, index, list[size_t(index)].guildId, 0);
}

void GuildLayer::onTouchSpriteJoinAccept(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node || !within(node->getTag(), guild().joinList)) return;
    // An application is answered by its own id, applyId, not by the applicant's user id, which
    // JoinItemClick uses for the profile. The entry stays in joinList here.
    GuildCommands::send(GuildOp::AnswerJoin, GuildJoinAnswer::Accept, guild().joinList[size_t(node->getTag())].applyId, 0);
}

void GuildLayer::onTouchSpriteJoinRefused(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node || !within(node->getTag(), guild().joinList)) return;
    GuildCommands::send(GuildOp::AnswerJoin, GuildJoinAnswer::Refuse, guild().joinList[size_t(node->getTag())].applyId, 0);
}

void GuildLayer::JoinItemClick(eng::Ref* sender, int event) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    // The listener reports every phase of a touch; only its end inside the row counts, otherwise
    // one tap would open several profiles.
    if (event != int(eng::ui::Widget::TouchEventType::ENDED) || !node || !within(node->getTag(), guild().joinList)) return;
    openProfile(guild().joinList[size_t(node->getTag())].userId);
}

void GuildLayer::ListItemClick(eng::Ref* sender, int event) {
    auto* list = dynamic_cast<eng::ui::ListView*>(sender);
    if (event != int(eng::ui::ListView::EventType::ON_SELECTED_ITEM_END) || !list) return;
    // May be -1 with nothing selected, or the number of entries when the hint row at the end was
    // tapped. within refuses both.
    const ssize_t index = list->getCurSelectedIndex();
    MyGuildInfoStruct& g = guild();
    // Members open the profile from the own guild page and the member dialog from the two
    // management lists. Lists with another tag are ignored.
    if (list->getTag() == GuildPage::MyGuild) {
        if (within(int(index), g.members)) openProfile(g.members[size_t(index)].userId);
    } else if (list->getTag() == GuildPage::MembersByLogin || list->getTag() == GuildPage::MembersByWeek) {
        const std::vector<MyGuildMemberInfoStruct>& members = list->getTag() == GuildPage::MembersByLogin ? g.membersByLogin : g.membersByWeek;
        if (within(int(index), members))
            openDialog(GuildMemberLayer::create(members[size_t(index)]), 300, LobbyTag::GuildMember);
    }
}

void GuildLayer::ListViewScrollEvent(eng::Ref* sender, int event) {
    auto* list = dynamic_cast<eng::ui::ListView*>(sender);
    if (event != int(eng::ui::ScrollView::EventType::SCROLL_TO_BOTTOM) || !list) return;
    MyGuildInfoStruct& g = guild();
    switch (list->getTag()) {
        case GuildPage::MyGuild: {
            const int held = int(g.members.size());
            // Asks for the entry after the last one held: with 10 of 23 members the request starts
            // at 11, and with all 23 held nothing is sent. This relies on the lists being filled
            // from the start without gaps.
            if (held < g.memberCount) GuildCommands::send(GuildOp::MemberPage, held + 1, 10, 0, g.memberStamps[held + 1]);
            break;
        }
        case GuildPage::Applications: {
            const int held = int(g.joinList.size());
            if (held < g.joinTotal) GuildCommands::send(GuildOp::JoinPage, held + 1, 10, 0, g.joinStamps[held + 1]);
            break;
        }
        case GuildPage::MembersByLogin:
        case GuildPage::MembersByWeek: {
            // The list's own tag decides, not m_curPage, so entries, order and stamps belong to
            // the list that was scrolled.
            const bool login = list->getTag() == GuildPage::MembersByLogin;
            const int held = int((login ? g.membersByLogin : g.membersByWeek).size());
            if (held < g.memberCount)
                GuildCommands::send(GuildOp::MemberPage, held + 1, 10, login ? GuildMemberOrder::ByLogin : GuildMemberOrder::ByWeek,
                                    (login ? g.loginStamps : g.weekStamps)[held + 1]);
            break;
        }
        default:
            break;
    }
}

void GuildLayer::editBoxEditingDidEnd(eng::ui::EditBox* box) {
    // The search box reports here too and is filtered out by the comparison. On a page without the
    // founding button there is nothing to enable.
    if (!box || box != m_nameField || !m_createButton) return;
    // Disabled first and enabled again only for a name that is not empty, so deleting the name
    // also takes the button back.
    m_createButton->setEnabled(false);
    if (GetUtf8StringLength(box->getText()) != 0) m_createButton->setEnabled(true);
}
