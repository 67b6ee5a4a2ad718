#include <map>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/WindowTags.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "Control/Data/UserData.h"
#include "Control/Net/NetRecvExecute_Shared.h"
#include "Control/Data/PropDataStruct.h"
#include "Control/Net/UserResultInfoStruct.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/PockerRecordLayer.h"
#include "View/Mail/MailLayer.h"
#include "View/Office/OfficeLayer.h"
#include "View/Reward/BackpackLayer.h"
#include "View/Reward/SignInLayer.h"
#include "base/Console.h"
#include "base/Director.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

// The readers of rewards and items: the user result, the VIP award view, the backpack reply and the
// table props.

using namespace netrecv;

// ---------------------------------------------------------------------------------------------
// User result and VIP award view

void NetRecvExecute::parseUserResultInfoLigic(int type) {
    (void)type;
    SocketClient& s = recvFrame();
    UserResultInfoStruct record;
    record.UserID = s.ReadInt();
    record.Type = s.ReadChar();
    record.Result = s.ReadChar();
    record.Desc = s.ReadString();
    record.Param = s.ReadInt();
    record.ParamText2 = s.ReadString();
    record.ParamText3 = s.ReadString();
    if (s.IsFrameOverrun()) return;

    if (record.Result == 0) {
        ZQToast::makeText(record.Desc, 0.8f);
        return;
    }
    userResultRoutes().tryRoute(*this, record.Type, record);
}

namespace {

void resultSignIn(NetRecvExecute&, UserResultInfoStruct& record) {
    if (SignInLayer* sign = findWindow<SignInLayer>(LobbyTag::SignIn)) sign->onSignSuccess(record);
}

void resultSignInSupply(NetRecvExecute&, UserResultInfoStruct& record) {
    if (SignInLayer* sign = findWindow<SignInLayer>(LobbyTag::SignIn)) sign->onSignSupplySuccess(record);
}

void resultItemDetail(NetRecvExecute&, UserResultInfoStruct& record) {
    PropDataStruct prop;
    prop.propName = record.ParamText3;
    prop.description = record.Desc;
    prop.propPic = record.ParamText2;
    GlobalView::getInstance()->showItemDetailFrame(prop);
}

void resultMailClaimed(NetRecvExecute&, UserResultInfoStruct& record) {
    if (MailLayer* mail = findWindow<MailLayer>(LobbyTag::Mail)) mail->showAwardFrame(record);
}

void resultSalaryClaimed(NetRecvExecute&, UserResultInfoStruct& record) {
    if (OfficeLayer* office = findWindow<OfficeLayer>(LobbyTag::Office)) office->showAwardFrameNew(record);
}

}  // namespace

// A successful user result goes by its kind to the window that asked; other kinds show nothing.
const NetRecvExecute::UserResultRoutes& NetRecvExecute::userResultRoutes() {
    static const UserResultRoutes routes("the user results",
                                         {
                                             {14, resultSignIn},
                                             {15, resultSignInSupply},
                                             {16, resultItemDetail},
                                             {17, resultMailClaimed},
                                             {18, resultSalaryClaimed},
                                         },
                                         [](int kind) { return "user result kind " + std::to_string(kind); });
    return routes;
}

