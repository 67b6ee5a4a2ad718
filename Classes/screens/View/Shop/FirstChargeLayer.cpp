/*
 * Shows one banner picture, kept on the device or fetched over HTTP, with a buy button that leads
 * to the offer chooser. init compares the caller's stamp with the stored one and either starts a
 * download or shows the kept file; HttpRequestComplete stores the picture first and its stamp
 * last. Charge menus pass through onChargeMenu in two rounds: the offers, then the pay channels of
 * a single offer, which go to the chooser. While a download runs the window holds its own
 * reference on the request, given up by the answer, onExit or the destructor, whichever comes
 * first.
 */
#include "View/Shop/FirstChargeLayer.h"
#include "Control/Data/ShopKinds.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/DownloadedPicture.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Net/MsgChargeRequest.h"
#include "BaseCore/UiBuild.h"
#include "View/Shop/ChargeMenuReader.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/UserDefault.h"
#include "network/HttpClient.h"
#include "network/HttpRequest.h"
#include "network/HttpResponse.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"

using namespace UiBuild;

namespace {

constexpr const char* kSheet = "res/Images/Lobby/charge.plist";

OfferChooser::Style chooserStyle() {
    OfferChooser::Style s;
    s.widestRewards = 1088;
    s.rewardsY = 0.46f;
    return s;
}

}  // namespace

FirstChargeLayer* FirstChargeLayer::create(const std::string& url, long long stamp) {
    return eng::createAutoreleasedWith<FirstChargeLayer>([&](FirstChargeLayer* l) { return l->init(url, stamp); });
}

// The callback is cleared before the release because its lambda holds a bare this, and the HTTP
// client may finish the request after the window is gone. onExit and HttpRequestComplete leave the
// pointer null, so the reference is not given up twice.
FirstChargeLayer::~FirstChargeLayer() {
    if (m_pRequest) {
        m_pRequest->setResponseCallback(nullptr);
        m_pRequest->release();
    }
}

bool FirstChargeLayer::init(const std::string& url, long long stamp) {
    if (!ZQFrameBase::init()) return false;
    m_chooser = OfferChooser::create(chooserStyle());
    m_stampText = std::to_string(stamp);
    // Compared as text for equality only, so a lower stamp counts as changed just like a higher
    // one.
    const bool changed = eng::UserDefault::getInstance()->getStringForKey(kStampKey, "") != m_stampText;
    eng::Sprite* bg = getpBg();
    if (bg) {
        bg->setTexture(std::string());
        bg->setContentSize(DS(1255, 715));
    }
    if (getpClose()) getpClose()->setPosition(DP(1368, 691));
    m_pBanner = eng::Sprite::create();
    if (bg) {
        m_pBanner->setPosition(bg->getContentSize().width / 2, bg->getContentSize().height / 2);
        bg->addChild(m_pBanner, 1000);
    }
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string path = files->getWritablePath() + kBannerFile;
    // An equal stamp is not enough, since the file may have gone from the writable folder. With 7
    // stored and 7 passed, the kept file is shown if it exists and fetched again if it does not.
    if (changed || !files->isFileExist(path)) {
        eng::HttpRequest* request = eng::HttpRequest::create();
        request->setRequestType(eng::HttpRequest::Type::GET);
        request->setUrl(url);
        request->setTag("getImage");
        request->setResponseCallback(this, [this](eng::HttpClient* c, eng::HttpResponse* r) { HttpRequestComplete(c, r); });
        // This reference belongs to m_pRequest and lets onExit still reach the request to clear
        // its callback.
        request->retain();
        m_pRequest = request;
        eng::HttpClient::getInstance()->send(request);
    } else {
        m_picturePath = path;
        showBanner(path);
    }
    const eng::Size ws = getContentSize();
    if (ZQTouchSprite* buy = ZQTouchSprite::createWithSpriteFrameName(
            "Common2Button0.png", this, zq_press_selector(FirstChargeLayer::onTouchSpritePree))) {
        buy->setPosition(ws.width * 0.5f, ws.height * 0.07f);
        addChild(buy, 1, kBuyTag);
        putOnButton(buy, label("购 买", 50, eng::Color3B(80, 17, 1)));
    }
    return true;
}

