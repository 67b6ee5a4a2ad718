/*
 * Builds a reward pop-up in one pass at creation: an `init` loads two sprite sheets, `createView`
 * puts up the common frame through `buildFrame`, and then content for the kind goes onto
 * `m_panel`. The item-list form picks its content through `layoutOf`; the task form chooses
 * between a promotion view and a progress view. Buttons carry a tag that `onTouchSpritePree`
 * switches on, and reward cells carry an id that `listItemClick` sends. `m_kind` decides which
 * requests follow on leaving. An activity picture may arrive later over HTTP, so `m_request` has
 * to be let go before the layer dies.
 */
#include "View/Reward/NewMagicLayer.h"
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include "2d/ActionInterval.h"
#include "2d/Animate.h"
#include "2d/Animation.h"
#include "2d/Label.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/DownloadedPicture.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/PlayerObj.h"
#include "BaseCore/SuperRichText2.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Data/OfficeLadder.h"
#include "Control/Data/RewardRules.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "View/Office/OfficeLayerNew.h"
#include "View/Reward/RewardRead.h"
#include "View/WindowTags.h"
#include "BaseCore/UiBuild.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/Random.h"
#include "base/UserDefault.h"
#include "network/HttpClient.h"
#include "network/HttpRequest.h"
#include "network/HttpResponse.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "Control/Data/ShopKinds.h"

using namespace UiBuild;

namespace {

// Both sheets are loaded by each `init` and dropped in `onExit`. The frame names used below are
// looked up in the frame cache, so the sheets have to be in before any view is built.
constexpr const char* kSheet = "res/Images/Lobby/NewMagic.plist";
constexpr const char* kGlowSheet = "res/Images/Animation/liuguang.plist";
constexpr const char* kPanelFile = "res/Images/Common/CommonNewMagicBg.png";
const eng::Color3B kWhite(255, 255, 255);

// The badge a daily gift wears (its ShowType).
constexpr int kVipBadge = 1, kOfficeBadge = 2;
// What the activity notice's second button opens.
constexpr int kOpenShop = 1, kOpenGiftShop = 2, kOpenActivities = 3;

// Opens what an activity notice's action names; any other action opens nothing.
void openActivityTarget(int action) {
    // The lambdas capture nothing, which is what lets them convert to plain function pointers in a
    // static table. An action outside the table, such as the initial 0 of `m_activityAction`,
    // matches no row and sends nothing.
    static const std::pair<int, void (*)()> kTargets[] = {
        {kOpenShop, [] { MsgCommonRequest::sendMagicStoreReq(StoreId::Props); }},
        {kOpenGiftShop, [] { MsgCommonRequest::sendMagicStoreReq(StoreId::Scenes); }},
        {kOpenActivities, [] { MsgCommonRequest::sendRequestActivity(ActivityOp::List, kGameId, 0, 0, 0, ""); }},
    };
    for (const auto& [target, open] : kTargets)
        if (target == action) open();
}

// A key that was never stored reads as true, so the guild hall request goes out until something
// stores false under it. This code only reads the key.
bool firstGuildHall() { return eng::UserDefault::getInstance()->getBoolForKey("first_guildLayer_hall_key", true); }

// A picture name from the server, used as a file name in the writable folder: a plain leaf only.
bool isPlainFileName(const std::string& name) {
    // The leading dot test refuses hidden names as well as "." and "..". An empty name is refused
    // too, because the writable folder plus nothing would name the folder itself.
    if (name.empty() || name.size() > 128 || name[0] == '.') return false;
    // Only ASCII letters, digits, underscore, hyphen and dot pass, so neither kind of slash can
    // lead the name into another folder. For example "ac_12.png" passes, while "a/b.png" stops at
    // the slash.
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '.';
        if (!ok) return false;
    }
    // Single dots are allowed for extensions, but a double dot is refused anywhere in the name, so
    // "a..png" fails here after passing the character loop.
    return name.find("..") == std::string::npos;
}

// Turns the two characters backslash and n, as they stand in the text, into one real line break
// that a label can show.
std::string newLines(std::string text) { return StringTool::replaceAll(text, "\\n", "\n"); }

// One cell of a reward row: the cell background on a layout of the given size, centred across and
// at the given share of the height.
eng::ui::Layout* rowCell(float w, float h, eng::Sprite*& bg, float bgY = 0.5f) {
    // The background is handed back through `bg` so that the caller can hang pictures and labels
    // on it. It is already a child of the cell, so adding the cell to a list is enough to keep
    // both alive.
    eng::ui::Layout* cell = eng::ui::Layout::create();
    cell->setContentSize(DS(w, h));
    bg = frame("NewMagicItemBg.png");
    bg->setPosition(cell->getContentSize().width * 0.5f, cell->getContentSize().height * bgY);
    cell->addChild(bg, 1);
    return cell;
}

