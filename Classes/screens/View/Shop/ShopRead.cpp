#include "View/Shop/ShopRead.h"
#include "View/Room/RoomRead.h"
#include "base/Console.h"

namespace {

using RoomRead::i16;
using RoomRead::i32;
using RoomRead::i8;
using RoomRead::str;

bool whole(const char* what) { return RoomRead::whole("ShopRead", what); }
bool countFits(int count, long minBytes, const char* what) {
    return RoomRead::countFits(count, minBytes, "ShopRead", what);
}

}  // namespace

namespace ShopRead {

bool storeList(StoreMagicList& list) {
    i32();
    list.storeId = i32();
    list.refreshTime = str();
    int n = i16();
    list.items.clear();
    // A record is at least 33 bytes with empty texts, its tail 3 more.
    if (!whole("the store list") || !countFits(n, 36, "the store list")) return false;
    for (int i = 0; i < n; ++i) {
        PropDataStruct p;
        p.listIndex = i;
        p.extraNumber1 = i32();
        p.propId = i32();
        p.price = i32();
        p.moneyType = i8();
        p.onSale = i8();
        p.propName = str();
        p.description = str();
        p.extraText1 = str();
        p.propCount = i32();
        p.extraNumber2 = i32();
        p.extraText2 = str();
        p.owned = i8();
        p.propPic = str();
        list.items.push_back(p);
    }
    for (int i = 0; i < n; ++i) {
        list.items[size_t(i)].unlockStep = i16();
        list.items[size_t(i)].inUse = i8();
    }
    return whole("the store list");
}

bool buyResult(BuyMagicResp& resp) {
    for (int i = 0; i < 4; ++i) i32();
    resp.result = i8();
    i32();
    resp.balance = str();
    resp.message = str();
    resp.cashType = i8();
    i16();
    return whole("the buy result");
}

bool saleList(RespMagicInfo& list) {
    i32();
    i32();
    list.titleAmount = i32();
    list.saleGold = i32();
    int n = i16();
    list.items.clear();
    if (!whole("the sale list") || !countFits(n, 26, "the sale list")) return false;
    for (int i = 0; i < n; ++i) {
        PropCanSaleListStruct s;
        s.itemId = i32();
        s.itemCount = i32();
        s.extraText1 = str();
        s.extraText2 = str();
        s.extraNumber1 = i32();
        s.extraText3 = str();
        s.extraFlag1 = i8();
        s.extraNumber2 = i32();
        s.extraFlag2 = i8();
        s.itemPic = str();
        list.items.push_back(s);
    }
    return whole("the sale list");
}

int saleResult() {
    int result = i8();
    return whole("the sale result") ? result : -1;
}

bool fundList(FundListInfo& list) {
    list.tab = i8();
    list.header = str();
    list.buyState = i8();
    int n = i8();
    list.rows.clear();
    if (!whole("the fund list") || !countFits(n, 16, "the fund list")) return false;
    for (int i = 0; i < n; ++i) {
        FundInfoListCell row;
        row.kind = i8();
        row.state = i8();
        row.amount = i32();
        row.vipBonus = i32();
        row.title = str();
        row.vipGrade = i16();
        row.rowId = i16();
        list.rows.push_back(row);
    }
    return whole("the fund list");
}

bool mediaUrl(std::string& url, long long& stamp) {
    i8();
    i32();
    i32();
    url = str();
    stamp = recvFrame().ReadLongLong();
    return whole("the media address");
}

}  // namespace ShopRead
