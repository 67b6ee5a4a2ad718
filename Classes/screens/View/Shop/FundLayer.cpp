/*
 * Runs a window of two fund tabs whose rows, buy state and header markup come from server replies.
 * init asks for the office rows and builds the fixed parts; onFundList stores a reply, makes its
 * tab the current one and builds a cell for each row. createCell and itemCallBack both index into
 * the rows of the current tab, so m_curTab has to match the list being filled or tapped. A buy tap
 * only sends a request; the pay channels come in through onChargeMenu, which opens the offer
 * chooser.
 */
#include "View/Shop/FundLayer.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Data/ShopKinds.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/HelpDialog.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/SuperRichText.h"
#include "BaseCore/ZQShanderFactory.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/Data/VipState.h"
#include "Control/Net/MsgCommonRequest.h"
#include "BaseCore/UiBuild.h"
#include "View/Shop/ChargeMenuReader.h"
#include "View/Shop/ShopRead.h"
#include "base/Configuration.h"
#include "base/Console.h"
#include "base/Director.h"
#include "renderer/TextureCache.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/ScrollView.h"

using namespace UiBuild;

namespace {

constexpr const char* kFundSheet = "res/Images/Lobby/FundLayer.plist";
constexpr const char* kChargeSheet = "res/Images/Lobby/charge.plist";
constexpr const char* kBuy = "购  买";
const eng::Color3B kBrown(80, 17, 1);
const eng::Color3B kYellow(255, 246, 0);

OfferChooser::Style chooserStyle() {
    OfferChooser::Style s;
    s.descriptionY = 0.53f;
    s.rewards = false;
    s.storePrice = true;
    s.closesWait = true;
    return s;
}

// Accepts null because a button whose creation failed stays null in its member. PLIST makes the
// name a frame of a loaded sheet, not a file path.
void setButtonFrame(ZQTouchSprite* button, const char* frameName) {
    if (button) button->loadTextureNormal(frameName, eng::ui::Widget::TextureResType::PLIST);
}

// The diamond picture of a row by its place: four pictures, the first again from the fifth on.
const char* diamondFrame(int index) {
    static const char* kFrames[4] = {"fund_diamond_1.png", "fund_diamond_2.png", "fund_diamond_3.png",
                                     "fund_diamond_4.png"};
    return index >= 0 && index < 4 ? kFrames[index] : kFrames[0];
}

// Both tabs' lists come from here with the same size and place, so they lie on top of each other
// and only one may be visible at a time. The anchor is the middle of the left edge, so the
// position gives where the row of cells begins. The list is autoreleased, so the caller has to add
// it to a parent at once.
eng::ui::ListView* makeList() {
    eng::ui::ListView* list = eng::ui::ListView::create();
    list->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    list->setTouchEnabled(true);
    list->setBounceEnabled(true);
    list->setContentSize(DS(1688, 496));
    list->setItemsMargin(D(5));
    list->setAnchorPoint(eng::Vec2(0, 0.5f));
    list->setPosition(DP(96, 291));
    return list;
}

}  // namespace

FundLayer* FundLayer::create() { return eng::createAutoreleased<FundLayer>(); }

// onExit dismisses the chooser too; this covers a window destroyed without having left the stage.
FundLayer::~FundLayer() {
    if (m_chooser) m_chooser->dismiss();
}

bool FundLayer::init() {
    if (!ZQFrameBase::init()) return false;
    m_chooser = OfferChooser::create(chooserStyle());
    askRows(FundTab::Office);
    createView();
    return true;
}

// The tab number travels as the request's argument; the rows do not come back from this call but
// later, through onFundList.
void FundLayer::askRows(int which) { MsgCommonRequest::sendOwnRequestInfo(InfoCode::FundInfo, which); }

