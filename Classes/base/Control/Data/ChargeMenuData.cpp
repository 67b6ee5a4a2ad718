/*
 * Turns the raw numbers and texts of charge replies into what a purchase window shows: which list
 * a reply fills, which tab it selects, and the labels, picture and percent of an item. The
 * functions keep no state, so they can be called in any order. A reply's kind and menu id go to
 * both centreListFor and centreTabFor, whose cases must stay in step.
 */
#include "Control/Data/ChargeMenuData.h"
#include <cstdio>
#include "BaseCore/ZQBTools/StringTool.h"
#include "Control/Data/ShopKinds.h"

namespace chargerules {

CentreList centreListFor(int kind, int menuId) {
    if (kind == ChargeMenuKind::Centre && (menuId == ChargeMenu::Diamonds || menuId == ChargeMenu::Gold))
        return CentreList::Products;
    // A product's channels: its item id, compared as unsigned so that a negative id counts too.
    if (kind == ChargeMenuKind::Centre && unsigned(menuId) > unsigned(ChargeMenu::Gold)) return CentreList::Channels;
    if (kind == ChargeMenuKind::Exchange && menuId == ChargeMenu::Whole) return CentreList::Cash;
    // A pair that matches no case fills no list, and centreTabFor gives 0 for it.
    return CentreList::None;
}

int centreTabFor(int kind, int menuId) {
    if (kind == ChargeMenuKind::Centre && menuId == ChargeMenu::Diamonds) return Currency::Diamonds;
    if (kind == ChargeMenuKind::Centre && menuId == ChargeMenu::Gold) return Currency::Gold;
    if (kind == ChargeMenuKind::Exchange && menuId == ChargeMenu::Whole) return Currency::GoldForDiamonds;
    return 0;
}

namespace {
std::string money(int hundredths) {
    char text[48];
    // The escaped bytes are the UTF-8 form of the yen sign, so the label does not depend on the
    // source file's encoding; 1250 becomes 12.50 after it.
    std::snprintf(text, sizeof text, "\xEF\xBF\xA5%.2f", double(hundredths) / 100.0);
    return text;
}
}  // namespace

std::string priceText(const QVChargeData& item) { return money(item.getMoney()); }

std::string displayPriceText(const QVChargeData& item) { return money(item.getDisplayMoney()); }

std::string cellPriceText(int tab, int index, const std::vector<std::string>& diamondPrices,
                          const std::string& buyText) {
    // The store prices are those of the diamond products: a gold cell never shows one.
    if (tab != Currency::Diamonds || index < 0 || size_t(index) >= diamondPrices.size()) return buyText;
    return diamondPrices[size_t(index)];
}

bool vipGradeFromInfo(const std::string& info, int* grade) {
    const std::vector<std::string> pieces = StringTool::split(info, ",");
    // On failure the caller's grade is left untouched; a null grade only tests the text.
    if (pieces.size() != 3) return false;
    if (grade) *grade = StringTool::stringToint(pieces[0]);
    return true;
}

int pictureIndex(long long amount) {
    if (amount <= 60) return 1;
    if (amount <= 200) return 2;
    if (amount <= 400) return 3;
    if (amount <= 1000) return 4;
    if (amount <= 5000) return 5;
    return 6;
}

int vipPercent(long long current, long long next) {
    if (current <= 5 || next <= 0) return 5;
    const double percent = double(current) / double(next) * 100.0;
    if (percent >= 100.0) return 100;
    // The fraction is cut before the floor applies: 30 of 200 gives 15, while 6 of 1000 gives 0.6,
    // cut to 0 and raised to 5.
    const int whole = int(percent);
    return whole < 5 ? 5 : whole;
}

int rewardCount(int magicNum) { return magicNum < 0 ? 0 : magicNum; }

bool exchangeUsedUp(const std::string& menuData) {
    return StringTool::startWith(menuData, "0") && menuData != "0/0";
}

}  // namespace chargerules