// The picture sits at 60 percent of the background's height, which leaves the lower part free for
// the text that `addCountLabel` or `fillRewards` puts there.
void addItemPicture(eng::Node* bg, const std::string& pic, float scale, int z) {
    const eng::Size s = bg->getContentSize();
    eng::Sprite* icon = picture(FactoryTools::getItemPicturePath(pic));
    icon->setScale(scale);
    icon->setPosition(s.width * 0.5f, s.height * 0.6f);
    bg->addChild(icon, z);
}

void addCountLabel(eng::Node* bg, const std::string& name, int count, float y, int z) {
    // The longest result is " x" with an eleven-character negative int and the terminator, 14
    // bytes, so the buffer never cuts it. The name is joined outside the buffer and may have any
    // length.
    char buf[32];
    std::snprintf(buf, sizeof buf, " x%d", count);
    eng::Label* l = label(name + buf, 36, kWhite);
    l->setPosition(bg->getContentSize().width * 0.5f, bg->getContentSize().height * y);
    bg->addChild(l, z);
}

// Lays a looping shine over a cell background. Ten frames at 0.1 seconds make a loop of one
// second; it sits at z order 100, above the picture and text that `fillRewards` adds at 1.
void addGlow(eng::Sprite* bg) {
    const eng::Size bs = bg->getContentSize();
    eng::Sprite* glow = frame("liuguang_1.png");
    glow->setPosition(bs.width * 0.5f, bs.height * 0.5f);
    eng::Vector<eng::SpriteFrame*> frames;
    // A frame missing from the cache is skipped, which only shortens the loop. With none found, no
    // animation is created and the first sprite stays still.
    for (int i = 1; i <= 10; ++i)
        if (eng::SpriteFrame* f = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                "liuguang_" + std::to_string(i) + ".png"))
            frames.pushBack(f);
    if (!frames.empty())
        glow->runAction(eng::RepeatForever::create(eng::Animate::create(eng::Animation::createWithSpriteFrames(frames, 0.1f))));
    bg->addChild(glow, 100, NewMagicLayer::kGlowTag);
}

// Fills a horizontal list with the entries of a reward string: an item shows its picture and
// count, the other kinds their art and name; gift bags answer a tap with their id as the tag. The
// list narrows to one, two or three cells and stays `widest` for more.
void fillRewards(eng::ui::ListView* list, const std::string& rewards, float cellH, float bgY, float widest, bool glow) {
    // Leaves the list as `addList` sized it, with no cells, when there is no reward string.
    if (rewards.empty()) return;
    std::vector<RewardRules::RewardEntry> entries = RewardRules::parse(rewards);
    // Entries without a kind are dropped before counting, so that the width chosen from `n`
    // matches the cells really added.
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const auto& e) { return !e.hasKind(); }),
                  entries.end());
    const size_t n = entries.size();
    const float width = UiBuild::widthByCount(n, 916, widest, widest);
    list->setContentSize(DS(width, 306));
    for (const RewardRules::RewardEntry& e : entries) {
        eng::Sprite* bg = nullptr;
        eng::ui::Layout* cell = rowCell(284, cellH, bg, bgY);
        const eng::Size bs = bg->getContentSize();
        if (glow) addGlow(bg);
        if (e.EntryKind == RewardRules::kItem) {
            addItemPicture(bg, e.MagicPic, 0.7f, 1);
            addCountLabel(bg, e.MagicName, e.MagicCount, 0.16f, 1);
        } else {
            // The week picture is the fallback: it serves every kind that is neither an item, an
            // unlock nor a day bag. A new kind would show it too unless it gets its own branch.
            const char* art = e.EntryKind == RewardRules::kUnlock   ? "NewMagicJie.png"
                              : e.EntryKind == RewardRules::kDayBag ? "NewMagicDayOff.png"
                                                                    : "NewMagicWeekOff.png";
            eng::Sprite* s = frame(art);
            s->setPosition(bs.width * 0.5f, bs.height * 0.6f);
            bg->addChild(s, 1);
            if (e.isGiftBag()) {
                // Touch is switched on for gift bags alone, and `listItemClick` uses that same
                // flag to decide whether a tap counts. The tag is the id it then sends, so the
                // flag and the tag belong together.
                cell->setTouchEnabled(true);
                cell->setTag(e.MagicID);
            }
            eng::Label* name = label(e.MagicName, 26, kWhite);
            name->setPosition(bs.width * 0.5f, bs.height * 0.15f);
            bg->addChild(name, 1);
        }
        list->pushBackCustomItem(cell);
    }
    list->refreshView();
}

// The number of the progress text: the decimal integer at the start, sign included; 0 without one.
int leadingNumber(const std::string& text) {
    // Reads by hand rather than with a library parser, so text without digits gives 0 and an
    // oversized number is clamped. "12/30" gives 12, "-1" gives -1 and a lone "-" gives 0.
    const char* p = text.c_str();
    bool minus = false;
    if (*p == '-' || *p == '+') minus = *p++ == '-';
    long long v = 0;
    // Digits stop being added once the value reaches ten thousand million, which keeps `v` below a
    // hundred thousand million and far from overflowing. Such a value is already beyond the int
    // range, so the ignored digits cannot change the clamped result: "99999999999" ends as
    // INT32_MAX.
    for (; *p >= '0' && *p <= '9'; ++p)
        if (v < 10000000000LL) v = v * 10 + (*p - '0');
    if (minus) v = -v;
    return int(std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, v)));
}

}  // namespace