// The sheets are loaded first because the title and the tab buttons below are looked up by frame
// name. Without a background the method stops early and the buttons, header and lists stay null,
// which is why showTab and onFundList test each one before use.
void FundLayer::createView() {
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(kFundSheet);
    frames->addSpriteFramesWithFile(kChargeSheet);
    mBg = getpBg();
    if (!mBg) return;
    repicture(mBg, "res/Images/Common/CommonNeBg.png");
    if (getpClose()) getpClose()->setPosition(DP(1821, 808));
    const eng::Size bs = mBg->getContentSize();

    eng::Sprite* plate = picture("res/Images/Common/CommonNewTitle.png");
    plate->setPosition(DP(936, 850));
    mBg->addChild(plate);
    eng::Sprite* title = frame("fund_title.png");
    title->setPosition(DP(299, 84));
    plate->addChild(title);
    eng::Scale9Sprite* content = eng::Scale9Sprite::create("res/Images/Common/CommonNewContentBg.png");
    // An empty sprite stands in when the picture cannot be loaded, so the lines after it have an
    // object to place.
    if (!content) content = eng::Scale9Sprite::create();
    content->setPosition(DP(958, 367));
    mBg->addChild(content);
    mContentBg = content;

    if (ZQTouchSprite* help = ZQTouchSprite::createWithSpriteFrameName(
            "Common2Help.png", this, zq_press_selector(FundLayer::onTouchSpritePree))) {
        help->setPosition(DP(1582, 733));
        mBg->addChild(help, 1, kHelpTag);
    }
    Btn_office = ZQTouchSprite::createWithSpriteFrameName("fund_office_selected.png", this,
                                                          zq_press_selector(FundLayer::onTouchSpritePree));
    if (Btn_office) {
        Btn_office->setPosition(DP(266, 706));
        mBg->addChild(Btn_office, 1, kTab1Tag);
    }
    Btn_upLevel = ZQTouchSprite::createWithSpriteFrameName("fund_upoffice_unselected.png", this,
                                                           zq_press_selector(FundLayer::onTouchSpritePree));
    if (Btn_upLevel) {
        // The second tab button is set one button width plus D(16) to the right of the first. For
        // centred buttons of equal width that leaves a gap of D(16): with a width of 200 and D
        // leaving numbers unchanged, the centres are 266 and 482, so the edges are 366 and 382.
        const float width = Btn_office ? Btn_office->getContentSize().width : 0;
        Btn_upLevel->setPosition(eng::Vec2(D(266) + D(16) + width, D(706)));
        mBg->addChild(Btn_upLevel, 1, kTab2Tag);
    }
    Btn_buy = ZQTouchSprite::createWithSpriteFrameName("Common2Button1.png", this,
                                                       zq_press_selector(FundLayer::onTouchSpritePree));
    if (Btn_buy) {
        Btn_buy->setPosition(DP(1708, 602));
        mBg->addChild(Btn_buy, 1, kBuyTag);
        // The label is kept in a member because showTab rewrites its text whenever the buy state
        // shown changes.
        BuyTxt = label(kBuy, 40, kBrown);
        putOnButton(Btn_buy, BuyTxt);
    }
    // The header is the server's markup; the renderer keeps its pictures inside the resource
    // folders and its sizes within bounds.
    m_header = SuperRichText::create(DS(1265, 40));
    if (m_header) {
        m_header->setIgnoreAnchorPointForPosition(false);
        m_header->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_header->setPosition(eng::Vec2(bs.width * 0.5f, D(609)));
        mBg->addChild(m_header, 1);
    }
    if (!DataListView) {
        DataListView = makeList();
        mBg->addChild(DataListView, 1);
    }
    if (!DataListView2) {
        DataListView2 = makeList();
        // Hidden from the start, to match m_curTab, which begins as the office tab.
        DataListView2->setVisible(false);
        mBg->addChild(DataListView2, 1);
    }
}

