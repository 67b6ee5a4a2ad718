/*
 * Builds a card from a back and a face picture and handles its turning, resizing and selection.
 * init stores the card and calls buildPictures, which adds both pictures hidden; showBack and
 * startTurnCard reveal them. The other methods find the pictures by tag, so these tags tie the
 * class together. setCardSize throws the pictures away and must restore whatever look the state
 * calls for.
 */
#include "View/BaiRen/DNCardSprite.h"
#include <string>
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQUiKit.h"
#include "base/Console.h"
#include "base/Touch.h"
#include "renderer/Texture2D.h"
#include "View/BaiRen/DNPokerObject.h"

namespace {
float scaleOf(int size) {
    switch (size) {
        case kCardSize11: return 0.8f;
        case kCardSize12: return 0.5f;
        case kCardSize13: return 0.6f;
        // Full size, and any code not listed.
        default: return 1.0f;
    }
}
}  // namespace

DNCardSprite* DNCardSprite::create(DNPokerObject* card, dn_card_size size) {
    return eng::createAutoreleased<DNCardSprite>(card, size);
}

bool DNCardSprite::init(DNPokerObject* card, dn_card_size size) {
    if (!card) return false;
    m_poker = card;
    m_sizeCode = size;
    setCascadeOpacityEnabled(true);
    eng::Node::setAnchorPoint(eng::Vec2::ZERO);
    return buildPictures();
}

bool DNCardSprite::buildPictures() {
    DNPokerObject* card = m_poker.get();
    eng::Sprite* back = eng::Sprite::create("res/Images/WanRenScene/poker_opposite_bg.png");
    eng::Sprite* face = eng::Sprite::create("res/Images/WanRenScene/poker_positive_bg.png");
    // Both pictures are loaded before either is added, so a failure leaves no half-built card
    // behind.
    if (!back || !face) return false;
    back->setVisible(false);
    face->setVisible(false);
    addChild(back, 0, kBackTag);
    addChild(face, 1, kFaceTag);
    const int suit = card->getPokerColor();
    // Suits 2 and 4 take the black digits; every other value takes the red ones.
    const std::string atlas = suit == 2 || suit == 4 ? "res/Images/WanRenScene/poker_nums_black.png"
                                                     : "res/Images/WanRenScene/poker_nums_red.png";
    const eng::Size f = face->getContentSize();
    // Turns the number into one character of a map that starts at '1': 1 gives '1', 9 gives '9',
    // and 10 gives ':', the character after '9'.
    const std::string rank(1, char(48 + card->getPokerNum()));
    for (int tag : {int(kRankTag), int(kRankTurnedTag)}) {
        eng::Label* label = eng::Label::createWithCharMap(atlas, D(36), D(42), '1');
        if (!label) continue;
        label->setString(rank);
        label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        const eng::Size l = label->getContentSize();
        if (tag == kRankTag) {
            label->setPosition(eng::Vec2(l.width / 2 + 10, f.height - l.height / 2 - 10));
        } else {
            // The second rank is turned upside down in the opposite corner, with the same inset of
            // 10.
            label->setRotation(180);
            label->setPosition(eng::Vec2(f.width - l.width / 2 - 10, l.height / 2 + 10));
        }
        face->addChild(label, 1, tag);
    }
    // The two extra bytes have no suit picture of their own: they show the fourth suit's.
    const int picture = suit >= 1 && suit <= 4 ? 5 - suit : 4;
    if (eng::Sprite* mark = eng::Sprite::create("res/Images/WanRenScene/poker_icon_" + std::to_string(picture) + ".png")) {
        mark->setScale(0.8f);
        mark->setPosition(eng::Vec2(f.width / 2, f.height / 2));
        face->addChild(mark, 1, kSuitTag);
    }
    const float s = scaleOf(m_sizeCode);
    face->setScale(s);
    back->setScale(s);
    // The size reported is the scaled one: a face 200 wide at code 13 gives 120.
    m_cardSize = eng::Size(f.width * s, f.height * s);
    setContentSize(m_cardSize);
    // Both pictures stand centred on the origin, so a card's position is its centre.
    face->setPosition(eng::Vec2::ZERO);
    back->setPosition(eng::Vec2::ZERO);
    for (eng::Sprite* picture : {face, back})
        if (eng::Texture2D* texture = picture->getTexture()) texture->setAntiAliasTexParameters();
    return true;
}