NewMagicLayer* NewMagicLayer::create(std::vector<GameTaskListCell> tasks, MagicDataStruct item) {
    return eng::createAutoreleasedWith<NewMagicLayer>([&](NewMagicLayer* layer) { return layer->init(tasks, item); });
}

NewMagicLayer* NewMagicLayer::create(std::vector<MagicDataStruct> items, int kind, std::vector<MagicDataStruct> items2,
                                     int number) {
    return eng::createAutoreleasedWith<NewMagicLayer>(
        [&](NewMagicLayer* layer) { return layer->init(items, kind, items2, number); });
}

// Maps a kind to the member function that lays it out. `OfficeUp` has no row because the task form
// of `createView` builds it without this table. A new item-list kind needs a row here, otherwise
// it shows the bare frame.
NewMagicLayer::Layout NewMagicLayer::layoutOf(int kind) {
    static const std::pair<int, Layout> kLayouts[] = {
        {NewItemKind::Received, &NewMagicLayer::layOutReceived},
        {NewItemKind::DailyGiftOffice, &NewMagicLayer::layOutOfficeGifts},
        {NewItemKind::DailyGiftVip, &NewMagicLayer::layOutVipGifts},
        {NewItemKind::QuitReward, &NewMagicLayer::layOutQuitReward},
        {NewItemKind::ActivityNotice, &NewMagicLayer::layOutActivityNotice},
    };
    for (const auto& [layoutKind, layout] : kLayouts)
        if (layoutKind == kind) return layout;
    return nullptr;
}

// Covers a layer that is destroyed while still holding its request, for instance one that never
// entered a scene. The callback captures `this`, so it is cleared before the reference is given
// up. After `onExit` the pointer is null and nothing is released twice.
NewMagicLayer::~NewMagicLayer() {
    if (m_request) {
        m_request->setResponseCallback(nullptr);
        m_request->release();
    }
}

// The sheets go in before `createView`, because the frame, the title and the cells all ask for
// their sprites by frame name. `createView` runs once, so later changes to the caller's lists do
// not reach the screen.
bool NewMagicLayer::init(std::vector<MagicDataStruct> items, int kind, std::vector<MagicDataStruct> items2, int number) {
    if (!ZQFrameBase::init()) return false;
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kGlowSheet);
    createView(items, kind, items2, number);
    return true;
}

bool NewMagicLayer::init(std::vector<GameTaskListCell> tasks, MagicDataStruct item) {
    if (!ZQFrameBase::init()) return false;
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kGlowSheet);
    createView(tasks, item);
    return true;
}

void NewMagicLayer::createView(const std::vector<MagicDataStruct>& items, int kind,
                               const std::vector<MagicDataStruct>& items2, int) {
    // Has to come first: it creates `m_panel` and `m_title`, which the layouts use without a null
    // test.
    buildFrame(kind);
    if (Layout layout = layoutOf(kind)) (this->*layout)(items, items2);
}

// A nonzero `MagicCount` selects the promotion view with its price and level-up button; zero
// selects the progress view with the open tasks. Both share the reward list below, filled from
// `MagicName`, which here holds a reward string and not a name.
void NewMagicLayer::createView(const std::vector<GameTaskListCell>& tasks, const MagicDataStruct& item) {
    buildFrame(NewItemKind::OfficeUp);
    const std::string next = getNextLvName();
    if (item.MagicCount != 0)
        buildPromotion(item, next);
    else
        buildProgress(tasks, item, next);
    eng::ui::ListView* list = addList(1203, 1);
    const eng::Size ps = m_panel->getContentSize();
    // Moves the list down from the 0.3 of the panel height that `addList` gives it to 0.25.
    list->setPosition(eng::Vec2(ps.width * 0.5f, ps.height * 0.25f));
    fillRewards(list, item.MagicName, 296, 0.63f, 1203, false);
}

void NewMagicLayer::buildPromotion(const MagicDataStruct& item, const std::string& next) {
    const eng::Rect visible = VisibleRect::getVisibleRect();
    const float midX = visible.size.width * 0.5f;
    m_title->setSpriteFrame("NewMagicOffTitleTxt.png");
    // Centres one line of text on the panel at the given height; the three lines of the notice
    // differ only in text, size, colour and height.
    auto put = [this, midX](const std::string& text, float size, const eng::Color3B& colour, float y) {
        eng::Label* l = label(text, size, colour);
        l->setPosition(eng::Vec2(midX, D(y)));
        m_panel->addChild(l, 100);
    };
    put(fmt("off_lv_up1", "OfficeLayer", next), 36, kWhite, 498);
    put(fmt("off_lv_up2", "OfficeLayer", next), 48, eng::Color3B(255, 233, 133), 404);
    char price[48];
    // Only `Currency::Diamonds` selects the diamond wording; any other `MagicID` is priced in
    // gold. With `MagicFID` 500 the text is "500钻石" or "500金币".
    std::snprintf(price, sizeof price, item.MagicID == Currency::Diamonds ? "%d钻石" : "%d金币", item.MagicFID);
    put(fmt("off_lv_up3", "OfficeLayer", std::string(price)), 36, kWhite, 51);
    addButton(kLevelUpButton, eng::Vec2(midX, visible.size.height * 0.12f), "sheng_game");
}

