/*
 * Shows the settlement of a round or of a jackpot and closes itself on a tap or after a delay.
 * init() builds the headline, the player cards and the share button but leaves them hidden;
 * showAnimation() then puts up the background with its sounds, and half a second later
 * showAnimationAfter() reveals the content and permits closing. The outcome and the jackpot mode,
 * stored by init(), steer the pictures, sounds and positions in all later steps. onCloseBtnClick()
 * removes the layer and, for an ordinary round, tells the game manager that the round is over.
 */
#include "View/BaiRen/BaiRenAccountsLayer.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "Control/Data/ProfileRules.h"
#include "View/BaiRen/BaiRenKinds.h"
#include <climits>
#include "2d/ActionEase.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/GlobalTool.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BaiRenInfos.h"
#include "Control/Data/BaiRenRules.h"
#include "Control/Data/UserData.h"
#include "View/BaiRen/BaiRenBasicScene.h"
#include "View/BaiRen/BaiRenGameManager.h"
#include "View/BaiRen/BaiRenKit.h"
#include "View/Rank/ShareLayer.h"
#include "base/Touch.h"
#include "ui/ImageView.h"

namespace {
std::string pic(const std::string& name) { return "res/Images/WanRenScene/" + name; }
float p(float v) { return D(v); }

// Builds a left-aligned label from a picture of equal cells beginning at '0', so '3' is taken from
// the cell three places after the first. It is drawn at half scale, while getContentSize() still
// gives the full size; callers therefore multiply by 0.5 when they lay it out.
eng::Label* digits(bool win, const std::string& text) {
    eng::Label* label = eng::Label::createWithCharMap(
        pic(win ? "game_nums_yellow_for_bairen.png" : "game_nums_blue_for_bairen.png"), float(int(p(123))),
        float(int(p(160))), '0');
    if (!label) return nullptr;
    label->setString(text);
    label->setAnchorPoint(eng::Vec2(0, 0.5f));
    label->setScale(0.5f);
    return label;
}

// Accepts null because its callers pass on getChildByTag() results, and the amount, the row
// container and the loser card are added only in some cases. The growth ends at scale 1, whatever
// scale the node had before.
void popIn(eng::Node* node) {
    if (!node) return;
    node->setScale(0);
    node->runAction(eng::EaseElasticOut::create(eng::ScaleTo::create(0.5f, 1.0f), 0.3f));
}
}  // namespace

// The list is read by position. Entry 0 supplies the income of the headline. In the jackpot modes
// the cards start at entry 1 and run to the end; otherwise they start at entry 2, and the last
// entry is kept for the loser card.
BaiRenAccountsLayer* BaiRenAccountsLayer::create(const std::vector<eng::RefPtr<BaiRenInfos>>& players,
                                                 signed char result, int jackpotMode, bool isBanker) {
    return eng::createAutoreleasedWith<BaiRenAccountsLayer>(
        [&](BaiRenAccountsLayer* layer) { return layer->init(players, result, jackpotMode, isBanker); });
}

// Only user id 0 is the system banker. The changes go into the object the list shares, not into a
// copy, and they must come before creatAUser(), which recognises the system banker by this very
// name.
void BaiRenAccountsLayer::markSystemBanker(BaiRenInfos* info) {
    if (!info || info->getUserId() != 0) return;
    info->setUserName(bairenkit::kSystemBankerName);
    info->setGrade(9);
    info->setOfficeLv(0);
    info->setmIconPic("2719");
}

