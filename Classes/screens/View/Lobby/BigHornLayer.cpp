/*
 * Builds the broadcast editor's window and carries the typed text from the edit box to the server.
 * createView makes the input and registers the layer as its delegate, so a change of the text
 * reaches editBoxTextChanged, which cuts it to the limit and redraws the label through
 * getNewString. The send button leads to onTouchSpritePree, which reads the edit box and not the
 * label, because the label also holds the inserted line breaks or the hint. queueOwnBroadcast is a
 * separate path that only appends to the local broadcast queue and sends nothing.
 */
#include "View/Lobby/LobbyKinds.h"
#include "View/Lobby/BigHornLayer.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/RichMarkupLayer.h"
#include "BaseCore/SuperRichText2.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/FlashMsg.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "base/Director.h"
#include "renderer/TextureCache.h"
#include "ui/EditBox.h"
#include "Control/Data/ShopKinds.h"

namespace {

// Bytes of the character whose first byte this is.
size_t charBytes(unsigned char lead) {
    // The high bits of a UTF-8 lead byte tell the length: 0xE5 masked with 0xF0 is 0xE0, so the
    // character takes 3 bytes.
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    // A continuation byte or an invalid lead counts as one byte, so a scan over damaged text still
    // moves on.
    return 1;
}

// The end of the character starting at i, kept inside the text.
size_t nextChar(const std::string& s, size_t i) {
    // i must be below s.size(). The result is at least i + 1, which is what lets the loops of
    // getNewString end.
    size_t n = charBytes(static_cast<unsigned char>(s[i]));
    size_t end = i + n;
    // A character cut off by the end of the text is taken as a single byte, so the result never
    // passes s.size().
    if (end > s.size()) return i + 1;
    // A broken sequence is taken byte by byte.
    for (size_t k = i + 1; k < end; ++k)
        if ((static_cast<unsigned char>(s[k]) & 0xC0) != 0x80) return i + 1;
    return end;
}

}  // namespace

// Fills each piece with whole characters while they fit. With n = 36 and 13 characters of three
// bytes (39 bytes), the first piece takes 12 characters and the second the last one, each followed
// by a break.
std::string BigHornLayer::getNewString(const std::string& s, int n) {
    // Handled before the cast to size_t below, where a negative n would turn into a huge limit.
    if (n <= 0) return s + "\n";
    std::string out;
    size_t pos = 0;
    size_t limit = static_cast<size_t>(n);
    // The comparison includes the end, so an empty text passes through once and gives a single
    // line break.
    while (pos <= s.size()) {
        size_t end = pos;
        while (end < s.size()) {
            size_t next = nextChar(s, end);
            // The character that would pass the limit is left for the next piece.
            if (next - pos > limit) break;
            end = next;
        }
        // A character longer than a whole piece still moves on.
        if (end == pos && pos < s.size()) end = nextChar(s, pos);
        out += s.substr(pos, end - pos);
        out += "\n";
        // Only a last piece that fills the limit lets the loop run once more at the end of the
        // text: exactly 36 bytes at n = 36 give the piece and then an empty one. A piece of 35
        // bytes in mid-text is not full, but the loop goes on because pos is still inside the
        // text.
        bool full = end - pos >= limit;
        pos = end;
        if (!full && pos >= s.size()) break;
    }
    return out;
}

