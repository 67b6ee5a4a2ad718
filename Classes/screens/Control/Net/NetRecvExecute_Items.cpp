/*
 * Takes user results, backpack lists and table props off the current network frame and passes them
 * to windows and stored player data. FrameRead holds the shared read position, so fields must be
 * read in wire order, and a reader that hands over to another leaves it at the next field. The
 * store readers take a common three-number head first; a head naming kTablePropStore leads on to
 * parsePlayerMagicInfo, which continues from there. User results go through a table of handlers
 * keyed by kind. Values stay in locals until the frame has passed its checks, so a cut frame
 * changes no stored data here.
 */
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
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "Control/Data/GameRoom.h"
#include "Control/Data/PropDataStruct.h"
#include "Control/Data/RewardRules.h"
#include "Control/Data/UserData.h"
#include "Control/Net/FrameRead.h"
#include "Control/Net/NetKinds.h"
#include "Control/Net/NetRecvExecute_Shared.h"
#include "Control/Net/UserResultInfoStruct.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/PockerRecordLayer.h"
#include "View/Mail/MailLayer.h"
#include "View/Office/OfficeLayer.h"
#include "View/Reward/BackpackLayer.h"
#include "View/Reward/RewardRead.h"
#include "View/Reward/SignInLayer.h"
#include "View/WindowTags.h"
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
    UserResultInfoStruct record;
    record.UserID = FrameRead::i32();
    record.Type = FrameRead::i8();
    record.Result = FrameRead::i8();
    record.Desc = FrameRead::text();
    record.Param = FrameRead::i32();
    record.ParamText2 = FrameRead::text();
    record.ParamText3 = FrameRead::text();
    if (!FrameRead::whole("NetRecvExecute::parseUserResultInfoLigic", "the user result")) return;

    // Only the refused code is singled out; any other Result value counts as success and goes to
    // the routes. The refusal text is shown whatever the kind, even for kinds that have no route.
    if (record.Result == kUserResultRefused) {
        ZQToast::makeText(record.Desc, 0.8f);
        // A refused claim frees its mail's claim button.
        if (record.Type == UserResultKind::MailClaim)
            if (MailLayer* mail = findWindow<MailLayer>(LobbyTag::Mail)) mail->claimRefused();
        return;
    }
    // Runs the handler listed for record.Type. The handlers look their window up at this moment,
    // so a window closed since the request is simply not found.
    userResultRoutes().tryRoute(*this, record.Type, record);
}

namespace {

// With the sign-in window closed, the result is dropped without a message; nothing is kept for a
// later opening.
void resultSignIn(NetRecvExecute&, UserResultInfoStruct& record) {
    if (SignInLayer* sign = findWindow<SignInLayer>(LobbyTag::SignIn)) sign->onSignSuccess(record);
}

void resultSignInSupply(NetRecvExecute&, UserResultInfoStruct& record) {
    if (SignInLayer* sign = findWindow<SignInLayer>(LobbyTag::SignIn)) sign->onSignSupplySuccess(record);
}

// The general-purpose fields take on a meaning of their own for this kind: ParamText3 is the name,
// Desc the description and ParamText2 the picture. Unlike the other handlers it needs no open
// window, since GlobalView shows the frame.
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
    // Built once, on the first call, and shared by later calls. A new kind needs a handler above
    // and a row here. The last argument turns a kind into readable text: 7 gives "user result kind
    // 7".
    static const UserResultRoutes routes("the user results",
                                         {
                                             {UserResultKind::SignIn, resultSignIn},
                                             {UserResultKind::SignInSupply, resultSignInSupply},
                                             {UserResultKind::ItemDetail, resultItemDetail},
                                             {UserResultKind::MailClaim, resultMailClaimed},
                                             {UserResultKind::SalaryClaim, resultSalaryClaimed},
                                         },
                                         [](int kind) { return "user result kind " + std::to_string(kind); });
    return routes;
}

