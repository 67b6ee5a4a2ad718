/*
 * Decodes a broadcast list from the network message, keeps the records meant for one place and
 * scrolls them through a banner one after another. The static readers append to a queue held by
 * UserData and update takes from its front, so reader and banner meet only in that queue. It holds
 * raw pointers, each with a reference made on queueing and given up on showing. Both sides change
 * it by copying the list, editing the copy and storing it back.
 */
#include "BaseCore/FlashMsgLayer.h"
#include <string>
#include <vector>
#include "2d/Scale9Sprite.h"
#include "BaseCore/ScrollText.h"
#include "BaseCore/SwallowingTouch.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "Control/Data/FlashMsg.h"
#include "Control/Data/UserData.h"
#include "Control/Net/FrameRead.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "renderer/TextureCache.h"

using namespace eng;

namespace {
// Message id, type, empty content, language and empty show positions.
constexpr long kMinRecordBytes = 4 + 1 + 2 + 1 + 2;

void purgeUnusedTextures() {
    if (Director* d = Director::peekInstance()) d->getTextureCache()->removeUnusedTextures();
}
}  // namespace

// Whole items are compared, so place "1" matches "1,2" but not "12".
bool FlashMsgLayer::isShownAt(const std::string& showPos, const char* place) {
    if (!place) return true;
    for (const std::string& item : StringTool::split(showPos, ","))
        if (item == place) return true;
    return false;
}

namespace {

// Plain values rather than FlashMsg objects, so a list rejected halfway leaves nothing to release.
struct FlashRecord {
    int id = 0, type = 0, language = 0;
    std::string content, showPos;
};

// The whole list, read before any of it is queued; false (with the kit's drop line) for a cut one.
bool readRecords(const char* reader, int& delay, std::vector<FlashRecord>& out) {
    // The reads consume the message in sequence, so their order is the wire format and must not
    // change.
    delay = FrameRead::i32();
    const int count = FrameRead::i16();
    // A record takes at least 4 + 1 + 2 + 1 + 2 = 10 bytes, so a count of 30 needs 300; the count
    // is tested against that before it drives the loop.
    if (!FrameRead::countFits(count, kMinRecordBytes, reader, "the broadcast list")) return false;
    for (int i = 0; i < count; ++i) {
        FlashRecord r;
        r.id = FrameRead::i32();
        r.type = FrameRead::i8();
        r.content = FrameRead::text();
        r.language = FrameRead::i8();
        r.showPos = FrameRead::text();
        out.push_back(r);
    }
    // On false the vector may already hold records, so callers must drop it.
    return FrameRead::whole(reader, "the broadcast list");
}

// The records shown at the place join the player's queue, copied and stored back once.
void queueRecords(const std::vector<FlashRecord>& read, const char* place) {
    std::vector<FlashMsg*> queue = UserData::getInstance()->getFlashMsgList();
    const size_t before = queue.size();
    for (const FlashRecord& r : read) {
        if (!FlashMsgLayer::isShownAt(r.showPos, place)) continue;
        // The reference from new passes to the queue without autorelease, because the message may
        // wait there for many frames; update releases it.
        auto* msg = new FlashMsg();
        msg->init();
        msg->setMsgID(r.id);
        msg->setType(r.type);
        msg->setContent(r.content);
        msg->setLanguage(r.language);
        msg->setShowPos(r.showPos);
        queue.push_back(msg);
    }
    // With no match the copy equals the stored list, so nothing is written back.
    if (queue.size() != before) UserData::getInstance()->setFlashMsgList(queue);
}

}  // namespace

void FlashMsgLayer::readFlashMsgListLogged(const char* place) {
    int delay = 0;
    std::vector<FlashRecord> read;
    if (!readRecords("FlashMsgLayer::readFlashMsgListLogged", delay, read)) return;
    eng::log("delay = %d, count = %d", delay, int(read.size()));
    // Logs the records before the place filter, so those that will not be queued appear too.
    for (const FlashRecord& r : read) {
        eng::log("msgId = %d", r.id);
        eng::log("type = %d", r.type);
        eng::log("content = %s", r.content.c_str());
        eng::log("language = %d", r.language);
        eng::log("showPos = %s", r.showPos.c_str());
    }
    queueRecords(read, place);
    // Tests the whole queue, so earlier broadcasts still waiting suppress this line even if
    // nothing was added now.
    if (UserData::getInstance()->getFlashMsgList().empty()) eng::log("list is empty....");
}

