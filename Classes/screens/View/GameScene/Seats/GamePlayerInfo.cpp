/*
 * Builds the information card of one seat: site 0 is the player himself, 1 the right neighbour and
 * 2 the left. Everything is laid out once during init, from UserData for the own card and mostly
 * from the seat object for the others. Only a neighbour's card gets the prop buttons and the
 * friend button. Their handlers take the target from shownUserId, which createView sets before it
 * makes any button.
 */
#include "View/GameScene/Seats/GamePlayerInfo.h"
#include <algorithm>
#include "2d/ActionEase.h"
#include "2d/ActionInterval.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/SuperRichText2.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQShanderFactory.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/GameRoom.h"
#include "Control/Data/OfficeLadder.h"
#include "Control/Data/ProfileRules.h"
#include "Control/Data/ShopKinds.h"
#include "Control/Data/UserData.h"
#include "Control/GameInviteDataManager.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgGameCommonRequest.h"
#include "Control/Net/MsgInviteGameRequest.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "View/Social/FriendKinds.h"
#include "base/Director.h"
#include "base/Touch.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"

namespace {

// One prop button on a neighbour's card. The item number is matched against the FID of the
// backpack records, and both x values are design units on the card's background.
struct PropSlot {
    const char* picture;
    int item;
    float priceX, buttonX;
};
// The row's index also picks the record in createView's slots array, and index 5 is drawn smaller
// there. Reordering the rows means moving that test along.
const PropSlot kProps[6] = {{"GameInfoRose.png", 10011110, 12, 62},   {"GameInfoShare.png", 10011112, 157, 218},
                            {"GameInfoEgg.png", 10011108, 317, 378},  {"GameInfoBigBang.png", 10011109, 477, 539},
                            {"GameInfoGood.png", 10011121, 632, 695}, {"GameInfoShi.png", 10011122, 781, 845}};

// Anchors the label at its lower left corner, so callers can set words side by side by adding
// widths. Those that want it centred change the anchor afterwards.
eng::Label* text(const std::string& words, float size, const eng::Color3B& colour) {
    eng::Label* l = eng::Label::createWithTTF(words, kFont, D(size));
    l->setColor(colour);
    l->setAnchorPoint(eng::Vec2(0, 0));
    return l;
}

const TextSection kCaptions{"GameScene"};

}  // namespace

GamePlayerInfo* GamePlayerInfo::create(PlayerSite site) {
    GamePlayerInfo* card = new GamePlayerInfo();
    if (card->init(site)) {
        card->autorelease();
        return card;
    }
    delete card;
    return nullptr;
}

bool GamePlayerInfo::init(PlayerSite site) {
    if (!eng::LayerColor::init()) return false;
    // The sheet has to be in the cache before createView, which makes most of its sprites by frame
    // name. onExit takes it out again.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    createView(site);
    // The result is true even when createView stopped early, so a card may exist without its
    // background; onTouchEnded checks for that.
    return true;
}

void GamePlayerInfo::onEnter() {
    eng::LayerColor::onEnter();
    // Frees textures that nothing uses any more. The card's own pictures are already held by the
    // sprites made in init.
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    setTouchEnabled(true);
}

void GamePlayerInfo::onExit() {
    setTouchEnabled(false);
    eng::LayerColor::onExit();
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
}

// Claiming each touch is what brings its end to onTouchEnded, wherever on the screen it began.
bool GamePlayerInfo::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void GamePlayerInfo::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!m_pBg) return;
    const eng::Size size = m_pBg->getContentSize();
    const eng::Rect box(0, 0, size.width, size.height);
    // The card closes only if the touch both began and ended outside the picture, so a drag that
    // starts on the card and slips off leaves it open. Both points are converted to the picture's
    // own space, which keeps the test right for either anchor and while the card is still growing.
    if (!box.containsPoint(m_pBg->convertToNodeSpace(touch->getStartLocation())) &&
        !box.containsPoint(m_pBg->convertToNodeSpace(touch->getLocation()))) {
        GameLogicManager::getInstance()->UserInfoCloseCallBack();
    }
}