eng::Node* BaiRenAccountsLayer::amountGroup(long long income) {
    const bool win = m_result == RoundOutcome::Win;
    const std::vector<std::string> parts = bairen::settlementGlyphs(income);
    // The share card shows the amount without a sign, so a loss of -2500 is formatted as 2500.
    // LLONG_MIN has no positive counterpart and its negation would overflow, hence LLONG_MAX in
    // its place. The text is set before any picture is loaded, so it is there even if the digits
    // below cannot be made.
    m_shareAmount = GlobalTool::formatGoldNum(
        income == LLONG_MIN ? LLONG_MAX : (income < 0 ? -income : income));
    eng::Node* number = eng::Node::create();
    eng::Label* whole = digits(win, parts[0]);
    if (!whole) return nullptr;
    const float wholeW = whole->getContentSize().width * 0.5f;
    const float height = whole->getContentSize().height * 0.5f;
    float width = wholeW;
    whole->setPosition(eng::Vec2(0, height / 2));
    number->addChild(whole, 1, 1);
    // A second part is the fraction. Point and fraction are added only when both could be made, so
    // a missing picture leaves the whole part alone and never a dangling point.
    if (parts.size() >= 2) {
        eng::Sprite* point = eng::Sprite::create(pic(win ? "game_dian_yellow_for_bairen.png" : "game_dian_blue_for_bairen.png"));
        eng::Label* fraction = digits(win, parts[1]);
        if (point && fraction) {
            point->setScale(0.5f);
            point->setAnchorPoint(eng::Vec2(0, 0.5f));
            point->setPosition(eng::Vec2(wholeW, height / 2));
            number->addChild(point, 1, 2);
            fraction->setPosition(eng::Vec2(wholeW + point->getContentSize().width * 0.5f, height / 2));
            number->addChild(fraction, 1, 3);
            width += fraction->getContentSize().width * 0.5f;
        }
    }
    number->setContentSize(eng::Size(width, height));
    eng::Sprite* icon = eng::Sprite::create(pic("clip_icon.png"));
    number->setAnchorPoint(eng::Vec2(0, 0.5f));
    number->setPosition(eng::Vec2(icon->getContentSize().width + 10, icon->getContentSize().height / 2));
    icon->addChild(number, 1, 1);
    // The headline is 644 units wide, so 322 is its middle. Moving the icon left by half the width
    // of the number keeps the pair near the centre however long the amount is.
    icon->setPosition(eng::Vec2(p(322) - width / 2, p(m_IsJiangChi == JackpotMode::Share ? 125 : 195)));
    return icon;
}