void NewMagicLayer::buildProgress(const std::vector<GameTaskListCell>& tasks, const MagicDataStruct& item,
                                  const std::string& next) {
    const eng::Rect visible = VisibleRect::getVisibleRect();
    const float midX = visible.size.width * 0.5f;
    const eng::Size ps = m_panel->getContentSize();
    const eng::Color3B gold(255, 233, 133);
    m_title->setSpriteFrame("NewMagicShengTxt.png");
    if (SuperRichText2* box = SuperRichText2::create(DS(1453, 100))) {
        box->setPosition(eng::Vec2(ps.width * 0.18f, ps.height * 0.7f));
        // The number picks the sentence: -1 takes the text that names only the next grade, any
        // other value the one that also shows the number. A description without leading digits
        // reads as 0 and so takes the second.
        const int n = leadingNumber(item.MagicDesc);
        // The name goes into markup here, so its special characters are escaped first. The plain
        // label further down takes the unescaped `next`, since it does not parse markup.
        const std::string name = RichMarkupLayer::escapeText(next);
        const std::string markup =
            n == -1 ? fmt("off_lv_up5", "OfficeLayer", name) : fmt("off_lv_up6", "OfficeLayer", n, name);
        box->renderHtml(markup.c_str());
        m_panel->addChild(box, 100);
    }
    eng::Label* grade = label(fmt("off_lv_up2", "OfficeLayer", next), 48, gold);
    grade->setPosition(eng::Vec2(midX, D(339)));
    m_panel->addChild(grade, 100);
    eng::Label* tip = label(zqText("off_lv_up4", "OfficeLayer"), 36, kWhite);
    tip->setPosition(eng::Vec2(midX, D(51)));
    m_panel->addChild(tip, 100);
    int row = 0;
    // Shows the first two open tasks and skips the rest. `row` counts shown tasks, not list
    // positions: with a task that is not open followed by three open ones, the second lands at
    // 459, the third at 409, and the fourth ends the loop.
    for (const GameTaskListCell& t : tasks) {
        if (t.status != GameTaskListCell::kOpen) continue;
        if (row == 2) break;
        char counts[40];
        std::snprintf(counts, sizeof counts, "(%d/%d)", t.progress, t.target);
        eng::Label* l = label(t.name + counts, 36, gold);
        l->setPosition(eng::Vec2(ps.width * 0.5f, D(459 - 50 * row)));
        m_panel->addChild(l, 100);
        ++row;
    }
    // Shares the tag of the salary button, so a tap takes the same branch of `onTouchSpritePree`
    // and opens the office layer.
    if (ZQTouchSprite* more = ZQTouchSprite::createWithSpriteFrameName("NewMagicBtn.png", this,
                                                                       zq_press_selector(NewMagicLayer::onTouchSpritePree))) {
        more->setPosition(DP(1375, 456));
        m_panel->addChild(more, 100, kOfficeButton);
        putOnButton(more, label(zqText("more_off", "ButtonTxt"), 30, eng::Color3B(80, 17, 1)), 101);
    }
    // Without a task there is no hall to play in.
    if (tasks.empty()) return;
    // The zone comes from the first task in the list whatever its status, which need not be one of
    // the tasks shown above.
    m_zone = tasks.front().zoneId;
    addButton(kZoneButton, eng::Vec2(midX, visible.size.height * 0.12f), "sheng_game");
}