// Draws a tab from its stored reply and asks the server for nothing. It is the one place that
// changes m_curTab, so the buttons, the visible list, the header and the buy button change
// together with it.
void FundLayer::showTab(int which) {
    m_curTab = which;
    const bool office = which == FundTab::Office;
    setButtonFrame(Btn_office, office ? "fund_office_selected.png" : "fund_office_unselected.png");
    setButtonFrame(Btn_upLevel, office ? "fund_upoffice_unselected.png" : "fund_upoffice_selected.png");
    if (DataListView) DataListView->setVisible(office);
    if (DataListView2) DataListView2->setVisible(!office);
    const FundListInfo& t = tab(which);
    if (m_header) m_header->renderHtml(t.header.c_str());
    // The button and its text follow the state separately: CanBuy gives an enabled button, Bought
    // a disabled one with the bought text, and any other state a disabled one that still shows the
    // buy text.
    if (Btn_buy) Btn_buy->setEnabled(t.buyState == FundBuy::CanBuy);
    if (BuyTxt) BuyTxt->setString(t.buyState == FundBuy::Bought ? "已购买" : kBuy);
}

void FundLayer::refreshTabView1() { showTab(FundTab::Office); }
void FundLayer::refreshTabView2() { showTab(FundTab::UpLevel); }

void FundLayer::parseFundListData() {
    FundListInfo reply;
    // When the reader returns false the stored rows and the cells on screen stay as they were.
    if (ShopRead::fundList(reply)) onFundList(std::move(reply));
}

// The order matters: the rows are stored and showTab sets m_curTab before the cells are built,
// because createCell reads the rows of the current tab. A reply therefore also switches the window
// to its own tab, whichever one was showing.
void FundLayer::onFundList(FundListInfo reply) {
    // Any tab number other than Office counts as UpLevel, the same split that tab() and rowsOf()
    // make.
    const int which = reply.tab == FundTab::Office ? FundTab::Office : FundTab::UpLevel;
    eng::ui::ListView* list = which == FundTab::Office ? DataListView : DataListView2;
    if (list) list->removeAllItems();
    rowsOf(which) = std::move(reply);
    showTab(which);
    const std::vector<FundInfoListCell>& rows = tab(which).rows;
    if (list) {
        std::vector<eng::ui::Widget*> cells;
        cells.reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            if (eng::ui::Widget* cell = createCell(int(i))) cells.push_back(cell);
        list->pushBackCustomItems(cells);
    }
    // Only an office reply updates the user's fund flag; an UpLevel reply leaves it alone. One
    // claimable row is enough to set it, and an office list without rows clears it.
    if (which != FundTab::Office) return;
    bool claimable = false;
    for (const FundInfoListCell& row : rows) claimable = claimable || row.state == FundState::Claimable;
    UserData::getInstance()->setIsFund(claimable);
    UserData::getInstance()->setpModifyUserUi(true);
}