bool BaiRenAccountsLayer::init(const std::vector<eng::RefPtr<BaiRenInfos>>& players, signed char result,
                               int jackpotMode, bool isBanker) {
    if (!eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 0))) return false;
    m_result = result;
    m_IsJiangChi = jackpotMode;
    m_isBanker = isBanker;
    m_content = eng::Node::create();
    eng::Node* rows = eng::Node::create();
    rows->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    rows->setContentSize(DS(600, 200));
    rows->setPosition(DP(960, 330));
    m_content->addChild(rows, 1, kRowsTag);
    eng::Node* headline = eng::Node::create();
    headline->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    headline->setContentSize(DS(644, 358));
    headline->setPosition(DP(960, m_result == RoundOutcome::Win ? 610 : 620));
    m_content->addChild(headline, 1, kHeadlineTag);
    // This test comes first, so an outcome below Win gets the draw picture and no amount in every
    // jackpot mode. amountGroup() is then not called and sets no amount for the share card.
    if (m_result < RoundOutcome::Win) {
        if (eng::Sprite* draw = eng::Sprite::create(pic("bairen_over_ping_txt.png"))) {
            draw->setPosition(DP(322, 193));
            headline->addChild(draw);
        }
    } else if (m_IsJiangChi == JackpotMode::NoShare) {
        if (eng::Sprite* none = eng::Sprite::create(pic("game_account_text_yihan.png"))) {
            none->setPosition(DP(322, 197));
            headline->addChild(none);
        }
    } else if (!players.empty() && players[0]) {
        if (eng::Node* group = amountGroup(StringTool::readBalance(players[0]->getInCome())))
            headline->addChild(group, 1, kAmountTag);
    }
    // The ranked rows: every entry after the banker but the last (the loser card), or every
    // jackpot winner.
    const bool jackpot = m_IsJiangChi == JackpotMode::NoShare || m_IsJiangChi == JackpotMode::Share;
    const size_t first = jackpot ? 1 : 2;
    // The check for an empty list matters because the size is unsigned: 0 - 1 would wrap to a huge
    // end and the loops would read past the list. A list of six in an ordinary round gives cards
    // for entries 2, 3 and 4 and leaves entry 5 for the loser card.
    const size_t end = jackpot ? players.size() : (players.empty() ? 0 : players.size() - 1);
    const float gap = jackpot ? 60 : 30, offset = jackpot ? 100 : -100;
    int shown = 0;
    // Counted ahead of the cards because the width of the container depends on the total. Three
    // cards in an ordinary round need 3 * 233 + 2 * 30 = 759 units; in a jackpot they need 3 * 233
    // + 2 * 60 = 819. A negative user id marks an entry that gets no card.
    for (size_t i = first; i < end; ++i)
        if (players[i] && players[i]->getUserId() >= 0) ++shown;
    if (shown > 0) {
        eng::Node* container = eng::Node::create();
        container->setContentSize(DS(float(shown) * 233 + float(shown - 1) * gap, 270));
        container->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        for (size_t i = first; i < end; ++i) {
            BaiRenInfos* entry = players[i].get();
            if (!entry || entry->getUserId() < 0) continue;
            markSystemBanker(entry);
            // The slot follows the place in the list, not the number of cards made so far. If
            // entry 3 of an ordinary round is skipped, entry 4 still gets slot 2 and rank 3.
            const int k = int(i - first);
            eng::Node* card = creatAUser(entry, k + 1);
            // Anchored at the lower-left corner, so the step runs from left edge to left edge: 233
            // + 30 puts ordinary cards at -100, 163 and 426, and 233 + 60 puts jackpot cards at
            // 100, 393 and 686.
            card->setAnchorPoint(eng::Vec2::ZERO);
            card->setPosition(DP(offset + float(k) * (233 + gap), 0));
            container->addChild(card);
        }
        container->setPosition(DP(216, m_IsJiangChi == JackpotMode::Share ? 0 : 70));
        rows->addChild(container, 1, kRowContainerTag);
    }
    if (!jackpot && !players.empty()) {
        BaiRenInfos* last = players.back().get();
        // The last entry gets a card only if it really lost; an income of zero or more leaves the
        // place empty. Rank 4 in the call below selects the bad badge instead of a crown.
        if (last && last->getUserId() >= 0 && StringTool::readBalance(last->getInCome()) < 0) {
            markSystemBanker(last);
            eng::Node* card = creatAUser(last, 4);
            card->setPosition(DP(790, 70));
            rows->addChild(card, 1, kLoserTag);
        }
    }
    // Hidden until showAnimationAfter(), so the amounts do not appear before the background and
    // its sounds.
    m_content->setVisible(false);
    addChild(m_content, kContentZ);
    setTouchEnabled(true);
    if (ZQTouchSprite* share = ZQTouchSprite::createWithSpriteFrameName(
            "Common2Button0.png", this, zq_press_selector(BaiRenAccountsLayer::onTouchShare))) {
        share->setPosition(DP(470, 105));
        eng::Label* caption = eng::Label::createWithTTF("分 享", "res/Fonts/FounderSemiBold.ttf", p(60), eng::Size::ZERO,
                                                        eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER);
        caption->setTextColor(eng::Color4B(80, 17, 1, 255));
        caption->setPosition(eng::Vec2(share->getContentSize().width / 2, share->getContentSize().height * 0.55f));
        share->addChild(caption, 1);
        share->setVisible(false);
        addChild(share, kContentZ, kShareTag);
    }
    // The area covers the whole 1920 by 1080 design screen around its centre. While closing is not
    // yet permitted, onTouchBegan() declines touches that fall inside it.
    addCanClickArea(DS(1920, 1080), DP(960, 540));
    return true;
}