BigHornLayer* BigHornLayer::create(int amount, int kind, const std::string& text) {
    BigHornLayer* layer = new BigHornLayer();
    if (!layer->init(amount, kind, text)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

BigHornLayer::BigHornLayer() = default;
BigHornLayer::~BigHornLayer() = default;

bool BigHornLayer::init(int amount, int kind, const std::string& text) {
    // Only the base's result counts. A view that createView left incomplete still gives a layer,
    // which is why the later methods check the label and the edit box for null.
    bool ok = ZQFrameBase::init();
    if (ok) createView(amount, kind, text);
    return ok;
}

void BigHornLayer::createView(int amount, int kind, const std::string& explanation) {
    eng::Sprite* bg = getpBg();
    if (!bg) return;
    bg->setTexture(std::string());
    bg->setContentSize(VisibleRect::getSizeByDesign(1255, 715));
    if (ZQTouchSprite* closeButton = getpClose()) {
        closeButton->setPosition(VisibleRect::getVec2ByDesign(1245, 703));
        closeButton->loadTextures("Common2Close.png", "", "", eng::ui::Widget::TextureResType::PLIST);
    }
    // Read after the resize above, because the positions below that are shares of the background
    // use this size.
    eng::Size bgSize = bg->getContentSize();
    m_frame = eng::Scale9Sprite::create("res/Images/Common/CommonDialogBg.png");
    if (!m_frame) return;
    m_frame->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_frame->setContentSize(VisibleRect::getSizeByDesign(1255, 715));
    m_frame->setPosition(eng::Vec2(bgSize.width / 2, bgSize.height / 2));
    bg->addChild(m_frame, 3);
    eng::Size frameSize = m_frame->getContentSize();

    if (eng::Sprite* titlePicture = eng::Sprite::create("res/Images/Common/CommomLabaTitle.png")) {
        titlePicture->setPosition(eng::Vec2(frameSize.width * 0.3f, bgSize.height * 0.95f));
        m_frame->addChild(titlePicture, 4);
    }
    if (eng::Label* title = eng::Label::createWithTTF(zqText("big_horn_title", "Other"), kFont,
                                                      VisibleRect::getSinglePointByDesign(60))) {
        title->setHorizontalAlignment(eng::TextHAlignment::CENTER);
        title->setTextColor(eng::Color4B(92, 48, 0, 255));
        title->setPosition(eng::Vec2(frameSize.width / 2, bgSize.height * 0.92f));
        bg->addChild(title, 100);
    }
    // The explanation may hold a backslash followed by the letter n as two characters; they become
    // a real line break before the label is made.
    std::string body = StringTool::replaceAll(explanation, "\\n", "\n");
    if (eng::Label* l =
            eng::Label::createWithTTF(body, kFont, VisibleRect::getSinglePointByDesign(40),
                                      VisibleRect::getSizeByDesign(1200, 100), eng::TextHAlignment::CENTER)) {
        l->setTextColor(eng::Color4B(204, 186, 133, 255));
        l->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        l->setPosition(eng::Vec2(bgSize.width / 2, VisibleRect::getSinglePointByDesign(225)));
        bg->addChild(l, 100);
    }
    eng::Sprite* input = eng::Sprite::create("res/Images/Common/CommomLabaEditBg.png");
    if (input) {
        input->setPosition(VisibleRect::getVec2ByDesign(615, 440));
        bg->addChild(input, 101);
        eng::Size is = input->getContentSize();
        m_mNewBornEdit = eng::ui::EditBox::create(VisibleRect::getSizeByDesign(3639, 192), eng::Scale9Sprite::create());
        if (m_mNewBornEdit) {
            m_mNewBornEdit->setPosition(eng::Vec2(is.width * 0.01f, is.height / 2));
            m_mNewBornEdit->setFontSize(int(VisibleRect::getSinglePointByDesign(48)));
            m_mNewBornEdit->setFontColor(eng::Color3B(255, 255, 255));
            m_mNewBornEdit->setMaxLength(kMaxChars);
            m_mNewBornEdit->setInputMode(eng::ui::EditBox::InputMode::ANY);
            m_mNewBornEdit->setReturnType(eng::ui::EditBox::KeyboardReturnType::DONE);
            // Of the delegate's callbacks only editBoxTextChanged has a body in this class.
            m_mNewBornEdit->setDelegate(this);
            input->addChild(m_mNewBornEdit, 102);
        }
        // One label serves as hint and as mirror: it starts with the hint text, and
        // editBoxTextChanged replaces it with the typed text.
        m_mNewBornLabel =
            eng::Label::createWithTTF(zqText("big_horn_txt_editho", "Other"), kFont,
                                      VisibleRect::getSinglePointByDesign(48), VisibleRect::getSizeByDesign(639, 182));
        if (m_mNewBornLabel) {
            m_mNewBornLabel->setHorizontalAlignment(eng::TextHAlignment::LEFT);
            m_mNewBornLabel->setVerticalAlignment(eng::TextVAlignment::TOP);
            m_mNewBornLabel->setPosition(eng::Vec2(is.width / 2, is.height / 2));
            m_mNewBornLabel->setTextColor(eng::Color4B(144, 128, 91, 255));
            input->addChild(m_mNewBornLabel, 103);
        }
    }
    ZQTouchSprite* send = ZQTouchSprite::createWithSpriteFrameName("Common2Button0.png", this,
                                                                   zq_press_selector(BigHornLayer::onTouchSpritePree));
    // Without the button there is nothing to hang the cost line on, so the view ends here.
    if (!send) return;
    send->setTag(kSendTag);
    send->setPosition(VisibleRect::getVec2ByDesign(632, 78));
    m_frame->addChild(send, 100);
    eng::Size sendSize = send->getContentSize();
    ZQXMLManager* table = ZQXMLManager::getInstance();
    // Diamonds and gold have their own markup texts and need the rich-text view; any other kind
    // shows big_horn_txt3 in a plain label. All three texts get the amount.
    if (kind == Currency::Diamonds || kind == Currency::Gold) {
        SuperRichText2* cost = SuperRichText2::create(sendSize);
        if (cost) {
            cost->setPosition(eng::Vec2(0, -0.2f * sendSize.height));
            std::string markup = table->formatZQString(kind == Currency::Diamonds ? "big_horn_txt1" : "big_horn_txt2", "Other", amount);
            cost->renderHtml(markup.c_str());
            send->addChild(cost, 101);
        }
    } else if (eng::Label* cost = eng::Label::createWithTTF(table->formatZQString("big_horn_txt3", "Other", amount),
                                                            kFont, VisibleRect::getSinglePointByDesign(60))) {
        cost->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        cost->setPosition(eng::Vec2(sendSize.width / 2, sendSize.height * 0.55f));
        cost->setTextColor(eng::Color4B(80, 17, 1, 255));
        send->addChild(cost, 101);
    }
}

void BigHornLayer::editBoxTextChanged(eng::ui::EditBox* box, const std::string&) {
    if (!box || !m_mNewBornLabel) return;
    // The text is read from the box itself; the callback's own text argument is not used.
    std::string typed = box->getString();
    m_mNewBornLabel->setString(getNewString(typed, kLineBytes));
    m_mNewBornLabel->setTextColor(eng::Color4B(255, 255, 255, 255));
    // The limit counts characters while substr needs bytes, hence the two helpers. 21 characters
    // of three bytes are cut to 20, which is 60 bytes, and the label then shows lines of 36 and 24
    // bytes.
    if (StringTool::GetUtf8StringLength(typed.c_str()) > kMaxChars) {
        typed = typed.substr(0, size_t(StringTool::GetStringByte(typed.c_str(), kMaxChars)));
        // The cut text goes back into the box because onTouchSpritePree sends what the box holds.
        box->setText(typed);
        m_mNewBornLabel->setString(getNewString(typed, kLineBytes));
    }
    // For an empty text getNewString gives just a line break, so the hint and its colour are put
    // back over it.
    if (typed.empty()) {
        m_mNewBornLabel->setString(zqText("big_horn_txt_editho", "Other"));
        m_mNewBornLabel->setTextColor(eng::Color4B(144, 108, 91, 255));
    }
}

void BigHornLayer::onTouchSpritePree(eng::Ref* node) {
    eng::Node* n = dynamic_cast<eng::Node*>(node);
    if (!n || n->getTag() != kSendTag || !m_mNewBornEdit) return;
    std::string typed = m_mNewBornEdit->getString();
    // An empty text leaves the editor open, with nothing stored or sent.
    if (typed.empty()) {
        ZQToast::makeText("请输入大喇叭内容！", 4);
        return;
    }
    UserData::getInstance()->setBigHornCont(typed);
    MsgCommonRequest::sendBigHorn(kPaidBroadcastKind, typed);
    // Comes last, because leaving the parent may release the layer; no member may be used after
    // it.
    removeFromParent();
}

// Neither sends nor closes, and an empty text is queued as well.
void BigHornLayer::showSelfBigBorn() {
    if (!m_mNewBornEdit) return;
    // The typed text is data: escaped before it becomes markup.
    queueOwnBroadcast("[font color='ffffff'  size='36']" + RichMarkupLayer::escapeText(m_mNewBornEdit->getString()) +
                      "[/font]");
}

void BigHornLayer::queueOwnBroadcast(const std::string& content) {
    FlashMsg* message = new FlashMsg();
    message->setMsgID(1);
    message->setType(3);
    message->setLanguage(0);
    message->setShowPos("1,2");
    message->setContent(content);
    UserData* user = UserData::getInstance();
    // The append works on a local copy, so it takes effect only when setFlashMsgList hands the
    // list back.
    std::vector<FlashMsg*> queue = user->getFlashMsgList();
    queue.push_back(message);  // the queue keeps the reference of new
    user->setFlashMsgList(queue);
}

void BigHornLayer::close(eng::Ref* sender) { ZQFrameBase::close(sender); }

// The base sees the start of the touch, but its answer is dropped: returning true claims the
// touch, whose end then goes to the empty onTouchEnded below.
bool BigHornLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    ZQFrameBase::onTouchBegan(touch, event);
    return true;
}

void BigHornLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

void BigHornLayer::onEnter() {
    // The call names eng::LayerColor and so passes over ZQFrameBase; code put into an onEnter of
    // that base would not run for this layer. onExit does the same.
    eng::LayerColor::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void BigHornLayer::onExit() {
    eng::LayerColor::onExit();
    // The layer's children still exist at this point, so pictures they hold are in use and stay in
    // the cache.
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}