// Uses a one-button dialog with an empty message as a frame, then adds the title, body and award
// strip to its background at fractions of the background's size. Without a dialog or background
// there is nothing to attach to, so it stops.
void NetRecvExecute::showVipAwardView(std::string rewards, std::string body) {
    CommDialog* dialog = CommDialog::creatOneBtnOneMessage(zqText("sure", "ButtonTxt"), "");
    if (!dialog) return;
    dialog->ShowFrame();
    eng::Node* bg = dialog->getpBg();
    if (!bg) return;
    eng::Size size = bg->getContentSize();

    // The body may carry a line break as two characters, a backslash and an n. Both are replaced
    // by one real newline, which the label can break on.
    std::string shown = StringTool::replaceAll(body, "\\n", "\n");

    // createWithTTF gives null when the font cannot be loaded; the title is then left out and the
    // rest of the dialog is still built.
    eng::Label* title = eng::Label::createWithTTF(zqText("vip_txt_award_title", "VipLayer"), kFont,
                                                  VisibleRect::getSinglePointByDesign(60));
    if (title) {
        title->setTextColor(eng::Color4B(92, 48, 0, 255));
        title->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        title->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.93f));
        bg->addChild(title);
    }
    // The text box is half the background high and centred at 0.75, so on a background 1000 high
    // it spans 500 to 1000. The text is centred vertically inside it and wraps at 0.9 of the
    // width.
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

    // Awards are separated by "|" and their fields by ":". In "1:5:Rose:rose_pic:2" the count is
    // 5, the name Rose, the picture rose_pic and the item kind 2; the first field is not used.
    // There is no escape, so a name must not contain either separator.
    std::vector<std::string> entries = StringTool::split(rewards, "|");
    eng::Size cellSize = VisibleRect::getSizeByDesign(270, 272);
    int index = 0;
    for (const std::string& entry : entries) {
        std::vector<std::string> f = StringTool::split(entry, ":");
        // Pieces with fewer than five fields, including an empty one, are skipped before a cell
        // exists. This also guards the indexing up to f[4] below.
        if (f.size() < 5) continue;
        int count = toInt(f[1]);
        const std::string& name = f[2];
        const std::string& picture = f[3];
        int kindOfItem = toInt(f[4]);

        eng::ui::Layout* cell = eng::ui::Layout::create();
        cell->setContentSize(cellSize);
        // The index moves on only for entries that get a cell, so the tags have no gaps: a good, a
        // short and a good entry give tags 0 and 1.
        cell->setTag(index++);
        strip->pushBackCustomItem(cell);

        eng::Sprite* cellBg = eng::Sprite::create("res/Images/Common/award_item_bg.png");
        // The cell is already in the strip at this point, so a missing background image leaves an
        // empty cell that still takes up its width.
        if (!cellBg) continue;
        cellBg->setPosition(eng::Vec2(cellSize.width * 0.5f, cellSize.height * 0.5f));
        cell->addChild(cellBg);
        eng::Size bgSize = cellBg->getContentSize();

        // A missing item picture leaves out the picture alone; the caption below is still added.
        if (eng::Sprite* item = eng::Sprite::create(FactoryTools::getItemPicturePath(picture))) {
            item->setPosition(eng::Vec2(bgSize.width * 0.5f, bgSize.height * 0.66f));
            item->setScale(0.6f);
            cellBg->addChild(item);
        }
        // The count appears only for entries of kind kItem, through the configured text pattern.
        // Other kinds show the bare name, and their count is ignored.
        std::string caption = kindOfItem == RewardRules::kItem ? ZQXMLManager::getInstance()->formatZQString(
                                                                     "vip_txt_name_num", "VipLayer", name, count)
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
    // Reads without checking. Callers must ask FrameRead::whole before they trust the ids, and
    // both callers here do.
    StoreHead head;
    head.userId = FrameRead::i32();
    head.gameId = FrameRead::i32();
    head.storeId = FrameRead::i32();
    return head;
}

void netrecv::readTablePropInformation(NetRecvExecute& receiver, int) {
    StoreHead head = readStoreHead();
    if (!FrameRead::whole("NetRecvExecute::readTablePropInformation", "the store head")) return;
    eng::log("rulo-----> userid = %d, gameid = %d, storeid = %d", head.userId, head.gameId, head.storeId);
    // Outside the table scene, or for another store, the rest of the frame is left unread.
    // parseBackpackReq differs: it accepts the table props in any scene.
    if (runningAs<GameBasicScene>() && head.storeId == kTablePropStore) receiver.parsePlayerMagicInfo();
}