eng::Node* BaiRenAccountsLayer::creatAUser(BaiRenInfos* info, int rank) {
    eng::Sprite* card = eng::Sprite::create();
    card->setContentSize(DS(233, 270));
    const eng::Size c = card->getContentSize();
    if (eng::Scale9Sprite* bg = eng::Scale9Sprite::create(pic("bairen_over_item_bg.png"))) {
        bg->setPreferredSize(c);
        bg->setPosition(eng::Vec2(c.width / 2, c.height / 2));
        card->addChild(bg, 0);
    }
    // The name decides here, not the id, so it relies on markSystemBanker() having run. The system
    // banker gets a fixed head picture instead of one worked out from the user's icon.
    const bool system = info->getUserName() == bairenkit::kSystemBankerName;
    eng::Sprite* frame = bairenkit::headInFrame(bairenkit::headFramePicture(info->getmIconPic()),
                                                system ? ProfileRules::headPicture(16)
                                                       : ProfileRules::headPicture(bairenkit::headNumber(info->getUserIcon())),
                                                0.95f, 0.48f, 0.44f);
    if (frame) {
        frame->setScale(0.8f);
        frame->setPosition(eng::Vec2(0.55f * c.width, c.height - 0.42f * frame->getContentSize().height));
        card->addChild(frame, 1);
        const char* badges[] = {"game_account_icon_crown_1.png", "game_account_icon_crown_2.png",
                                "game_account_icon_crown_3.png", "game_account_icon_bad.png"};
        // Ranks 1 to 4 map to indexes 0 to 3; a rank outside that range falls back to the first
        // crown, which keeps the index inside the array.
        const char* badge = rank >= 1 && rank <= 4 ? badges[rank - 1] : badges[0];
        if (eng::Sprite* mark = eng::Sprite::create(pic(badge))) {
            // The position is in the frame's own coordinates, so the unscaled height is right
            // here, and the badge shrinks to 0.8 together with the frame.
            mark->setPosition(eng::Vec2(p(20), frame->getContentSize().height - mark->getContentSize().height / 2));
            frame->addChild(mark, 2);
        }
    }
    // The width limit is six times the font size and the height is left open, so a long name wraps
    // to further lines instead of running out of the card.
    eng::Label* name = eng::Label::createWithSystemFont(info->getUserName(), "", p(30), eng::Size(6 * p(30), 0),
                                                        eng::TextHAlignment::CENTER);
    name->setTextColor(eng::Color4B(92, 59, 34, 255));
    name->setPosition(eng::Vec2(c.width / 2, p(78)));
    card->addChild(name, 2);
    eng::Label* amount = eng::Label::createWithTTF(GlobalTool::formatGoldNum(StringTool::readBalance(info->getInCome())),
                                                   "res/Fonts/FounderSemiBold.ttf", p(36));
    amount->setTextColor(eng::Color4B(74, 57, 41, 255));
    amount->setPosition(eng::Vec2(c.width / 2, p(30)));
    card->addChild(amount, 2);
    if (info->getIsBank())
        if (eng::Sprite* mark = eng::Sprite::create(pic("game_icon_zhuang.png"))) {
            mark->setPosition(eng::Vec2(c.width - p(20), c.height - p(20)));
            card->addChild(mark, 3);
        }
    return card;
}

void BaiRenAccountsLayer::addCanClickArea(const eng::Size& size, const eng::Vec2& position) {
    eng::Node* area = eng::Node::create();
    area->setContentSize(size);
    area->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    area->setPosition(position);
    addChild(area);
    m_clickAreas.push_back(area);
}

bool BaiRenAccountsLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (m_closable) {
        // Closing removes the layer from its parent and may free it, so nothing after this call
        // may use a member.
        onCloseBtnClick(nullptr);
        return true;
    }
    const eng::Vec2 at = convertTouchToNodeSpace(touch);
    for (eng::Node* area : m_clickAreas)
        if (area->getBoundingBox().containsPoint(at)) return false;
    // While the guard is up, further touches do not start the timer again; setCanshowToask()
    // lowers it after three seconds.
    if (!m_touchGuard) {
        m_touchGuard = true;
        scheduleOnce([this](float dt) { setCanshowToask(dt); }, 3.0f, "touchGuard");
    }
    return true;
}

void BaiRenAccountsLayer::setCanshowToask(float) { m_touchGuard = false; }