void DNCardSprite::setCardSize(dn_card_size size) {
    m_sizeCode = size;
    // buildPictures only adds children, so the old ones must go first or the tags would be held
    // twice.
    removeAllChildren();
    if (!buildPictures()) return;
    // The new face starts with its own centred anchor. A zero anchor on the card is not passed on,
    // since it would move the face's corner to the origin.
    if (getAnchorPoint() != eng::Vec2::ZERO) setAnchorPoint(getAnchorPoint());
    if (m_up) startTurnCard(0);
    // The new face also starts in its own colour, so a card being selected has to be greyed again.
    if (m_state == kCardSelecting) tint(eng::Color3B::GRAY);
}

bool DNCardSprite::isContainsTouch(eng::Touch* touch, eng::Event*) const {
    const eng::Node* face = getChildByTag(kFaceTag);
    if (!touch || !face || m_state == kCardFixed) return false;
    // The face's bounding box is in the card's coordinates and includes its scale, so the touch is
    // converted to that space first.
    return face->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()));
}

// Moves relative to the current position, so each raise needs exactly one matching lowering;
// setCardState checks where the card stands before calling this.
void DNCardSprite::raise(bool up) { runAction(eng::MoveBy::create(0.02f, eng::Vec2(0, up ? D(20) : -D(20)))); }

void DNCardSprite::tint(const eng::Color3B& colour) {
    if (eng::Node* face = getChildByTag(kFaceTag)) {
        // Passes the colour on to the ranks and the suit, which are children of the face.
        face->setCascadeColorEnabled(true);
        face->setColor(colour);
    }
}

void DNCardSprite::setCardState(dn_card_state request) {
    // Where the card stands now: a selecting card stands where its remembered state put it.
    const bool raised = m_state == kCardRaised || (m_state == kCardSelecting && m_lastState == kCardRaised);
    switch (request) {
        case kCardNormal:
        case kCardRaised:
            // Accepts the request just from the opposite state or from selecting; a repeated
            // request, or one on a fixed card, is ignored.
            if (m_state != kCardSelecting && m_state != (request == kCardNormal ? kCardRaised : kCardNormal)) return;
            if (m_state == kCardSelecting) tint(eng::Color3B::WHITE);
            // A card raised before it was selected doesn't move when raised is requested, but goes
            // down when normal is requested.
            if (raised != (request == kCardRaised)) raise(request == kCardRaised);
            m_state = request;
            break;
        case kCardFixed:
            // A card being selected can't be fixed directly; it has to return to normal or raised
            // first.
            if (m_state != kCardNormal && m_state != kCardRaised) return;
            m_state = kCardFixed;
            break;
        case kCardSelecting:
            m_lastState = m_state == kCardSelecting ? kCardNormal : m_state;
            m_state = kCardSelecting;
            tint(eng::Color3B::GRAY);
            break;
        default:
            eng::log("DNCardSprite: no card state %d", int(request));
            break;
    }
}

void DNCardSprite::cancelSelecting() {
    if (m_state != kCardSelecting) return;
    // No movement is needed, because entering the selecting state changes the colour and not the
    // position.
    m_state = m_lastState;
    tint(eng::Color3B::WHITE);
}

void DNCardSprite::setAnchorPoint(const eng::Vec2& p) {
    eng::Node::setAnchorPoint(p);
    if (eng::Node* face = getChildByTag(kFaceTag)) face->setAnchorPoint(p);
}

void DNCardSprite::showBack() {
    if (eng::Node* back = getChildByTag(kBackTag)) back->setVisible(true);
}

void DNCardSprite::startTurnCard(float duration) {
    eng::Node* face = getChildByTag(kFaceTag);
    eng::Node* back = getChildByTag(kBackTag);
    if (!face || !back) return;
    // Set before the animation ends, so setCardSize during a turn rebuilds the card face up.
    m_up = true;
    if (duration <= 0) {
        face->setRotation(0);
        face->setVisible(true);
        back->setVisible(false);
        return;
    }
    // The two halves run one after the other: for 0.4 seconds the back turns from 0 to 90 degrees
    // in 0.2 and hides, then the face appears edge-on at 270 and turns to 360 in the other 0.2.
    const float h = duration / 2;
    back->runAction(eng::Sequence::create(eng::OrbitCamera::create(h, 1, 0, 0, 90, 0, 0), eng::Hide::create()));
    face->runAction(eng::Sequence::create(eng::DelayTime::create(h), eng::Show::create(),
                                          eng::OrbitCamera::create(h, 1, 0, 270, 90, 0, 0)));
}