void NetRecvExecute::parseBackpackReq(int type) {
    (void)type;
    StoreHead head = readStoreHead();
    if (!FrameRead::whole("NetRecvExecute::parseBackpackReq", "the store head")) return;
    if (head.storeId == kTablePropStore) {
        parsePlayerMagicInfo();
        return;
    }
    // The items are read before the window opens: a cut list opens nothing.
    BackpackListReply reply;
    if (!RewardRead::backpackList(reply)) return;
    // Reached only after the new list was read, so a failed read returns with this step not taken.
    // It comes before the scene check, so the stored list is emptied even if no window can be
    // opened.
    UserData::getInstance()->backpackVector.clear();
    BackpackLayer* pack = findWindow<BackpackLayer>(LobbyTag::Backpack);
    if (!pack) {
        eng::Scene* scene = runningScene();
        if (!scene) return;
        // The new layer is autoreleased, so it lives on only because addChild below retains it.
        pack = eng::createAutoreleased<BackpackLayer>();
        if (!pack) return;
        eng::Size visible = eng::Director::getInstance()->getVisibleSize();
        eng::Size own = pack->getContentSize();
        pack->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // The position is the lower left corner of a centred window, not its middle: a visible
        // width of 1280 and an own width of 800 give x = 640 - 400 = 240.
        pack->setPosition(
            eng::Vec2(visible.width * 0.5f - own.width * 0.5f, visible.height * 0.5f - own.height * 0.5f));
        // The tag is the one findWindow asks for above, so the next reply refills this window
        // instead of stacking a second one.
        scene->addChild(pack, 200, LobbyTag::Backpack);
    }
    pack->showItems(reply);
}

// Expects the store head to have been read already and starts at the field after it. Everything is
// gathered in locals and stored only after the last check, so a frame cut in the middle of the
// grades leaves the old props in place.
void NetRecvExecute::parsePlayerMagicInfo() {
    static const char* const kReader = "NetRecvExecute::parsePlayerMagicInfo";
    GameLogicManager* logic = GameLogicManager::getInstance();
    UserData* user = UserData::getInstance();

    int seconds = FrameRead::i32();
    // This text is not used but has to be read, or the count and every later field would be taken
    // from the wrong place.
    FrameRead::text();
    int k = FrameRead::i16();
    if (!FrameRead::whole(kReader, "the props' head")) return;
    // A record holds at least its numbers and five empty texts.
    if (!FrameRead::countFits(k, 33, kReader, "the props")) return;
    std::vector<BackpackDataStruct> props;
    for (int i = 0; i < k; ++i) {
        BackpackDataStruct r;
        // The position in the frame, counted from 0; it is not sent as a field.
        r.ListIndex = i;
        r.MagicID = FrameRead::i32();
        r.MagicCount = FrameRead::i32();
        r.MagicName = FrameRead::text();
        r.TimeOut = FrameRead::text();
        eng::log("%s", r.TimeOut.c_str());
        r.FID = FrameRead::i32();
        r.ComposeCount = FrameRead::i32();
        r.MagicParam = FrameRead::i32();
        r.MagicDesc = FrameRead::text();
        r.SaleFlag = FrameRead::i8();
        r.SalePrice = FrameRead::i32();
        r.MagicPic = FrameRead::text();
        props.push_back(r);
    }
    // The item map keeps the props as listed; the grades below go to the own list only.
    const std::vector<BackpackDataStruct> listed = props;
    // Each prop adds two 16-bit grades and one flag byte, which is the 5 checked next. For m = 3
    // that is 12 bytes of grades followed by 3 bytes of flags.
    int m = FrameRead::i16();
    if (!FrameRead::countFits(m, 5, kReader, "the props' grades")) return;
    // The grades and cash flags belong to the props only when there is one of each per prop.
    bool apply = m > 0 && props.size() == size_t(m);
    // The pairs are read even when they will not be applied, because the read position must reach
    // the flags. Four props with m = 3 still use up 15 bytes and set nothing.
    for (int q = 0; q < m; ++q) {
        int a = FrameRead::i16();
        int b = FrameRead::i16();
        if (apply) {
            props[size_t(q)].NeedOfficeGrade = a;
            props[size_t(q)].NeedOfficeLevel = b;
        }
    }
    // The flags come as a run of their own after all the grade pairs, so this loop cannot be
    // merged with the one above.
    for (int q = 0; q < m; ++q) {
        int c = FrameRead::i8();
        if (apply) props[size_t(q)].CashFlag = c;
    }
    if (!FrameRead::whole(kReader, "the props")) return;

    logic->setnSevenDayRPTime(seconds);
    std::map<int, BackpackDataStruct>& items = logic->getBackPackInfoMap();
    // Entries are added or overwritten by FID, and entries missing from this frame stay in the
    // map. If two props share an FID, the later one wins here, while magicVector below is replaced
    // as a whole and keeps both.
    for (const BackpackDataStruct& r : listed) items[r.FID] = r;
    user->magicVector = props;
    // The scene is tested again because parseBackpackReq can lead here from any scene. The counter
    // is told last, after both stores hold the new props, and match tables are left out.
    if (runningAs<GameBasicScene>() && logic->getCurRoomType() != RoomPlay::Match) {
        if (GameBasicScene* table = logic->getpUIgameScene())
            if (PockerRecordLayer* counter = table->getpPockerRecordLayer()) counter->addTimeDickByRec();
    }
}
