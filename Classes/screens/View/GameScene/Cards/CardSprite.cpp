/*
 * Draws one card and keeps its selection state. init copies the given card, and initWithSize hangs
 * a face and a back under fixed tags, both hidden until startTurnCard shows the face. Every later
 * lookup goes through those tags, so a rebuild by setCardSize leaves no old pointers behind, but
 * it drops whatever hung on the face and has to be followed by startTurnCard. Touch gestures and
 * buttons drive setCardState and cancelSelecting, which move or tint the picture along with the
 * state.
 */
#include "View/GameScene/Cards/CardSprite.h"

#include <string>

#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "BaseCore/VisibleRect.h"
#include "base/Console.h"
#include "base/Touch.h"
#include "renderer/Texture2D.h"

namespace {

float design(float v) { return VisibleRect::getSinglePointByDesign(v); }

eng::Sprite* frameSprite(const std::string& name) { return eng::Sprite::createWithSpriteFrameName(name); }

// The filter setting belongs to the texture, so all frames cut from the same sheet share it. A
// missing sprite or texture is skipped.
void antiAlias(eng::Sprite* sprite) {
    if (sprite && sprite->getTexture()) sprite->getTexture()->setAntiAliasTexParameters();
}

// Sheet name of the suit symbol, "" when the suit has none.
std::string suitName(const PokerObject& card, bool wildcardArt) {
    if (wildcardArt && card.getLaiziStatue()) return "GameScenePokerRascal";
    const int suit = card.getPokerColor();
    // With number 0, suit 10 gives the club picture. With a wildcard number set, the same suit
    // passes both switches and ends in the 8 to 15 range as the wildcard picture.
    if (getLaiziNumber() == 0) {
        // Without a wildcard in play a marked card shows its natural suit again.
        switch (suit) {
            case 9:
                return "GameScenePokerDiamond";
            case 10:
                return "GameScenePokerClub";
            case 11:
                return "GameScenePokerHeart";
            case 12:
                return "GameScenePokerSpade";
            default:
                break;
        }
    }
    switch (suit) {
        case 1:
            return "GameScenePokerDiamond";
        case 2:
            return "GameScenePokerClub";
        case 3:
            return "GameScenePokerHeart";
        case 4:
            return "GameScenePokerSpade";
        default:
            break;
    }
    if (suit >= 8 && suit <= 15) return "GameScenePokerRascal";
    return "";
}

// Centres a glyph 15 design units in from the face's top-left corner.
void placeTopLeft(eng::Sprite* glyph, const eng::Size& face) {
    // A sprite's position is its centre, so half the glyph's size is added to the margin. With a
    // 40 by 50 glyph, a face 300 high and a margin of 15 points, the centre lands at x 35 and y
    // 260.
    const eng::Size& g = glyph->getContentSize();
    glyph->setPosition(g.width / 2 + design(15), face.height - g.height / 2 - design(15));
}

}  // namespace

CardSprite* CardSprite::create(PokerObject* card) { return create(card, CARD_SIZE_BIG, true); }

CardSprite* CardSprite::create(PokerObject* card, card_size size, bool wildcardArt) {
    return eng::createAutoreleased<CardSprite>(card, size, wildcardArt);
}

CardSprite::CardSprite() : poker(0, false) {}

bool CardSprite::init(PokerObject* card, card_size size, bool wildcardArt) {
    if (!eng::Node::init()) return false;
    if (!card) {
        eng::log("CardSPrite::init fail! poker is nullptr");
        return false;
    }
    setCascadeOpacityEnabled(true);
    setAnchorPoint(eng::Vec2(0, 0));
    removeAllChildren();
    // The card is copied, so callers may pass a local object that dies right after the call, as
    // showPerCard and makeLaiziCard do.
    poker = *card;
    return initWithSize(size, wildcardArt);
}

// Adds to whatever children exist, so a rebuild must clear them first, as setCardSize does. A
// missing frame still gives true: the picture then simply lacks that part, which is why getFace
// and getBack may return null.
bool CardSprite::initWithSize(card_size size, bool wildcardArt) {
    m_sizeType = size;
    eng::Sprite* face = frameSprite("GameScenePokerFace.png");
    eng::Sprite* back = frameSprite("GameScenePokerBack.png");
    const bool small = size == CARD_SIZE_SMALL;
    if (face) {
        face->setPosition(0, 0);
        face->setVisible(false);
        addChild(face, 0, kTagFace);
    }
    if (back) {
        back->setPosition(0, 0);
        back->setVisible(false);
        addChild(back, 0, kTagBack);
    }

    // Ranks 1 to 13 get glyph and suit, 14 and 15 the joker art. With other ranks the face stays
    // blank and keeps its full scale even in the small size.
    const int rank = poker.getPokerNum();
    if (face && rank >= 1 && rank <= 13)
        buildRankCard(face, wildcardArt);
    else if (face && (rank == 14 || rank == 15))
        buildJoker(face);
    if (small && (rank >= 1 && rank <= 15)) {
        if (face) face->setScale(0.24f);
        if (back) back->setScale(0.24f);
    }

    // The content size ignores scale, so a small card reports its full size here. Callers that
    // place small cards multiply by 0.24 themselves, as bottomSlot does.
    m_cardSize = face ? face->getContentSize() : eng::Size();
    antiAlias(face);
    antiAlias(back);
    setContentSize(m_cardSize);
    setCascadeOpacityEnabled(true);
    if (size == CARD_SIZE_MIDDLE) setScale(0.47f);
    return true;
}

