/*
 * Decodes the shop replies field by field into the caller's structs. Reads run in the order the
 * values lie in the frame, so moving or dropping one shifts what follows it; values nobody needs
 * are still read, to step past them. The list readers check the count against a minimum entry size
 * before looping and end on whole(). On false a struct may be partly filled and must be discarded.
 */
#include "View/Shop/ShopRead.h"
#include "Control/Net/FrameRead.h"

namespace {

using FrameRead::i16;
using FrameRead::i32;
using FrameRead::i64;
using FrameRead::i8;
using FrameRead::text;
constexpr const char* kReader = "ShopRead";

bool whole(const char* what) { return FrameRead::whole(kReader, what); }
bool countFits(int count, long minBytes, const char* what) { return FrameRead::countFits(count, minBytes, kReader, what); }

}  // namespace

namespace ShopRead {

bool storeList(StoreMagicList& list) {
    i32();
    list.storeId = i32();
    list.refreshTime = text();
    int n = i16();
    list.items.clear();
    // A record is at least 33 bytes with empty texts, its tail 3 more.
    if (!whole("the store list") || !countFits(n, 36, "the store list")) return false;
    for (int i = 0; i < n; ++i) {
        PropDataStruct p;
        // The position in the reply, counted from 0; it is not a value of the frame.
        p.listIndex = i;
        p.extraNumber1 = i32();
        p.propId = i32();
        p.price = i32();
        p.moneyType = i8();
        p.onSale = i8();
        p.propName = text();
        p.description = text();
        p.extraText1 = text();
        p.propCount = i32();
        p.extraNumber2 = i32();
        p.extraText2 = text();
        p.owned = i8();
        p.propPic = text();
        list.items.push_back(p);
    }
    // The tails come after the last record, so this cannot be merged into the loop above: with n =
    // 3 the frame holds three records, then three pairs of step and flag.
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
    resp.balance = text();
    resp.message = text();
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
    // 26 is an entry with empty texts: four 32-bit numbers (16), four texts of 2 bytes (8) and two
    // flags (2).
    if (!whole("the sale list") || !countFits(n, 26, "the sale list")) return false;
    for (int i = 0; i < n; ++i) {
        PropCanSaleListStruct s;
        s.itemId = i32();
        s.itemCount = i32();
        s.extraText1 = text();
        s.extraText2 = text();
        s.extraNumber1 = i32();
        s.extraText3 = text();
        s.extraFlag1 = i8();
        s.extraNumber2 = i32();
        s.extraFlag2 = i8();
        s.itemPic = text();
        list.items.push_back(s);
    }
    return whole("the sale list");
}

bool saleResult(int& result) {
    result = i8();
    return whole("the sale result");
}

bool fundList(FundListInfo& list) {
    list.tab = i8();
    list.header = text();
    list.buyState = i8();
    int n = i8();
    list.rows.clear();
    // 16 is the smallest row: two bytes, two 32-bit numbers (8), an empty text (2) and two 16-bit
    // numbers (4). The count itself is a single byte here.
    if (!whole("the fund list") || !countFits(n, 16, "the fund list")) return false;
    for (int i = 0; i < n; ++i) {
        FundInfoListCell row;
        row.kind = i8();
        row.state = i8();
        row.amount = i32();
        row.vipBonus = i32();
        row.title = text();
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
    url = text();
    stamp = i64();
    return whole("the media address");
}

bool giftPack(GiftPack& pack) {
    // Clears what a reused pack held before. The announced count is stored ahead of the size
    // check, so it is set even when the reader returns false.
    pack = GiftPack();
    pack.announced = i16();
    // The smallest entry: three 32-bit numbers, three empty texts and two 16-bit numbers.
    if (!countFits(pack.announced, 3 * 4 + 3 * 2 + 2 * 2, "the gift pack")) return false;
    for (int i = 0; i < pack.announced; ++i) {
        PackItem item;
        i32();
        item.count = i32();
        item.name = text();
        i32();
        text();
        item.picture = text();
        i16();
        i16();
        pack.items.push_back(item);
    }
    return whole("the gift pack");
}

}  // namespace ShopRead