// Sets up what every kind shares: the panel, the title bar, the girl and the close button. The
// title starts as the "new" picture, and layouts with another heading swap its frame afterwards.
void NewMagicLayer::buildFrame(int kind) {
    const eng::Rect visible = VisibleRect::getVisibleRect();
    if (eng::Sprite* bg = getpBg()) {
        bg->setTexture(std::string());
        bg->setContentSize(DS(1920, 627));
    }
    // The base class's close button is hidden, and one at this layer's own place takes over. It
    // leads to `NewMagicLayer::close`, which sends the requests that belong to the kind.
    if (ZQTouchSprite* base = getpClose()) {
        base->setPosition(DP(1773, 622));
        base->setVisible(false);
    }
    if (ZQTouchSprite* closer = ZQTouchSprite::createWithSpriteFrameName(kCloseFrame, this,
                                                                         zq_press_selector(NewMagicLayer::close))) {
        closer->setPosition(eng::Vec2(D(1773), visible.size.height * 850.f / 1080.f));
        addChild(closer, 1000);
    }
    m_panel = picture(kPanelFile);
    m_panel->setPosition(VisibleRect::center());
    addChild(m_panel, 1);
    eng::Sprite* titleBar = frame("NewMagicTitle.png");
    titleBar->setPosition(DP(958, 698));
    m_panel->addChild(titleBar, 2);
    m_title = frame("NewMagicNewTxt.png");
    m_title->setPosition(DP(349, 76));
    titleBar->addChild(m_title, 1);
    if (PlayerObj* girl = PlayerObj::create(kPlayerObjGirl, "npcObj_girl", true, 1.2f)) {
        girl->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        girl->setPosition(DP(185, 338));
        addChild(girl, 1000);
        girl->play(eng::Random::getInstance()->range(0, 1) == 0 ? "puting_01" : "puting_02", true, -1, -1);
    }
    // Read later by `close` and `onTouchSpritePree` to decide what to send when the layer goes.
    m_kind = kind;
}

void NewMagicLayer::addOrnaments() {
    eng::Sprite* left = frame("NewMagicTitle1.png");
    left->setPosition(DP(449, 625));
    m_panel->addChild(left, 2);
    eng::Sprite* right = frame("NewMagicTitle1.png");
    right->setFlippedX(true);
    right->setPosition(DP(1465, 625));
    m_panel->addChild(right, 2);
}

// The button is a child of the layer and not of the panel, so `at` is in layer coordinates. The
// tag is the only link to its action: a new tag needs its own case in `onTouchSpritePree`.
void NewMagicLayer::addButton(int tag, const eng::Vec2& at, const std::string& key, float labelSize, bool visible) {
    ZQTouchSprite* b = ZQTouchSprite::createWithSpriteFrameName("Common2Button0.png", this,
                                                                zq_press_selector(NewMagicLayer::onTouchSpritePree));
    if (!b) return;
    b->setPosition(at);
    b->setVisible(visible);
    addChild(b, 100, tag);
    putOnButton(b, label(zqText(key, "ButtonTxt"), labelSize, eng::Color3B(80, 17, 1)), 101);
}

// Creates the horizontal list, keeps it in `m_list` and returns it for filling. It is anchored at
// its middle, so when a caller changes the width afterwards it shrinks evenly to both sides and
// stays centred.
eng::ui::ListView* NewMagicLayer::addList(float width, float margin) {
    m_list = eng::ui::ListView::create();
    m_list->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    m_list->setTouchEnabled(true);
    m_list->setBounceEnabled(true);
    m_list->setScrollBarEnabled(false);
    m_list->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_list->setItemsMargin(D(margin));
    m_list->setContentSize(DS(width, 306));
    const eng::Size ps = m_panel->getContentSize();
    m_list->setPosition(eng::Vec2(ps.width * 0.5f, ps.height * 0.3f));
    m_list->addEventListener([this](eng::Ref* sender, eng::ui::ListView::EventType type) {
        listItemClick(sender, int(type));
    });
    m_panel->addChild(m_list, 100);
    return m_list;
}

void NewMagicLayer::layOutReceived(const std::vector<MagicDataStruct>& items, const std::vector<MagicDataStruct>& items2) {
    addOrnaments();
    const eng::Rect visible = VisibleRect::getVisibleRect();
    eng::Label* text = label(newLines(zqText("new_magic_txt1", "Other")), 36, kWhite);
    text->setPosition(eng::Vec2(visible.size.width * 0.5f, D(480)));
    m_panel->addChild(text, 100);
    // Draws one heading and a row of cells to the right of `startX`, which is the middle of the
    // first cell. Each step is the cell's own width plus the gap, and an empty list leaves just
    // the heading. The cells are plain sprites outside any list, so they do not react to taps.
    auto column = [this](const char* heading, float headingX, float startX, const std::vector<MagicDataStruct>& list) {
        eng::Sprite* h = frame(heading);
        h->setPosition(DP(headingX, 387));
        m_panel->addChild(h, 101);
        float x = D(startX);
        for (const MagicDataStruct& m : list) {
            eng::Sprite* cell = frame("NewMagicItemBg.png");
            cell->setPosition(eng::Vec2(x, D(210)));
            m_panel->addChild(cell, 100);
            addItemPicture(cell, m.MagicPic, 0.7f, 101);
            addCountLabel(cell, m.MagicName, m.MagicCount, 0.15f, 101);
            x += cell->getContentSize().width + D(45);
        }
    };
    column("NewMagicNewTitle.png", 622, 502, items);
    column("NewMagicOffTitle.png", 1303, 1162, items2);
    addButton(kOfficeButton, DP(687, 112), "lingqufenglu", 46);
    addButton(kQuickPlayButton, DP(1242, 112), "kuaisuyouxi");
}

void NewMagicLayer::layOutOfficeGifts(const std::vector<MagicDataStruct>& items,
                                      const std::vector<MagicDataStruct>& items2) {
    buildDailyGifts(items, items2, kOfficeBadge);
}