void GamePlayerInfo::createView(PlayerSite site) {
    GamePlayerLayer* own = GameLogicManager::getInstance()->getpUIGamePlayerLayer();
    // The neighbours hang off the own player's layer, so without that layer there is no seat for
    // any site and the card stays empty.
    Player* seat = own;
    if (own && site == 1) seat = own->getnpcRight();
    if (own && site == 2) seat = own->getnpcLeft();
    if (!seat) return;
    UserData* user = UserData::getInstance();
    const bool mine = site == 0;
    const eng::Size vis = eng::Director::getInstance()->getVisibleSize();

    m_pBg = eng::Sprite::createWithSpriteFrameName("GameInfoBg.png");
    if (!m_pBg) return;
    // Measured before the own card changes its frame, so all cards are laid out by the size of the
    // first picture.
    const eng::Size bgSize = m_pBg->getContentSize();
    setContentSize(bgSize);
    if (mine) m_pBg->setSpriteFrame("GameInfoBg1.png");
    // The right neighbour's card is mirrored. Flipping turns only the picture and not its
    // children, so the columns below choose their x positions by site.
    if (site == 1) {
        m_pBg->setFlippedX(true);
        m_pBg->setAnchorPoint(eng::Vec2(1, 1));
    } else {
        m_pBg->setAnchorPoint(eng::Vec2(0, 1));
    }
    m_pBg->setPosition(vis.width / 2 - bgSize.width / 2, vis.height / 2 - bgSize.height / 2);
    addChild(m_pBg, 1);

    eng::Node* head = eng::Scale9Sprite::create();
    head->setContentSize(eng::Size(D(257), D(416)));
    head->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The head column lies on the right for site 1 and on the left otherwise, its centre about 134
    // design units from that edge (0.52 * 257).
    const float headX = site == 1 ? bgSize.width - 0.52f * D(257) : 0.52f * D(257);
    head->setPosition(headX, bgSize.height - D(416) / 2);
    m_pBg->addChild(head);

    const int headId = mine ? user->getIconID() : seat->getHeadImgId();
    eng::Sprite* picture = eng::Sprite::create(ProfileRules::headPicture(headId));
    // Without a head picture the card ends here as a bare background. No button exists yet, so no
    // handler can run with shownUserId unset.
    if (!picture) return;
    picture->setPosition(DP(132, mine ? 270 : 286));
    head->addChild(picture, 1);
    if (eng::Sprite* frame = eng::Sprite::create(
            UserData::getHeadFramePic(mine ? user->getIconFrameID() : seat->getpHeadImgFrameId()))) {
        frame->setPosition(picture->getContentSize().width * 0.5f, picture->getContentSize().height * 0.57f);
        picture->addChild(frame, 2);
    }
    // Adds an icon and an amount to the head column. The amount arrives as text and is read into a
    // number before it is shortened for display. The label starts one full icon width from the
    // icon's centre, which leaves a gap of half an icon.
    auto money = [head](const char* icon, float y, const std::string& amount) {
        eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(icon);
        if (!s) return;
        s->setPosition(DP(51, y));
        head->addChild(s);
        eng::Label* l = text(FactoryTools::formatMoney(StringTool::readBalance(amount)), 36, eng::Color3B::WHITE);
        l->setAnchorPoint(eng::Vec2(0, 0.5f));
        l->setPosition(s->getPositionX() + s->getContentSize().width, s->getPositionY());
        head->addChild(l);
    };
    money("CommonGoldSmall.png", 63, mine ? user->getGameGold() : seat->getCash());
    // Diamonds are shown on the own card only.
    if (mine) money("CommonDiamondSmall.png", 123, user->getGameDiamond());

    eng::Node* info = eng::Scale9Sprite::create();
    info->setContentSize(eng::Size(D(449), D(416)));
    info->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The information column takes the side the head leaves free. Its centre is about 247 design
    // units from the left for site 1 (0.55 * 449) and about 489 otherwise (0.52 * 449 + 257 - 1).
    info->setPosition(site == 1 ? 0.55f * D(449) : 0.52f * D(449) + D(257) - 1, bgSize.height - D(416) / 2);
    m_pBg->addChild(info);
    // Cut to a whole number so that the rows keep an even step: if D(60) were 45.7, they would be
    // 45 apart.
    const float s = float(int(D(60)));
    struct Badge {
        const char* picture;
        int place;
        float offset;
    };
    // The offsets, not the order of the rows, decide where a badge stands. They are multiples of
    // 68, so the day badge at 0 comes first and the renqi badge at 340 last.
    const Badge badges[] = {{"rank_icon_vip.png", seat->getVIPTop(), 272},
                            {"rank_icon_season.png", seat->getQuarterWinTop(), 68},
                            {"rank_icon_renqi.png", seat->getCharmTop(), 340},
                            {"rank_icon_day.png", seat->getDailyWinTop(), 0},
                            {"rank_icon_office.png", seat->getOfficeGradeTop(), 136},
                            {"rank_icon_wealth.png", seat->getWealthTop(), 204}};
    const float rowStart = site == 2 ? 0 : 10;
    for (const Badge& b : badges) {
        eng::Sprite* badge = eng::Sprite::createWithSpriteFrameName(b.picture);
        if (!badge) return;
        badge->setScale(0.7f);
        badge->setAnchorPoint(eng::Vec2(0, 0));
        badge->setPosition(DP(rowStart + b.offset, 335));
        // A place of zero or less counts as not ranked and turns the badge grey; it still keeps
        // its spot in the row.
        if (b.place <= 0) ZQShanderFactory::convSpriteGray(badge);
        info->addChild(badge, 1);
    }
    const int userId = mine ? user->getUserID() : seat->getUserid();
    // Kept as text for the id row, and turned back into a number by both press handlers.
    shownUserId = std::to_string(userId);
    std::string region = mine ? user->getRegion() : seat->getmAddress();
    if (region.empty()) region = "保密";
    // The last two values come from the seat object even on the own card, unlike the id and the
    // region.
    const std::pair<const char*, std::string> rows[] = {{"g_Game_info_id", shownUserId},
                                                        {"g_Game_info_address", region},
                                                        {"g_Game_most_times", std::to_string(seat->getMaxFan())},
                                                        {"g_Game_most_winning", std::to_string(seat->getKeepWin())}};
    // Five lines frame four rows. In design units they lie at 330, 270, 210, 150 and 90, and the
    // captions at 275, 215, 155 and 95, so each row rests 5 above the line under it.
    for (int i = 0; i < 5; ++i) {
        if (eng::Sprite* line = eng::Sprite::createWithSpriteFrameName("GameInfoLine.png")) {
            line->setAnchorPoint(eng::Vec2(0, 0));
            line->setPosition(D(site == 1 ? 20 : 10), D(330) - s * float(i));
            info->addChild(line);
        }
    }
    for (int i = 0; i < 4; ++i) {
        eng::Label* c = text(kCaptions(rows[i].first), 36, eng::Color3B(191, 140, 99));
        c->setPosition(D(10), D(335) - s * float(i + 1));
        info->addChild(c);
        eng::Label* v = text(rows[i].second, 36, eng::Color3B(135, 64, 42));
        v->setPosition(c->getPositionX() + c->getContentSize().width, c->getPositionY());
        info->addChild(v);
    }
    // The win block closes the information column; matches and private rooms keep no win rate.
    const int roomType = GameLogicManager::getInstance()->getCurRoomType();
    // The win block is always built and merely hidden for these room types; the same flag goes to
    // its background and to both labels.
    const bool showWins = roomType != RoomPlay::Match && roomType != RoomPlay::Private;
    const float winY = mine ? 35 : 55;
    if (eng::Sprite* winBg = eng::Sprite::createWithSpriteFrameName("GameInfoWinBg.png")) {
        winBg->setPosition(DP(site == 1 ? 218 : 208, mine ? 36 : 56));
        winBg->setVisible(showWins);
        info->addChild(winBg, 1);
    }
    auto winLabel = [&](const std::string& words, const eng::Color3B& colour, float x, int z) {
        eng::Label* l = text(words, 30, colour);
        l->setAnchorPoint(eng::Vec2(0, 0.5f));
        l->setPosition(DP(x, winY));
        l->setVisible(showWins);
        info->addChild(l, z);
    };
    ZQXMLManager* texts = ZQXMLManager::getInstance();
    winLabel(texts->formatZQString("g_Game_info_shenglv", "GameScene",
                                   mine ? user->getWinPrecent() : seat->getWinPercent()),
             eng::Color3B(255, 246, 220), site == 1 ? 45 : 35, 6);
    winLabel(texts->formatZQString("g_Game_info_totle", "GameScene", mine ? user->getTotalPlay() : seat->getPlayCount()),
             eng::Color3B(135, 64, 42), site == 1 ? 210 : site == 2 ? 200 : 205, 2);
    if (!mine) {
        // Collects the record for each prop by item number. If two records share a number the
        // later one wins, and a prop without a record keeps a default one, so its price and button
        // are still drawn.
        BackpackDataStruct slots[6];
        for (const BackpackDataStruct& record : user->magicVector)
            for (int i = 0; i < 6; ++i)
                if (record.FID == kProps[i].item) slots[i] = record;
        for (int i = 0; i < 6; ++i) {
            const BackpackDataStruct& record = slots[i];
            if (SuperRichText2* price = SuperRichText2::create(VisibleRect::getSizeByDesign(180, 26))) {
                // Any currency other than diamonds is written as gold.
                const std::string markup = ZQXMLManager::getInstance()->formatZQString(
                    "g_Game_daoju_price", "GameScene", record.MagicParam,
                    std::string(record.CashFlag == Currency::Diamonds ? "钻石" : "金币"));
                price->renderHtml(markup.c_str());
                price->setPosition(DP(kProps[i].priceX, 126));
                m_pBg->addChild(price, 100);
            }
            ZQTouchSprite* button = ZQTouchSprite::createWithSpriteFrameName(
                kProps[i].picture, this, zq_press_selector(GamePlayerInfo::onTouchDaoju));
            if (!button) continue;
            button->setPosition(DP(kProps[i].buttonX, 62));
            // The button carries the record's id and not a pointer, so onTouchDaoju looks the
            // record up afresh in magicVector when pressed.
            button->setTag(record.MagicID);
            if (i == 5) button->setScale(0.7f);
            m_pBg->addChild(button, 100);
            if (record.MagicCount > 0) {
                if (eng::Sprite* stock = eng::Sprite::createWithSpriteFrameName("GameInfoNumBg.png")) {
                    stock->setPosition(DP(98, 23));
                    button->addChild(stock, 1);
                    eng::Label* count = text(std::to_string(record.MagicCount), 21, eng::Color3B(136, 75, 39));
                    count->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                    count->setPosition(stock->getContentSize().width / 2, stock->getContentSize().height / 2);
                    stock->addChild(count);
                }
            }
            // The lock is only a picture on top. The button still reacts, and onTouchDaoju repeats
            // the test and names the rank that is needed.
            if (!parseOffice(record.NeedOfficeGrade, record.NeedOfficeLevel)) {
                if (eng::Sprite* lock = eng::Sprite::createWithSpriteFrameName("GameInfoLock.png")) {
                    lock->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
                    button->addChild(lock, 2);
                }
            }
        }
        GameInviteDataManager* friends = GameInviteDataManager::getInstance();
        bool offer = true;
        // With no buddy ids at hand the list is requested, and the friend button is offered
        // without waiting for the answer. With ids, it is left out for a player already among
        // them.
        if (friends->getBuddyIdCount() <= 0) {
            MsgInviteGameRequest::sendGetBuddyListReq();
        } else {
            // One local list serves both ends of the search, so the iterators belong to the same
            // vector.
            const std::vector<int> ids = friends->getBuddyIdList();
            offer = std::find(ids.begin(), ids.end(), seat->getUserid()) == ids.end();
        }
        if (offer) {
            if (ZQTouchSprite* add = ZQTouchSprite::createWithSpriteFrameName(
                    "CommonBtn1.png", this, zq_press_selector(GamePlayerInfo::onTouchSpriteDepress))) {
                add->setPosition(DP(132, 136));
                add->setScale(0.79f);
                // onTouchSpriteDepress accepts only a sender with this tag.
                head->addChild(add, 1, kAddFriendTag);
                eng::Label* words = text("添加好友", 36, eng::Color3B(135, 64, 42));
                words->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                words->setPosition(add->getContentSize().width * 0.5f, add->getContentSize().height * 0.55f);
                add->addChild(words);
            }
        }
    }
    // The card grows from a fifth of its size in 0.2 seconds and swings slightly past full size
    // before it settles. It grows out of its anchor, the upper right corner for site 1 and the
    // upper left otherwise.
    m_pBg->setScale(0.2f);
    m_pBg->runAction(eng::EaseBackOut::create(eng::ScaleTo::create(0.2f, 1.0f)));
}