void BaiRenAccountsLayer::showAnimation() {
    eng::LayerColor* dim = eng::LayerColor::create(eng::Color4B(0, 0, 0, 160));
    const bool jackpot = m_IsJiangChi == JackpotMode::NoShare || m_IsJiangChi == JackpotMode::Share;
    // The starting values are those of a lost round, and the branches below replace only what
    // differs. A jackpot is tested before the outcome, so it gets the winning background and
    // sounds whatever m_result holds; a draw keeps the losing background.
    std::string bg = "bairen_lose_bg.png", ribbon = "bairen_over_lose_top.png", title = "bairen_over_lose_title.png";
    std::vector<std::string> sounds{"res/Audio/bairen/Effect_ShiBai.mp3", "res/Audio/bairen/qihong.mp3"};
    if (jackpot) {
        bg = "bairen_win_bg.png", ribbon = "bairen_over_jiangci_title.png", title = "bairen_over_win_title.png";
        sounds = {"res/Audio/bairen/Effect_TongSha.mp3", "res/Audio/bairen/huanhu.mp3"};
    } else if (m_result == RoundOutcome::Draw) {
        ribbon = "bairen_over_ping_top.png", title = "bairen_over_ping_title.png";
        sounds = {"res/Audio/bairen/Effect_PingJu.mp3"};
    } else if (m_result == RoundOutcome::Win) {
        bg = "bairen_win_bg.png", ribbon = "bairen_over_win_top.png", title = "bairen_over_win_title.png";
        sounds = {"res/Audio/bairen/Effect_ShengLi.mp3", "res/Audio/bairen/huanhu.mp3"};
    }
    for (const std::string& sound : sounds) bairenkit::playGameSound(sound);
    eng::Sprite* back = eng::Sprite::create(pic(bg));
    back->setPosition(DP(980, m_IsJiangChi == JackpotMode::Share ? 470 : 540));
    dim->addChild(back, 0, 1);
    eng::Sprite* top = eng::Sprite::create(pic(ribbon));
    top->setPosition(DP(700, m_IsJiangChi == JackpotMode::Share ? 871 : 801));
    // The negative order draws the ribbon behind the background picture; the cases further down
    // raise it where it has to lie in front.
    back->addChild(top, -1, 2);
    eng::Sprite* head = eng::Sprite::create(pic(title));
    head->setPosition(DP(811, 705));
    back->addChild(head, 10, 3);
    UserData* user = UserData::getInstance();
    eng::Sprite* frame = eng::Sprite::create(bairenkit::headFramePicture(std::to_string(user->getIconFrameID())));
    frame->setPosition(DP(408, 700));
    back->addChild(frame, 4, 4);
    if (eng::ui::ImageView* face = eng::ui::ImageView::create(ProfileRules::headPicture(user->getIconID()))) {
        face->setPosition(eng::Vec2(frame->getContentSize().width / 2, 0.57f * frame->getContentSize().height));
        frame->addChild(face, 4);
    }
    if (eng::Sprite* panel = eng::Sprite::create(pic("bairen_over_top_bg.png"))) {
        panel->setPosition(DP(687, 351));
        back->addChild(panel, 1);
        if (eng::Sprite* ornament = eng::Sprite::create(pic("bairen_over_top.png"))) {
            ornament->setPosition(DP(241, 36));
            panel->addChild(ornament);
        }
    }
    if (m_IsJiangChi == JackpotMode::NoShare) {
        frame->setVisible(false);
        head->setVisible(false);
        top->setPosition(DP(700, 701));
        top->setLocalZOrder(1);
    }
    // The drops sit on the player's head frame, at fractions of its size: 0.4 of a frame 200 wide
    // is x = 80. The two outer ones slide down 50 in one second and the middle one stays. Being
    // children of the frame, they vanish with it when the no-share case has hidden it.
    if (m_result != RoundOutcome::Win) {
        const eng::Size f = frame->getContentSize();
        struct Drop {
            const char* picture;
            float x, y, scale;
            bool falls;
        } drops[] = {{"bairen_ani_han1.png", -0.01f, 0.85f, 1.5f, true},
                     {"bairen_ani_han2.png", 0.4f, 0.56f, 1.2f, false},
                     {"bairen_ani_han1.png", 0.7f, 0.75f, 1.5f, true}};
        for (const Drop& d : drops) {
            eng::Sprite* drop = eng::Sprite::create(pic(d.picture));
            drop->setPosition(eng::Vec2(d.x * f.width, d.y * f.height));
            drop->setScale(d.scale);
            if (d.falls) drop->runAction(eng::MoveBy::create(1.0f, eng::Vec2(0, -50)));
            frame->addChild(drop, 100);
        }
        // Hidden for every outcome but a win, then shown again for a draw at another place. The
        // draw settings come last, so they also override the position and order set by the
        // no-share case above.
        top->setVisible(false);
        if (m_result == RoundOutcome::Draw) {
            top->setVisible(true);
            top->setPosition(DP(1130, 741));
            top->setLocalZOrder(0);
        }
    }
    addChild(dim, kDimZ);
    // The action belongs to this layer, so removing the layer with cleanup also drops the pending
    // reveal.
    runAction(eng::Sequence::create(eng::DelayTime::create(0.5f),
                                    eng::CallFuncN::create(this, &BaiRenAccountsLayer::showAnimationAfter)));
}