void FlashMsgLayer::readFlashMsgList(const char* place) {
    // Read only to step past the field; the value is not used.
    int delay = 0;
    std::vector<FlashRecord> read;
    if (readRecords("FlashMsgLayer::readFlashMsgList", delay, read)) queueRecords(read, place);
}

FlashMsgLayer::FlashMsgLayer() = default;
FlashMsgLayer::~FlashMsgLayer() = default;

FlashMsgLayer* FlashMsgLayer::create() { return createAutoreleased<FlashMsgLayer>(); }

bool FlashMsgLayer::init() {
    if (!LayerColor::initWithColor(Color4B(0, 0, 0, 0))) return false;

    // Registered, but it claims nothing: touches reach the controls under the banner.
    addSwallowingTouchListener(
        this, [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); },
        [this](Touch* touch, Event* event) { onTouchEnded(touch, event); });

    const Size visible = Director::getInstance()->getVisibleSize();
    m_pBg = Scale9Sprite::createWithSpriteFrameName("CommonFlashBg.png");
    if (!m_pBg) {
        eng::log("FlashMsgLayer: frame CommonFlashBg.png missing, the banner has no background");
        // An empty background keeps m_pBg non-null, which the code below and update rely on.
        m_pBg = Scale9Sprite::create();
    }
    m_pBg->setPreferredSize(VisibleRect::getSizeByDesign(1082, 90));
    // The height scales with the visible area: 720 units high gives 720 * 912 / 1080 = 608.
    m_pBg->setPosition(VisibleRect::getSinglePointByDesign(960), visible.height * 912.0f / 1080.0f);
    addChild(m_pBg, kBgZ);
    m_pBg->setVisible(false);

    m_pSrcTxt = ScrollText::createWithMsg("");
    if (m_pSrcTxt) {
        const Size bg = m_pBg->getContentSize();
        m_pSrcTxt->setPosition(bg.width / 2, bg.height / 2);
        m_pBg->addChild(m_pSrcTxt, kTextZ);
    }

    // Updates must go on while the layer is hidden, since update is what shows it again.
    scheduleUpdate();
    setVisible(false);
    return true;
}

void FlashMsgLayer::update(float) {
    // While a message scrolls the queue is not looked at: it is read only when the text is over.
    const bool over = !m_pSrcTxt || m_pSrcTxt->getIsOver();
    if (!over) {
        setVisible(true);
        return;
    }
    std::vector<FlashMsg*> queue = UserData::getInstance()->getFlashMsgList();
    if (queue.empty()) {
        setVisible(false);
        return;
    }
    setVisible(true);

    FlashMsg* msg = queue.front();
    // The finished text is removed before its pointer is overwritten, or it would stay on the
    // background under the new one.
    if (m_pSrcTxt) m_pBg->removeChild(m_pSrcTxt, true);
    // If no text can be made the pointer stays null, which counts as over: this message is dropped
    // and the next frame takes the next one.
    m_pSrcTxt = ScrollText::createWithMsg(msg->getContent().c_str());
    if (m_pSrcTxt) {
        const Size bg = m_pBg->getContentSize();
        m_pSrcTxt->setPosition(bg.width / 2, bg.height / 2);
        m_pBg->addChild(m_pSrcTxt, kTextZ);
    }
    m_pBg->setVisible(true);

    queue.erase(queue.begin());
    UserData::getInstance()->setFlashMsgList(queue);
    // Released only after the shortened queue is stored, so the stored list does not point at a
    // freed message.
    msg->release();
}

void FlashMsgLayer::onEnter() {
    LayerColor::onEnter();
    purgeUnusedTextures();
}

void FlashMsgLayer::onExit() {
    LayerColor::onExit();
    purgeUnusedTextures();
}

// Returning true would make the listener swallow touches meant for the controls below.
bool FlashMsgLayer::onTouchBegan(Touch*, Event*) { return false; }

void FlashMsgLayer::onTouchEnded(Touch*, Event*) {}

void FlashMsgLayer::setBackKeyEnabled(bool) {}
