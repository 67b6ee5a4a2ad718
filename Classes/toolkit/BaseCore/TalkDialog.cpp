/*
 * Shows a short chat text in a bubble that removes itself. A show method first loads its bubble
 * picture, then has makeLabel lay out a text label from that picture's size, and starts the timed
 * sequence last. showSelfTalk takes its text from the phrase file through getRandomString, which
 * also sends it to the table. getIconByName is a separate lookup in the same file.
 */
#include "BaseCore/TalkDialog.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Label.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgGameCommonRequest.h"
#include "Control/Net/MsgCodes.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/Value.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"

namespace {
void purgeUnusedTextures() { eng::Director::getInstance()->getTextureCache()->removeUnusedTextures(); }
}  // namespace

// Starts as null so that getRandomString can tell when no label was made.
TalkDialog::TalkDialog() { m_m_pLabel = nullptr; }
TalkDialog::~TalkDialog() = default;

TalkDialog* TalkDialog::create() { return eng::createAutoreleased<TalkDialog>(); }

bool TalkDialog::init() {
    eng::Sprite::init();
    return true;
}

bool TalkDialog::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

// Reads the bubble's current size, so the picture must be loaded first. The label is recorded in
// m_pLabel but not added as a child; that is left to the caller, which must also expect null.
eng::Label* TalkDialog::makeLabel(float xFraction, float width, const eng::Color4B& color) {
    eng::Label* label = eng::Label::createWithTTF("", kFont, VisibleRect::getSinglePointByDesign(36), eng::Size::ZERO,
                                                  eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER);
    if (!label) return nullptr;
    eng::Size s = getContentSize();
    label->setPosition(s.width * xFraction, s.height * 0.5f);
    label->setDimensions(VisibleRect::getSinglePointByDesign(width), VisibleRect::getSinglePointByDesign(80));
    label->setTextColor(color);
    setm_pLabel(label);
    return label;
}

// Takes 2.5 seconds in all: 0.5 to fade in and 2 to stay, after which the bubble leaves its
// parent.
void TalkDialog::runShowSequence() {
    runAction(
        eng::Sequence::create(eng::FadeIn::create(0.5f), eng::DelayTime::create(2.0f), eng::RemoveSelf::create()));
}

void TalkDialog::showChatContent(int seat, std::string text) {
    if (!initWithSpriteFrameName("chatBg.png")) return;
    if (seat == 1) setFlippedX(true);
    // The label sits slightly off centre, and on the other side of it when the picture is
    // mirrored: at 0.45 of the width instead of 0.55.
    eng::Label* label = makeLabel(seat == 1 ? 0.45f : 0.55f, 456, eng::Color4B(233, 233, 233, 255));
    if (label) {
        label->setString(text);
        addChild(label);
    }
    runShowSequence();
}

void TalkDialog::showChatContentWanRen(int seat, std::string text) {
    if (!initWithFile("res/Images/WanRenScene/WanRenChatTip.png")) return;
    if (seat > 3) setFlippedX(true);
    eng::Label* label = makeLabel(seat > 3 ? 0.47f : 0.58f, 460, eng::Color4B(255, 255, 255, 255));
    if (label) {
        label->setString(text);
        addChild(label);
    }
    runShowSequence();
}

void TalkDialog::showSelfTalk(int index) {
    if (!initWithSpriteFrameName("chatBg.png")) return;
    eng::Label* label = makeLabel(0.55f, 460, eng::Color4B(233, 233, 233, 255));
    if (label) addChild(label);
    // Runs after makeLabel because it writes the phrase through m_pLabel.
    getRandomString(index);
    runShowSequence();
}

// Nothing is random here: the index picks the phrase directly. An index outside the list is
// logged, and then no text is set and nothing is sent. A missing label does not stop the sending.
void TalkDialog::getRandomString(int index) {
    eng::ValueMap dict = eng::FileUtils::getInstance()->getValueMapFromFile(kChatFile);
    const eng::ValueVector& phrases = dict["chatChar"].asValueVector();
    if (index < 0 || size_t(index) >= phrases.size()) {
        eng::log("TalkDialog: no quick phrase %d in %s (%d phrases)", index, kChatFile, int(phrases.size()));
        return;
    }
    std::string phrase = phrases[size_t(index)].asString();
    if (eng::Label* label = getm_pLabel()) label->setString(phrase);
    MsgGameCommonRequest::sendChatRequest(UserData::getInstance()->getNickname(), ChatKind::Phrase, 0, 1, phrase);
}

std::string TalkDialog::getIconByName(std::string phrase) {
    eng::ValueMap dict = eng::FileUtils::getInstance()->getValueMapFromFile(kChatFile);
    for (const char* key : {"urge", "happy", "rage", "Dalliance"}) {
        const eng::ValueVector& list = dict[key].asValueVector();
        for (size_t i = 0; i < list.size(); ++i) {
            // Numbers start at 1 and stop at 3: the first phrase of "happy" gives "happy_1", the
            // third and the fifth both give "happy_3". A phrase present in two lists takes the
            // earlier key.
            if (list[i].asString() == phrase) return eng::stringFormat("%s_%d", key, int(i + 1 < 3 ? i + 1 : 3));
        }
    }
    return "";
}

void TalkDialog::onEnter() {
    eng::Sprite::onEnter();
    purgeUnusedTextures();
}

void TalkDialog::onExit() {
    eng::Sprite::onExit();
    purgeUnusedTextures();
}