void BaiRenAccountsLayer::showAnimationAfter(eng::Node*) {
    m_closable = true;
    m_content->setPosition(eng::Vec2(0, 41));
    if (eng::Node* headline = m_content->getChildByTag(kHeadlineTag)) {
        popIn(headline->getChildByTag(kAmountTag));
        if (eng::Node* rows = m_content->getChildByTag(kRowsTag)) {
            popIn(rows->getChildByTag(kRowContainerTag));
            popIn(rows->getChildByTag(kLoserTag));
        }
    }
    m_content->setVisible(true);
    // The button was made in init() for every outcome, but only a win brings it into view.
    if (eng::Node* share = getChildByTag(kShareTag))
        if (m_result == RoundOutcome::Win) share->setVisible(true);
    UserData* user = UserData::getInstance();
    if (user->getBaiRenShare() == 1) {
        // The request to share is used up before it is carried out, so the next settlement does
        // not open the share card again by itself.
        user->setBaiRenShare(0);
        onTouchShare(nullptr);
    }
}

void BaiRenAccountsLayer::onTouchShare(eng::Ref*) {
    FactoryTools::saveScreenshot();
    // The card comes up a tenth of a second after the screenshot was asked for, so it does not yet
    // lie over the table at that moment.
    scheduleOnce([this](float dt) { shareDt(dt); }, 0.1f, "shareDt");
}

void BaiRenAccountsLayer::shareDt(float) {
    ShareLayer* card = ShareLayer::create(nullptr);
    if (!card) return;
    // Every outcome other than a win takes the losing sentence. The amount next to it has no sign,
    // so this sentence alone tells the direction.
    eng::Label* line = eng::Label::createWithTTF(m_result == RoundOutcome::Win ? "我刚刚赢了" : "我刚刚输了", "res/Fonts/FounderSemiBold.ttf",
                                                 p(55), eng::Size::ZERO, eng::TextHAlignment::LEFT,
                                                 eng::TextVAlignment::BOTTOM);
    line->setPosition(DP(780, 600));
    card->addChild(line, 1);
    if (eng::Label* amount = eng::Label::createWithBMFont("res/Fonts/shareNum.fnt", m_shareAmount)) {
        amount->setAlignment(eng::TextHAlignment::LEFT, eng::TextVAlignment::BOTTOM);
        amount->setAnchorPoint(eng::Vec2::ZERO);
        amount->setPosition(eng::Vec2(p(900), p(640)));
        card->addChild(amount, 1);
    }
    eng::Label* dare = eng::Label::createWithTTF("谁敢跟我比！！", "res/Fonts/FounderSemiBold.ttf", p(55), eng::Size::ZERO,
                                                 eng::TextHAlignment::LEFT, eng::TextVAlignment::BOTTOM);
    dare->setPosition(eng::Vec2(p(930), p(500)));
    card->addChild(dare, 1);
    const eng::Size visible = VisibleRect::getVisibleRect().size;
    card->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The offset is half the difference between the two sizes, so a card as large as the visible
    // area lands at 0, 0.
    card->setPosition(eng::Vec2(visible.width / 2 - card->getContentSize().width / 2,
                                visible.height / 2 - card->getContentSize().height / 2));
    addToRunning(card, 1000);
}

void BaiRenAccountsLayer::onCloseBtnClick(eng::Ref*) {
    if (!m_closable) return;
    // Lowered before anything else, so a tap and a timed close that meet cannot report the end of
    // the round twice.
    m_closable = false;
    // Removal gives up the parent's reference. Without this one the layer could be destroyed while
    // its own method is still running.
    eng::RefPtr<BaiRenAccountsLayer> keep(this);
    const bool ordinary = m_IsJiangChi == JackpotMode::Ordinary;
    removeFromParentAndCleanup(true);
    // Only an ordinary settlement ends the round; closing a jackpot window leaves the game manager
    // alone. The scene is looked up after this call, so the steps below work on whichever scene is
    // running by then.
    if (ordinary) BaiRenGameManager::getInstance()->onGameOver();
    if (eng::Scene* scene = runningScene()) {
        if (eng::Node* relief = scene->getChildByTag(LobbyTag::ReliefGrant)) relief->setVisible(true);
        if (BaiRenBasicScene* bairen = runningAs<BaiRenBasicScene>()) bairen->updataSelfGold();
    }
}

void BaiRenAccountsLayer::colseSelfWithTime(float seconds) {
    // A close has no effect while m_closable is false and is not tried again, so the delay has to
    // outlast the half second of showAnimation(). If a tap closes the layer first, the cleanup
    // removes this action as well.
    runAction(eng::Sequence::create(eng::DelayTime::create(seconds), eng::CallFunc::create([this] { onCloseBtnClick(nullptr); })));
}