void NewMagicLayer::layOutVipGifts(const std::vector<MagicDataStruct>& items, const std::vector<MagicDataStruct>& items2) {
    buildDailyGifts(items, items2, kVipBadge);
}

// Takes the first list by value because it overwrites each `ShowType` and appends the second list;
// the caller's items stay as they were.
void NewMagicLayer::buildDailyGifts(std::vector<MagicDataStruct> items, const std::vector<MagicDataStruct>& items2,
                                    int badge) {
    addOrnaments();
    const eng::Rect visible = VisibleRect::getVisibleRect();
    m_title->setSpriteFrame("NewMagicDayTitleTxt.png");
    eng::Label* text = label(newLines(zqText("new_magic_txt2", "Other")), 36, kWhite);
    text->setPosition(eng::Vec2(visible.size.width * 0.5f, D(480)));
    m_panel->addChild(text, 100);
    for (MagicDataStruct& m : items) m.ShowType = badge;
    // Items of the second list wear the office badge whatever `badge` is, so the VIP kind can show
    // both badges in one row, its own items first.
    for (MagicDataStruct m : items2) {
        m.ShowType = kOfficeBadge;
        items.push_back(m);
    }
    const size_t n = items.size();
    // Each width holds its cells of 220 with gaps of 45: three need 3 * 220 + 2 * 45 = 750 and get
    // 800, four need 1015 and get 1100. Five need 1280, more than the 1203 given, so from there on
    // the row scrolls.
    const float width = n == 1 ? 230 : (n == 0 || n == 2) ? 510 : n == 3 ? 800 : n == 4 ? 1100 : 1203;
    eng::ui::ListView* list = addList(width, 45);
    list->setContentSize(DS(width, 306));
    eng::Sprite* vipBg = frame("NewMagicVipOBg.png");
    vipBg->setPosition(DP(962, 387));
    m_panel->addChild(vipBg, 101);
    for (const MagicDataStruct& m : items) {
        eng::Sprite* bg = nullptr;
        eng::ui::Layout* cell = rowCell(220, 225, bg);
        // The picture name decides whether a cell answers taps. Such a cell shows its picture at
        // full size and carries its `MagicID` as the tag for `listItemClick`; the others stay
        // untouchable.
        const bool tappable = m.MagicPic == "1100";
        addItemPicture(bg, m.MagicPic, tappable ? 1.0f : 0.7f, 101);
        if (tappable) {
            cell->setTouchEnabled(true);
            cell->setTag(m.MagicID);
        }
        addCountLabel(bg, m.MagicName, m.MagicCount, 0.15f, 101);
        eng::Sprite* badge = frame(m.ShowType == kOfficeBadge ? "NewMagicOfficeIcon.png" : "NewMagicVipIcon.png");
        const eng::Size bs = badge->getContentSize();
        // Puts the badge flush into the top left corner of the background. A badge of 60 by 40 on
        // a background 200 high has its middle at (30, 180).
        badge->setPosition(bs.width * 0.5f, bg->getContentSize().height - bs.height * 0.5f);
        bg->addChild(badge, 101);
        list->pushBackCustomItem(cell);
    }
    list->refreshView();
    addButton(kPlayButton, eng::Vec2(visible.size.width * 0.5f, visible.size.height * 0.12f), "sheng_game");
}

std::string NewMagicLayer::nextLadderName(const std::string& name) { return OfficeLadder::nextName(name); }

// Turns the player's level and office level into a grade name and looks up the name that follows
// it on the ladder.
std::string NewMagicLayer::getNextLvName() {
    UserData* user = UserData::getInstance();
    return nextLadderName(UserData::getOfficeGradeName(user->getLevel(), user->getOfficeLevel()));
}

std::string NewMagicLayer::quitRewardMarkup(const std::string& explanation) {
    // The colon is the separator, so a colon inside one of the texts raises the count above six
    // and the whole explanation is dropped.
    const std::vector<std::string> parts = StringTool::split(explanation, ":");
    if (parts.size() != 6) return std::string();
    // Thousands commas are taken out before reading, and the sign is dropped when the amount is
    // printed below, so an amount read as -1200 appears as 1200.
    const long long g = StringTool::readBalance(StringTool::replaceAll(parts[3], ",", ""));
    std::string p[6];
    // The parts land between font tags, so their special characters are escaped to keep them from
    // being read as markup. The fourth part is then replaced by the digits of the amount.
    for (int i = 0; i < 6; ++i) p[i] = RichMarkupLayer::escapeText(parts[size_t(i)]);
    p[3] = std::to_string(g < 0 ? -g : g);
    return "[font color='ffffff' size='36' align='left']您在" + p[0] +
           "里面打了[/font][font color='ffee2e'  size='40' align='left']" + p[1] +
           "[/font][font color='ffffff' size='36' align='left']，" + p[2] +
           "[/font][font color='ffee2e'  size='40' align='left']" + p[3] +
           "[/font][font color='ffffff' size='36' align='left']金币，" + p[4] +
           "如果再继续打下去就能升级为[/font][font color='ffee2e' size='40' align='left']" + p[5] +
           "[/font][font color='ffffff' size='36' align='left']喔，升级后可获得：[/font]";
}