void CardSprite::buildRankCard(eng::Sprite* face, bool wildcardArt) {
    const int rank = poker.getPokerNum();
    const int suit = poker.getPokerColor();
    // A marked card (suits 9 to 12) always has a red rank glyph.
    const char* colour = (suit == 2 || suit == 4) ? "GameSceneB" : "GameSceneR";
    // Rank 7 of suit 2 loads GameSceneB7.png, and rank 7 of suit 3 loads GameSceneR7.png.
    eng::Sprite* glyph = frameSprite(std::string(colour) + std::to_string(rank) + ".png");
    const std::string suitPicture = suitName(poker, wildcardArt);
    eng::Sprite* smallSuit = suitPicture.empty() ? nullptr : frameSprite(suitPicture + ".png");
    eng::Sprite* bigSuit = suitPicture.empty() ? nullptr : frameSprite(suitPicture + ".png");
    const eng::Size& f = face->getContentSize();

    if (m_sizeType == CARD_SIZE_SMALL) {
        if (glyph) glyph->setScale(1.3125f);
        if (smallSuit) smallSuit->setScale(1.25f);
    } else if (smallSuit) {
        smallSuit->setScale(0.6f);
    }

    if (glyph && smallSuit) {
        // The corner place is set for both layouts; the small layout then overrides it, while the
        // larger ones hang the small suit 66 design units below it. The glyph must therefore be
        // placed before the suit.
        placeTopLeft(glyph, f);
        face->addChild(glyph, 0, kTagRank);
        if (m_sizeType == CARD_SIZE_SMALL) {
            smallSuit->setPosition(f.width * 0.5f, f.height * 0.35f);
            glyph->setPosition(f.width * 0.25f, f.height * 0.8f);
        } else {
            smallSuit->setPosition(glyph->getPositionX(), glyph->getPositionY() - design(66));
        }
        face->addChild(smallSuit, 0, kTagSmallSuit);
    }
    if (bigSuit && m_sizeType != CARD_SIZE_SMALL) {
        bigSuit->setPosition(f.width * 0.64f, f.height * 0.25f);
        face->addChild(bigSuit, 0, kTagBigSuit);
    }
}

void CardSprite::buildJoker(eng::Sprite* face) {
    const int rank = poker.getPokerNum();
    eng::Sprite* glyph = frameSprite("GameSceneJoeker" + std::to_string(rank) + ".png");
    eng::Sprite* figure = frameSprite("GameSceneKing" + std::to_string(rank) + ".png");
    // Both parts or neither: a joker with one frame missing keeps a blank face.
    if (!glyph || !figure) return;
    const eng::Size& f = face->getContentSize();
    placeTopLeft(glyph, f);
    figure->setPosition(f.width * 0.62f, f.height * 0.45f);
    if (m_sizeType == CARD_SIZE_SMALL) {
        glyph->setScale(0.92f);
        figure->setScale(0.84f);
    }
    face->addChild(glyph, 0, kTagJoker);
    face->addChild(figure, 0, kTagJoker);
}

// The new face has a centred anchor and no landlord mark or tint, whatever the old one had.
// Callers set those again afterwards and call startTurnCard, since the rebuilt picture is hidden.
void CardSprite::setCardSize(card_size size) {
    removeAllChildren();
    initWithSize(size, true);
}

eng::Sprite* CardSprite::getFace() const { return dynamic_cast<eng::Sprite*>(getChildByTag(kTagFace)); }

eng::Sprite* CardSprite::getBack() const { return dynamic_cast<eng::Sprite*>(getChildByTag(kTagBack)); }

void CardSprite::startTurnCard(float seconds) {
    eng::Sprite* face = getFace();
    eng::Sprite* back = getBack();
    // The instant case also ends a flip still running; otherwise its delayed steps would go on
    // turning the picture after this call.
    if (seconds <= 0) {
        if (face) {
            face->stopAllActions();
            face->setRotationY(0);
            face->setVisible(true);
        }
        if (back) {
            back->stopAllActions();
            back->setVisible(false);
        }
        return;
    }
    // For 0.5 seconds the back turns from 0 to 90 degrees in 0.25 and hides edge-on. The face
    // waits those 0.25 seconds, appears at 270 degrees and turns on to 360.
    const float half = seconds / 2;
    if (back) {
        back->stopAllActions();
        back->setRotationY(0);
        back->setVisible(true);
        back->runAction(eng::Sequence::create(eng::OrbitCamera::create(half, 1, 0, 0, 90, 0, 0), eng::Hide::create(),
                                              eng::DelayTime::create(half)));
    }
    if (face) {
        face->stopAllActions();
        face->setVisible(false);
        face->runAction(eng::Sequence::create(eng::DelayTime::create(half), eng::Show::create(),
                                              eng::OrbitCamera::create(half, 1, 0, 270, 90, 0, 0)));
    }
}

