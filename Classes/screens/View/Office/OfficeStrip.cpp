/*
 * Turns a reward string into a horizontal list of cells, each a glowing plate with an icon over a
 * caption strip, and supplies pieces the windows around it use. A call to create takes the entries
 * from OfficeRules, makes the empty list with list, lights each plate through addGlow and passes
 * the list's events on as plain ints. askChosenItem has the same parameters as that handler, so it
 * can serve as one. Nothing is remembered between calls, and the returned list has no parent yet:
 * placing it is up to the caller.
 */
#include "View/Office/OfficeStrip.h"
#include "Control/Data/ProfileRules.h"
#include <vector>
#include "2d/ActionInterval.h"
#include "2d/Animate.h"
#include "2d/Animation.h"
#include "2d/Sprite.h"
#include "BaseCore/SuperRichText2.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Data/RewardRules.h"
#include "Control/Data/OfficeRules.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "View/Office/OfficePictures.h"
#include "BaseCore/UiBuild.h"
#include "base/StringUtils.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/ScrollView.h"

using namespace UiBuild;

namespace OfficeStrip {

// One turn lasts 10 x 0.1 = 1 second and repeats without end. If the animation can't be made, the
// first frame stays as a still glow. Order 100 keeps it above an icon that create adds to the
// plate later at order 1.
void addGlow(eng::Node* plate, float scale) {
    eng::Sprite* shine = frame("liuguang_1.png");
    shine->setScale(scale);
    shine->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
    plate->addChild(shine, 100, kGlowTag);
    std::vector<std::string> names;
    for (int i = 1; i <= 10; ++i) names.push_back("liuguang_" + std::to_string(i) + ".png");
    if (eng::Animation* turn = eng::Animation::createWithSpriteFrameNames(names, 0.1f, 1))
        shine->runAction(eng::RepeatForever::create(eng::Animate::create(turn)));
}

void announce(eng::Node* background, const std::string& markup) {
    const eng::Size bs = background->getContentSize();
    eng::ui::ScrollView* view = eng::ui::ScrollView::create();
    view->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    view->setBounceEnabled(false);
    view->setContentSize(DS(1103, 200));
    view->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    view->setPosition(eng::Vec2(bs.width * 0.5f, bs.height * 0.66f));
    background->addChild(view, 100);
    if (SuperRichText2* text = SuperRichText2::create(DS(1103, 200))) {
        text->setIgnoreAnchorPointForPosition(false);
        text->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        text->setPosition(view->getContentSize().width / 2, view->getContentSize().height / 2);
        view->addChild(text);
        text->renderHtml(markup.c_str());
    }
}

// The size is used as it comes, so callers scale it first, while the margin is scaled here: create
// passes DS(...) for one and a bare 25 for the other.
eng::ui::ListView* list(eng::ui::ScrollView::Direction direction, const eng::Size& size, float margin) {
    eng::ui::ListView* list = eng::ui::ListView::create();
    list->setDirection(direction);
    list->setTouchEnabled(true);
    list->setBounceEnabled(true);
    list->setBackGroundImageScale9Enabled(true);
    list->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    list->setItemsMargin(D(margin));
    list->setContentSize(size);
    return list;
}

void askChosenItem(eng::Ref* sender, int eventType) {
    if (eventType != int(eng::ui::ListView::EventType::ON_SELECTED_ITEM_END)) return;
    auto* l = dynamic_cast<eng::ui::ListView*>(sender);
    eng::ui::Widget* item = l ? l->getItem(l->getCurSelectedIndex()) : nullptr;
    if (item) MsgCommonRequest::sendOwnRequestInfo(InfoCode::ItemInfo, item->getTag());
}

eng::ui::ListView* create(const std::string& rewards, const std::function<void(eng::Ref*, int)>& chosen) {
    const int pieces = OfficeRules::rewardPieces(rewards);
    // The name is qualified because the new local variable already hides the function list. Four
    // cells need 4 x 284 + 3 x 25 = 1211, more than 1103, so from four pieces on the width stops
    // growing and the strip scrolls.
    eng::ui::ListView* list = OfficeStrip::list(eng::ui::ScrollView::Direction::HORIZONTAL,
                                                DS(pieces >= 4 ? 1103 : OfficeRules::listWidth(pieces), 306), 25);
    // The handler is captured by copy, since the list outlives this call and a reference to the
    // parameter would dangle. An empty handler is allowed and ignored.
    list->addEventListener([chosen](eng::Ref* sender, eng::ui::ListView::EventType type) {
        if (chosen) chosen(sender, int(type));
    });
    const eng::Color3B yellow(252, 221, 62);
    for (const OfficeRules::RewardEntry& e : OfficeRules::rewardEntries(rewards)) {
        eng::ui::Layout* cell = eng::ui::Layout::create();
        cell->setContentSize(DS(284, 296));
        const eng::Size cs = cell->getContentSize();
        eng::Sprite* plate = frame("level_good_bg.png");
        plate->setPosition(cs.width * 0.5f, cs.height * 0.63f);
        cell->addChild(plate, 1);
        addGlow(plate);
        const eng::Size ps = plate->getContentSize();
        eng::Sprite* icon = nullptr;
        if (e.kind == RewardRules::kItem) {
            icon = picture(ProfileRules::itemPicture(e.picture));
            icon->setScale(0.7f);
        } else if (e.kind == RewardRules::kUnlock) {
            icon = frame("level_unlock.png");
        } else {
            // Every kind other than item and unlock lands here and is drawn as a bag. These cells
            // alone take touches and carry the id as tag, which askChosenItem sends.
            icon = frame(e.kind == RewardRules::kDayBag ? "level_day_bag.png" : "level_week_bag.png");
            cell->setTouchEnabled(true);
            cell->setTag(e.id);
        }
        icon->setPosition(ps.width * 0.5f, ps.height * 0.6f);
        plate->addChild(icon, 1);
        eng::Sprite* desc = frame("level_desc_bg.png");
        desc->setPosition(cs.width * 0.5f, cs.height * 0.15f);
        cell->addChild(desc, 1);
        const eng::Size ds = desc->getContentSize();
        // An item needs two texts, so its name goes on the plate and its count on the strip.
        if (e.kind == RewardRules::kItem) {
            eng::Label* name = label(e.name, 30, yellow);
            name->setPosition(ps.width * 0.5f, ps.height * 0.16f);
            plate->addChild(name, 1);
            eng::Label* count = label("x" + std::to_string(e.count), 36, yellow);
            count->setPosition(ds.width / 2, ds.height / 2);
            desc->addChild(count, 1);
        } else {
            eng::Label* name = label(e.name, 30, yellow);
            name->setPosition(ds.width / 2, ds.height / 2);
            desc->addChild(name, 1);
        }
        list->pushBackCustomItem(cell);
    }
    return list;
}

}  // namespace OfficeStrip