// Builds the cell for one row of the current tab. The index picks the row, its diamond picture and
// the tag of its claim button, so cells have to be in the same order as the rows.
eng::ui::Widget* FundLayer::createCell(int index) {
    const std::vector<FundInfoListCell>& rows = tab(m_curTab).rows;
    if (index < 0 || size_t(index) >= rows.size()) {
        eng::log("FundLayer: no row %d on tab %d", index, m_curTab);
        return nullptr;
    }
    const FundInfoListCell& row = rows[size_t(index)];
    eng::ui::Layout* cell = eng::ui::Layout::create();
    cell->setContentSize(DS(563, 493));
    cell->setTouchEnabled(true);
    eng::Scale9Sprite* plate = eng::Scale9Sprite::createWithSpriteFrameName("fund_item_bg.png");
    if (!plate) plate = eng::Scale9Sprite::create();
    plate->setPosition(cell->getContentSize().width / 2, cell->getContentSize().height / 2);
    cell->addChild(plate);

    eng::Label* title = label(row.title, 42, kBrown);
    title->setPosition(DP(276, 441));
    plate->addChild(title);

    // The tag carries the row to itemCallBack: row 3 gets 10003, and taking away kClaimTagBase
    // there gives 3 again. A row that is neither claimed nor claimable keeps the claim text on a
    // disabled button.
    if (ZQTouchSprite* claim = ZQTouchSprite::createWithSpriteFrameName(
            "Common2Button1.png", this, zq_press_selector(FundLayer::itemCallBack))) {
        claim->setPosition(DP(274, 51));
        plate->addChild(claim, 1, kClaimTagBase + index);
        putOnButton(claim, label(row.state == FundState::Claimed ? "已领取" : "领  取", 40, kBrown));
        claim->setEnabled(row.state == FundState::Claimable);
    }

    eng::Sprite* diamond = frame(diamondFrame(index));
    diamond->setName(diamondFrame(index));
    // The fourth picture is shown at its own size, the others enlarged. The test is on the row,
    // not the picture, so a fifth row, index 4, shows the first picture at 1.2.
    diamond->setScale(index == 3 ? 1.0f : 1.2f);
    diamond->setPosition(DP(158, 296));
    plate->addChild(diamond);

    eng::Sprite* vip = frame("fund_diamond_2.png");
    vip->setName("vip");
    vip->setScale(0.85f);
    vip->setPosition(DP(399, 271));
    // The picture turns grey when the row has no bonus or the user's VIP has lapsed, while the
    // bonus number below is hidden only for a bonus of 0. With a bonus of 50 and a lapsed VIP, the
    // diamond is grey and "x50" still shows.
    if (row.vipBonus == 0 || UserData::getInstance()->getVipStatus() == VipState::Lapsed) ZQShanderFactory::convSpriteGray(vip);
    plate->addChild(vip);

    eng::Label* amount = label("x" + std::to_string(row.amount), 48, kYellow);
    amount->setPosition(DP(148, 155));
    plate->addChild(amount);
    eng::Label* bonus = label("x" + std::to_string(row.vipBonus), 30, kYellow);
    bonus->setPosition(DP(405, 165));
    bonus->setVisible(row.vipBonus != 0);
    plate->addChild(bonus);
    eng::Label* caption = label("VIP" + std::to_string(row.vipGrade) + " 增益", 36, kYellow);
    caption->setPosition(DP(405, 347));
    plate->addChild(caption);
    return cell;
}

// Shared by the tab, buy and help buttons, which are told apart by tag. A sender that is null or
// not a node is ignored.
void FundLayer::onTouchSpritePree(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    switch (node->getTag()) {
        case kTab1Tag:
        case kTab2Tag: {
            const int which = node->getTag() == kTab1Tag ? FundTab::Office : FundTab::UpLevel;
            // A tab without rows is only asked for here; the switch happens in onFundList once the
            // reply is in. A tab that has rows is shown from memory without a new request, and a
            // tap on the current tab does nothing unless its rows are empty.
            if (tab(which).rows.empty())
                askRows(which);
            else if (m_curTab != which)
                showTab(which);
            break;
        }
        case kBuyTag:
            // The loading cover goes up before the request is sent. onChargeMenu takes it down
            // itself when the reply brings no pay channels.
            GlobalView::getInstance()->showLoading();
            // The current tab tells the server which fund is bought. The two configuration values
            // fall back to 0 when they are not set.
            MsgCommonRequest::sendOwnRequestInfo(InfoCode::FundAction, m_curTab, eng::Configuration::getInstance()->getInt("game.op", 0),
                 std::to_string(eng::Configuration::getInstance()->getInt("game.sp", 0)));
            break;
        case kHelpTag:
            MsgCommonRequest::sendOwnRequestInfo(InfoCode::FundGift);
            break;
        default:
            break;
    }
}