// Tells whether the player's rank meets a requirement. A higher grade is enough by itself; within
// the same grade a smaller office level ranks higher. For grade 5 with flag 1, level 6 passes,
// level 5 passes with office level 1 but not 2, and level 4 fails.
bool GamePlayerInfo::parseOffice(int grade, int halfGradeFlag) {
    UserData* user = UserData::getInstance();
    const int L = user->getLevel();
    if (L > grade) return true;
    return L == grade && user->getOfficeLevel() <= halfGradeFlag;
}

std::string GamePlayerInfo::getOfficeGradeName(int grade) { return OfficeLadder::rankName(grade); }

// Checks in turn that the record exists, that the rank is high enough and that props may be used
// again yet. The first check that fails shows its message and leaves the card open.
void GamePlayerInfo::onTouchDaoju(eng::Ref* sender) {
    auto* button = dynamic_cast<eng::Node*>(sender);
    if (!button) return;
    const int recordId = button->getTag();
    const BackpackDataStruct* record = nullptr;
    // The pointer leads into magicVector and is used only within this call. As in createView, the
    // last match counts.
    for (const BackpackDataStruct& r : UserData::getInstance()->magicVector)
        if (r.MagicID == recordId) record = &r;
    // The player holds none of this prop: nothing to use, and the player is told so.
    if (!record || recordId == 0) {
        ZQToast::makeText(ZQXMLManager::getInstance()->getZQStringFromXML("g_Game_no_prop", "GameScene"), 4.0f);
        return;
    }
    if (!parseOffice(record->NeedOfficeGrade, record->NeedOfficeLevel)) {
        const std::string name = UserData::getOfficeGradeName(record->NeedOfficeGrade, record->NeedOfficeLevel);
        ZQToast::makeText("该道具" + name + "解锁，请升官后再使用吧！", 4.0f);
        return;
    }
    if (!GameLogicManager::getInstance()->getpCanDaoju()) {
        ZQToast::makeText("您使用的互动道具太频繁了,请稍候再用吧!", 4.0f);
        return;
    }
    // The id has to be read before the next line, because removing the card may destroy it;
    // nothing touches a member after that.
    MsgGameCommonRequest::sendItemUseReq(recordId, StringTool::stringToint(shownUserId));
    removeFromParentAndCleanup(true);
}

// Sends a friend request to the player shown. The card stays open and the button stays in place,
// so a further press sends another request.
void GamePlayerInfo::onTouchSpriteDepress(eng::Ref* sender) {
    auto* button = dynamic_cast<eng::Node*>(sender);
    if (!button || button->getTag() != kAddFriendTag) return;
    MsgCommonRequest::sendBuddyInfoReq(FriendOp::Apply, StringTool::stringToint(shownUserId), 0, 0, "");
}