bool CardSprite::isContainsTouch(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (!touch || m_cardState == CARD_STATE_LOCK) return false;
    const eng::Vec2 p = convertToNodeSpace(touch->getLocation());
    // The face is centred on the node's origin, so the box starts half a face to the left and
    // below. A card that is not the last answers on a strip as wide as the step in layoutHand:
    // with a face 150 wide and a step of 86, it runs from -75 to 11, where the next card's strip
    // begins.
    eng::Rect rect = getBoundingBox();
    eng::Sprite* face = getFace();
    if (face)
        rect.origin = eng::Vec2(-face->getContentSize().width / 2, -face->getContentSize().height / 2);
    else
        rect.origin = eng::Vec2(0, 0);
    // Only the visible strip of an overlapped card is hit.
    if (!m_isLastCard) rect.size.width = design(86);
    return rect.containsPoint(p);
}

void CardSprite::setCardColor(const eng::Color3B& color) {
    eng::Sprite* face = getFace();
    if (!face) return;
    // Without the cascade the tint would stop at the face and leave rank and suit glyphs bright.
    face->setCascadeColorEnabled(true);
    face->setColor(color);
}

void CardSprite::moveBy(float dy) { runAction(eng::MoveBy::create(0.02f, eng::Vec2(0, dy))); }

void CardSprite::logState() { eng::log("pcardsprite tag(%d), state(%d)", getTag(), static_cast<int>(m_cardState)); }

void CardSprite::setCardState(card_state request) {
    // A request that does not fit the current state is ignored, so lowering a lowered card does
    // not shift it twice. No request leads out of the locked state. A lowered grey card ignores a
    // request for down; cancelSelecting brings it back.
    switch (request) {
        case CARD_STATE_DOWN:
            if (m_cardState != CARD_STATE_UP && m_cardState != CARD_STATE_GREY_UP) return;
            moveBy(-design(40));
            m_cardState = CARD_STATE_DOWN;
            logState();
            break;
        case CARD_STATE_UP:
            if (m_cardState != CARD_STATE_DOWN && m_cardState != CARD_STATE_GREY_DOWN) return;
            moveBy(design(40));
            m_cardState = CARD_STATE_UP;
            logState();
            break;
        case CARD_STATE_LOCK:
            if (m_cardState != CARD_STATE_DOWN && m_cardState != CARD_STATE_UP) return;
            m_cardState = CARD_STATE_LOCK;
            logState();
            break;
        case CARD_STATE_SELECTING:
            if (m_cardState == CARD_STATE_DOWN) {
                setCardColor(eng::Color3B::GRAY);
                m_cardState = CARD_STATE_GREY_DOWN;
            } else if (m_cardState == CARD_STATE_UP) {
                setCardColor(eng::Color3B::GRAY);
                m_cardState = CARD_STATE_GREY_UP;
            }
            break;
        default:
            break;
    }
}

void CardSprite::cancelSelecting() {
    // Cards outside the two grey states return early, so a grey tint put on the whole hand by
    // setSubtitude survives this call.
    if (m_cardState == CARD_STATE_GREY_DOWN)
        m_cardState = CARD_STATE_DOWN;
    else if (m_cardState == CARD_STATE_GREY_UP)
        m_cardState = CARD_STATE_UP;
    else
        return;
    setCardColor(eng::Color3B::WHITE);
}

void CardSprite::addLordSign() {
    eng::Sprite* face = getFace();
    if (!face) return;
    // Taking the old mark off first keeps it to one, even when a caller marks the same card twice.
    removeLordSign();
    eng::Sprite* mark = frameSprite("GameSceneLandLord.png");
    if (!mark) return;
    const eng::Size& f = face->getContentSize();
    const eng::Size& m = mark->getContentSize();
    mark->setPosition(f.width - m.width / 2, f.height - m.height / 2);
    face->addChild(mark, 0, kTagLord);
}

void CardSprite::removeLordSign() {
    eng::Sprite* face = getFace();
    if (face && face->getChildByTag(kTagLord)) face->removeChildByTag(kTagLord);
}

void CardSprite::setAnchorPoint(const eng::Vec2& p) {
    eng::Node::setAnchorPoint(p);
    // The back keeps its own anchor. At this point in init there is no face yet, so the face
    // starts with the default centre.
    if (eng::Node* face = getChildByTag(kTagFace)) face->setAnchorPoint(p);
}