void FundLayer::itemCallBack(eng::Ref* sender) {
    eng::Node* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    // Undoes the tag given in createCell; a tag below kClaimTagBase turns negative and is caught
    // by the range check.
    const int index = node->getTag() - kClaimTagBase;
    const std::vector<FundInfoListCell>& rows = tab(m_curTab).rows;
    // A button of rows since replaced names nothing.
    if (index < 0 || size_t(index) >= rows.size()) {
        eng::log("FundLayer: claim of row %d, which tab %d does not hold", index, m_curTab);
        return;
    }
    // The row's own id is sent, not its place in the list, so the request does not depend on how
    // the rows are ordered on screen.
    MsgCommonRequest::sendOwnRequestInfo(InfoCode::FundItem, m_curTab, rows[size_t(index)].rowId);
}

void FundLayer::parseChargeMenu() {
    ChargeMenuReply reply;
    if (ChargeMenuReader::readChargeMenu(reply)) onChargeMenu(reply);
}

// Unlike the first-purchase window, only the menu id decides where the items go, not the kind. A
// whole menu fills ChargeFristMenus and leaves ChargeMenus empty, so no chooser opens for it; a
// reply for one menu fills ChargeMenus with the channels to choose from.
void FundLayer::onChargeMenu(const ChargeMenuReply& reply) {
    m_menuKind = reply.kind;
    ChargeFristMenus.clear();
    ChargeMenus.clear();
    for (const auto& item : reply.items) (reply.menuId == ChargeMenu::Whole ? ChargeFristMenus : ChargeMenus).push_back(item);
    if (ChargeMenus.empty()) {
        GlobalView::getInstance()->closeLoading();
        return;
    }
    showSecondChargeMenu();
}

// The description comes from the first channel, so the list must be known to hold something before
// item 0 is read.
void FundLayer::showSecondChargeMenu() {
    if (m_chooser && !ChargeMenus.empty()) m_chooser->show(ChargeMenus, "购买基金", ChargeMenus[0]->getDescripition1());
}

void FundLayer::showAwardDialog(std::string title, int diamonds) {
    CommDialog* dialog = CommDialog::createOneBtn("确 定", this, nullptr, false);
    if (!dialog) return;
    // Without a background the title, picture and amount are left out, but the balance is still
    // raised and the dialog still shown.
    if (eng::Sprite* bg = dialog->getpBg()) {
        const eng::Size bs = bg->getContentSize();
        eng::Label* t = label(title, 72, eng::Color3B(92, 48, 0));
        t->setPosition(bs.width * 0.5f, bs.height * 0.93f);
        // The texts sit at order 1001, above the picture at 1000, so the picture cannot cover
        // them.
        bg->addChild(t, 1001);
        eng::Sprite* pic = picture("res/Images/character/item/1103.png");
        pic->setPosition(DP(627, 357));
        bg->addChild(pic, 1000);
        eng::Label* amount = label(std::to_string(diamonds) + "钻石", 48, eng::Color3B(255, 225, 84));
        amount->setPosition(DP(625, 212));
        bg->addChild(amount, 1001);
    }
    // The balance is kept in 64 bits, as everywhere else.
    UserData* user = UserData::getInstance();
    // The balance is stored as text, so it is read into a number, raised and written back: "1200"
    // with an award of 300 becomes "1500".
    user->setGameDiamond(std::to_string(StringTool::readBalance(user->getGameDiamond()) + diamonds));
    user->setpModifyUserUi(true);
    dialog->ShowFrame();
}

void FundLayer::showHelpView(std::string title, std::string text) { showHelpDialog(title, text); }

// Returning true claims the touch, so its later events come to this window as well.
bool FundLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }
void FundLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

void FundLayer::onEnter() {
    ZQFrameBase::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

// The chooser is dismissed and both sheets' frames are dropped before the purge, which frees only
// textures that nothing else holds.
void FundLayer::onExit() {
    ZQFrameBase::onExit();
    if (m_chooser) m_chooser->dismiss();
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    frames->removeSpriteFramesFromFile(kFundSheet);
    frames->removeSpriteFramesFromFile(kChargeSheet);
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}