void NetRecvExecute::showVipAwardView(std::string rewards, std::string body) {
    CommDialog* dialog = CommDialog::creatOneBtnOneMessage(zqText("sure", "ButtonTxt"), "");
    if (!dialog) return;
    dialog->ShowFrame();
    eng::Node* bg = dialog->getpBg();
    if (!bg) return;
    eng::Size size = bg->getContentSize();

    std::string shown = StringTool::replaceAll(body, "\\n", "\n");

    eng::Label* title = eng::Label::createWithTTF(zqText("vip_txt_award_title", "VipLayer"), kFont,
                                                  VisibleRect::getSinglePointByDesign(60));
    if (title) {
        title->setTextColor(eng::Color4B(92, 48, 0, 255));
        title->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        title->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.93f));
        bg->addChild(title);
    }
    eng::Label* label = eng::Label::createWithTTF(shown, kFont, VisibleRect::getSinglePointByDesign(36),
                                                  eng::Size(size.width * 0.9f, size.height * 0.5f),
                                                  eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER);
    if (label) {
        label->setTextColor(eng::Color4B(255, 225, 84, 255));
        label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        label->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.75f));
        bg->addChild(label);
    }

    // The strip of award cells: a horizontal list that scrolls and bounces, so any number of awards
    // stays inside the dialog.
    eng::ui::ListView* strip = eng::ui::ListView::create();
    strip->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    strip->setTouchEnabled(true);
    strip->setBounceEnabled(true);
    strip->setBackGroundImageScale9Enabled(true);
    strip->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    strip->setItemsMargin(VisibleRect::getSinglePointByDesign(30));
    strip->setContentSize(VisibleRect::getSizeByDesign(988, 257));
    strip->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.44f));
    strip->setName("awardStrip");
    bg->addChild(strip);

    std::vector<std::string> entries = StringTool::split(rewards, "|");
    eng::Size cellSize = VisibleRect::getSizeByDesign(270, 272);
    int index = 0;
    for (const std::string& entry : entries) {
        std::vector<std::string> f = StringTool::split(entry, ":");
        if (f.size() < 5) continue;
        int count = toInt(f[1]);
        const std::string& name = f[2];
        const std::string& picture = f[3];
        int kindOfItem = toInt(f[4]);

        eng::ui::Layout* cell = eng::ui::Layout::create();
        cell->setContentSize(cellSize);
        cell->setTag(index++);
        strip->pushBackCustomItem(cell);

        eng::Sprite* cellBg = eng::Sprite::create("res/Images/Common/award_item_bg.png");
        if (!cellBg) continue;
        cellBg->setPosition(eng::Vec2(cellSize.width * 0.5f, cellSize.height * 0.5f));
        cell->addChild(cellBg);
        eng::Size bgSize = cellBg->getContentSize();

        if (eng::Sprite* item = eng::Sprite::create(FactoryTools::getItemPicturePath(picture))) {
            item->setPosition(eng::Vec2(bgSize.width * 0.5f, bgSize.height * 0.66f));
            item->setScale(0.6f);
            cellBg->addChild(item);
        }
        std::string caption =
            kindOfItem == 1 ? ZQXMLManager::getInstance()->formatZQString("vip_txt_name_num", "VipLayer", name, count)
                            : name;
        if (eng::Label* l = eng::Label::createWithTTF(caption, kFont, VisibleRect::getSinglePointByDesign(30))) {
            l->setTextColor(eng::Color4B(88, 17, 1, 255));
            l->setPosition(eng::Vec2(bgSize.width * 0.5f, bgSize.height * 0.21f));
            l->setName("caption");
            cellBg->addChild(l);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Backpack and table props

netrecv::StoreHead netrecv::readStoreHead() {
    SocketClient& s = recvFrame();
    StoreHead head;
    head.userId = s.ReadInt();
    head.gameId = s.ReadInt();
    head.storeId = s.ReadInt();
    return head;
}

void netrecv::readTablePropInformation(NetRecvExecute& receiver, int) {
    StoreHead head = readStoreHead();
    if (recvFrame().IsFrameOverrun()) return;
    eng::log("rulo-----> userid = %d, gameid = %d, storeid = %d", head.userId, head.gameId, head.storeId);
    if (runningAs<GameBasicScene>() && head.storeId == kTablePropStore) receiver.parsePlayerMagicInfo();
}

void NetRecvExecute::parseBackpackReq(int type) {
    (void)type;
    StoreHead head = readStoreHead();
    if (recvFrame().IsFrameOverrun()) return;
    if (head.storeId == kTablePropStore) {
        parsePlayerMagicInfo();
        return;
    }
    UserData::getInstance()->backpackVector.clear();
    BackpackLayer* pack = findWindow<BackpackLayer>(LobbyTag::Backpack);
    if (!pack) {
        eng::Scene* scene = runningScene();
        if (!scene) return;
        pack = eng::createAutoreleased<BackpackLayer>();
        if (!pack) return;
        eng::Size visible = eng::Director::getInstance()->getVisibleSize();
        eng::Size own = pack->getContentSize();
        pack->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        pack->setPosition(
            eng::Vec2(visible.width * 0.5f - own.width * 0.5f, visible.height * 0.5f - own.height * 0.5f));
        scene->addChild(pack, 200, LobbyTag::Backpack);
    }
    pack->onDataReciver();
}

void NetRecvExecute::parsePlayerMagicInfo() {
    SocketClient& s = recvFrame();
    GameLogicManager* logic = GameLogicManager::getInstance();
    UserData* user = UserData::getInstance();

    int seconds = s.ReadInt();
    s.ReadString();
    int k = s.ReadShort();
    if (s.IsFrameOverrun()) return;
    logic->setnSevenDayRPTime(seconds);
    // A record holds at least its numbers and five empty texts.
    if (!s.CheckCount(k, 33)) return;
    user->magicVector.clear();
    std::map<int, BackpackDataStruct>& items = logic->getBackPackInfoMap();
    for (int i = 0; i < k; ++i) {
        BackpackDataStruct r;
        r.ListIndex = i;
        r.MagicID = s.ReadInt();
        r.MagicCount = s.ReadInt();
        r.MagicName = s.ReadString();
        r.TimeOut = s.ReadString();
        eng::log("%s", r.TimeOut.c_str());
        r.FID = s.ReadInt();
        r.ComposeCount = s.ReadInt();
        r.MagicParam = s.ReadInt();
        r.MagicDesc = s.ReadString();
        r.SaleFlag = s.ReadChar();
        r.SalePrice = s.ReadInt();
        r.MagicPic = s.ReadString();
        if (s.IsFrameOverrun()) return;
        items[r.FID] = r;
        user->magicVector.push_back(r);
    }
    int m = s.ReadShort();
    if (m > 0) {
        if (!s.CheckCount(m, 5)) return;
        bool apply = user->magicVector.size() == size_t(m);
        for (int q = 0; q < m; ++q) {
            int a = s.ReadShort();
            int b = s.ReadShort();
            if (apply && !s.IsFrameOverrun()) {
                user->magicVector[size_t(q)].NeedOfficeGrade = a;
                user->magicVector[size_t(q)].NeedOfficeLevel = b;
            }
        }
        for (int q = 0; q < m; ++q) {
            int c = s.ReadChar();
            if (apply && !s.IsFrameOverrun()) user->magicVector[size_t(q)].CashFlag = c;
        }
    }
    if (s.IsFrameOverrun()) return;
    if (runningAs<GameBasicScene>() && logic->getCurRoomType() != 1) {
        if (GameBasicScene* table = logic->getpUIgameScene())
            if (PockerRecordLayer* counter = table->getpPockerRecordLayer()) counter->addTimeDickByRec();
    }
}