// Ignores both item lists and takes its text and rewards from the user settings, so "tuichu_txt"
// and "tuichu_jiang" must be stored before the layer is created.
void NewMagicLayer::layOutQuitReward(const std::vector<MagicDataStruct>&, const std::vector<MagicDataStruct>&) {
    eng::UserDefault* store = eng::UserDefault::getInstance();
    m_title->setSpriteFrame("NewMagicTongTxt.png");
    const eng::Size ps = m_panel->getContentSize();
    if (SuperRichText2* box = SuperRichText2::create(DS(1303, 100))) {
        box->setPosition(eng::Vec2(ps.width * 0.18f, ps.height * 0.63f));
        const std::string markup = quitRewardMarkup(store->getStringForKey("tuichu_txt", ""));
        if (!markup.empty()) box->renderHtml(markup.c_str());
        m_panel->addChild(box, 1001);
    }
    eng::ui::ListView* list = addList(1253, 1);
    const std::string rewards = store->getStringForKey("tuichu_jiang", "");
    // Without stored rewards the layout ends here, so neither of the two buttons is added and the
    // frame's close button is the way out.
    if (rewards.empty()) return;
    fillRewards(list, rewards, 286, 0.5f, 1253, true);
    addButton(kLaterButton, DP(687, 112), "rest");
    addButton(kBackToGameButton, DP(1242, 112), "go_game");
}

void NewMagicLayer::layOutActivityNotice(const std::vector<MagicDataStruct>& items,
                                         const std::vector<MagicDataStruct>&) {
    m_title->setSpriteFrame("NewMagicActivityTxt.png");
    m_title->setVisible(false);
    m_picture = eng::Sprite::create();
    m_picture->setPosition(DP(991, 280));
    m_panel->addChild(m_picture, 1000);
    // The two records are used as carriers: the first holds the action in `MagicID` and the local
    // file name in `MagicDesc`, the second the download address in `MagicPic`. With any other
    // number of records the picture stays empty and the action stays 0.
    if (items.size() == 2) {
        m_activityAction = items[0].MagicID;
        // A refused name becomes empty, which selects the default picture below and sends no
        // request.
        m_pictureName = isPlainFileName(items[0].MagicDesc) ? items[0].MagicDesc : std::string();
        eng::FileUtils* files = eng::FileUtils::getInstance();
        const std::string path = files->getWritablePath() + m_pictureName;
        if (m_pictureName.empty()) {
            showPicture(kDefaultPicture);
        } else if (files->isFileExist(path)) {
            // A file already in the writable folder is shown at once. `HttpRequestComplete` stores
            // downloads under this same path, so a picture is fetched once per name; new artwork
            // needs a new name to be seen.
            showPicture(path);
        } else {
            eng::HttpRequest* request = eng::HttpRequest::create();
            request->setRequestType(eng::HttpRequest::Type::GET);
            request->setUrl(items[1].MagicPic);
            request->setTag("getImage");
            request->setResponseCallback(this, [this](eng::HttpClient* c, eng::HttpResponse* r) { HttpRequestComplete(c, r); });
            // This layer's own reference keeps `m_request` valid until the callback can be
            // cleared. It is given back in one place only: on completion, in `onExit`, or in the
            // destructor.
            request->retain();
            m_request = request;
            eng::HttpClient::getInstance()->send(request);
        }
    }
    addButton(kLaterButton, DP(687, 112), "hold_on", 60, false);
    addButton(kActivityButton, DP(1242, 112), "go_ac", 60, false);
}

void NewMagicLayer::showPicture(const std::string& path) {
    if (!m_picture) return;
    m_picture->setTexture(path);
    // Setting the rectangle to the whole texture gives the sprite the new picture's size, which
    // `fitPicture` measures next.
    if (eng::Texture2D* t = m_picture->getTexture())
        m_picture->setTextureRect(eng::Rect(eng::Vec2::ZERO, t->getContentSize()));
    fitPicture();
}

// Stretches each axis on its own to fill the notice area, so the proportions are not kept. If `D`
// leaves numbers unchanged, a picture of 583 by 984 gets the scales 2 and 0.5. An empty sprite is
// left alone to avoid dividing by zero.
void NewMagicLayer::fitPicture() {
    const eng::Size s = m_picture->getContentSize();
    if (s.width <= 0 || s.height <= 0) return;
    m_picture->setScaleX(D(1166) / s.width);
    m_picture->setScaleY(D(492) / s.height);
}