void FirstChargeLayer::showBanner(const std::string& path) {
    if (!m_pBanner) return;
    m_pBanner->setTexture(path);
    if (eng::Texture2D* t = m_pBanner->getTexture())
        m_pBanner->setTextureRect(eng::Rect(eng::Vec2::ZERO, t->getContentSize()));
    m_pBanner->setScale(1.0f);
}

// Stretches the bundled picture to D(1166) by D(492), each axis on its own: a picture half that
// wide gets a scaleX of 2. A zero size skips the division and leaves scale 1.
void FirstChargeLayer::showDefaultBanner() {
    if (!m_pBanner) return;
    showBanner(kDefaultBanner);
    const eng::Size s = m_pBanner->getContentSize();
    if (s.width > 0 && s.height > 0) {
        m_pBanner->setScaleX(D(1166) / s.width);
        m_pBanner->setScaleY(D(492) / s.height);
    }
}

// The reference is given up first, on success and failure alike, so a later onExit finds no
// request to cancel.
void FirstChargeLayer::HttpRequestComplete(eng::HttpClient*, eng::HttpResponse* response) {
    if (m_pRequest) {
        m_pRequest->release();
        m_pRequest = nullptr;
    }
    const std::string path = eng::FileUtils::getInstance()->getWritablePath() + kBannerFile;
    if (!DownloadedPicture::store(response, path)) {
        showDefaultBanner();
        return;
    }
    m_picturePath = path;
    showBanner(path);
    // The stamp follows the picture only once it is kept, so a failed download is tried again.
    eng::UserDefault::getInstance()->setStringForKey(kStampKey, m_stampText);
}

void FirstChargeLayer::onTouchSpritePree(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (node && node->getTag() == kBuyTag) MsgChargeRequest::requestChargeCenterMenu(ChargeMenuKind::FirstPurchase, ChargeMenu::Whole);
}

void FirstChargeLayer::parseChargeMenu() {
    ChargeMenuReply reply;
    if (ChargeMenuReader::readChargeMenu(reply)) onChargeMenu(reply);
}

// Both lists are emptied first, so one reply fills only one of them. If a whole first-purchase
// menu holds a single item with id 42, menu 42 is requested and the chooser stays shut, as
// ChargeMenus is empty; a reply with menuId 42 then fills ChargeMenus and opens it.
void FirstChargeLayer::onChargeMenu(const ChargeMenuReply& reply) {
    m_menuKind = reply.kind;
    ChargeFristMenus.clear();
    ChargeMenus.clear();
    const bool offers = reply.kind == ChargeMenuKind::FirstPurchase && reply.menuId == ChargeMenu::Whole;
    for (const auto& item : reply.items) (offers ? ChargeFristMenus : ChargeMenus).push_back(item);
    if (ChargeFristMenus.size() == 1) {
        MsgChargeRequest::requestChargeCenterMenu(reply.kind, ChargeFristMenus[0]->getItemId());
        ChargeFristMenus.clear();
    }
    showSecondChargeMenu();
}

// The empty check must come first, because the name and the description are both read from item 0.
void FirstChargeLayer::showSecondChargeMenu() {
    if (!ChargeMenus.empty() && m_chooser)
        m_chooser->show(ChargeMenus, m_menuKind == ChargeMenuKind::FirstPurchase ? ChargeMenus[0]->getName() : std::string(),
                        ChargeMenus[0]->getDescripition1());
}

bool FirstChargeLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }
void FirstChargeLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

void FirstChargeLayer::onEnter() {
    ZQFrameBase::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
}

void FirstChargeLayer::onExit() {
    ZQFrameBase::onExit();
    // The sheet's frames go before the purge at the end, since a texture still held by cached
    // frames would count as used and stay in memory.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    // A late answer finds nothing to touch.
    if (m_pRequest) {
        m_pRequest->setResponseCallback(nullptr);
        m_pRequest->release();
        m_pRequest = nullptr;
    }
    if (m_chooser) m_chooser->dismiss();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}