void NewMagicLayer::HttpRequestComplete(eng::HttpClient*, eng::HttpResponse* response) {
    // The request is finished, so the reference is released and the pointer cleared first;
    // `onExit` and the destructor then find nothing left to release.
    if (m_request) {
        m_request->release();
        m_request = nullptr;
    }
    const std::string path = eng::FileUtils::getInstance()->getWritablePath() + m_pictureName;
    // When the response cannot be stored as a picture, the bundled default stands in for it.
    if (!DownloadedPicture::store(response, path)) {
        showPicture(kDefaultPicture);
        return;
    }
    m_picturePath = path;
    showPicture(m_picturePath);
}

void NewMagicLayer::onExit() {
    ZQFrameBase::onExit();
    // An answer may still be on its way when the layer leaves the scene. Clearing the callback
    // keeps it from reaching a layer that is gone, and the null pointer tells the destructor that
    // the reference has been returned.
    if (m_request) {
        m_request->setResponseCallback(nullptr);
        m_request->release();
        m_request = nullptr;
    }
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kGlowSheet);
}

bool NewMagicLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    // The base class's answer is ignored and the touch is claimed in every case.
    ZQFrameBase::onTouchBegan(touch, event);
    return true;
}

// The empty override keeps the base class's handling of a touch end from running.
void NewMagicLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

void NewMagicLayer::onTouchSpritePree(eng::Ref* sender) {
    ZQTouchSprite* button = dynamic_cast<ZQTouchSprite*>(sender);
    if (!button) return;
    const int tag = button->getTag();
    // Disabled before anything is sent, so a second tap on the same button cannot repeat the
    // request.
    button->setEnabled(false);
    // Copied because the later button removes the layer before it looks at the kind, and removal
    // may destroy the layer. After a removal only locals and static calls may be used.
    const int kind = m_kind;
    eng::UserDefault* store = eng::UserDefault::getInstance();
    switch (tag) {
        case kOfficeButton:
            // The office is added to the running scene and not to this layer, which is removed
            // right after the switch and would take the office with it.
            if (eng::Scene* scene = eng::Director::getInstance()->getRunningScene())
                if (OfficeLayerNew* office = OfficeLayerNew::create(TaskListKind::Tasks)) {
                    office->setPosition(eng::Vec2::ZERO);
                    scene->addChild(office, 200, LobbyTag::Office);
                }
            break;
        case kQuickPlayButton:
        case kPlayButton: MsgCommonRequest::sendHallReq(HallKind::QuickStart, 0); break;
        case kLaterButton:
            removeFromParentAndCleanup(true);
            // The flag read here is set in `close` when an office level-up notice is closed, so
            // the sign-in request follows an activity notice only once the flag is on.
            if (kind == NewItemKind::ActivityNotice && UserData::getInstance()->getpNewActivity()) RewardRead::sendSignInInfoRequest();
            if (firstGuildHall()) MsgCommonRequest::sendOwnRequestInfo(InfoCode::GuildHallFirst);
            return;
        case kBackToGameButton: MsgCommonRequest::sendHallReq(HallKind::QuickStart, store->getIntegerForKey("tuichu_gameid", 0)); break;
        case kLevelUpButton:
            store->setBoolForKey("in_lobby_key", false);
            UserData::getInstance()->setpFristUp(true);
            MsgCommonRequest::sendUserLevelUp(0);
            break;
        case kActivityButton:
            openActivityTarget(m_activityAction);
            break;
        case kZoneButton: MsgCommonRequest::sendHallReq(HallKind::QuickStart, m_zone); break;
        default: return;
    }
    removeFromParentAndCleanup(true);
}

void NewMagicLayer::listItemClick(eng::Ref* sender, int event) {
    // A tap reports a start and an end; acting on the end alone sends one request per tap.
    if (event != int(eng::ui::ListView::EventType::ON_SELECTED_ITEM_END)) return;
    eng::ui::ListView* list = dynamic_cast<eng::ui::ListView*>(sender);
    if (!list) return;
    eng::ui::Widget* item = list->getItem(list->getCurSelectedIndex());
    // Cells that were not made touchable carry no id in their tag, so they are passed over here.
    // For the others the tag is the `MagicID` set when the cell was built.
    if (!item || !item->isTouchEnabled()) return;
    MsgCommonRequest::sendOwnRequestInfo(InfoCode::ItemInfo, item->getTag());
}

// Runs for the close button only; the buttons handled in `onTouchSpritePree` remove the layer
// without passing through here. The kind's requests are sent first and the base class closes last,
// since the layer may not outlive that call.
void NewMagicLayer::close(eng::Ref* sender) {
    if (m_kind == NewItemKind::Received) RewardRead::sendSignInInfoRequest();
    if (m_kind == NewItemKind::ActivityNotice && UserData::getInstance()->getpNewActivity()) RewardRead::sendSignInInfoRequest();
    if (m_kind == NewItemKind::OfficeUp) {
        MsgCommonRequest::sendOwnRequestInfo(InfoCode::OfficeUpClosed);
        UserData::getInstance()->setpNewActivity(true);
    }
    if (firstGuildHall()) MsgCommonRequest::sendOwnRequestInfo(InfoCode::GuildHallFirst);
    ZQFrameBase::close(sender);
}
