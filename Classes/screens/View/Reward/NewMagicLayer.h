#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQFrameBase.h"
#include "Control/Data/GameTaskListCell.h"
#include "View/Reward/MagicDataStruct.h"
#include "base/Ref.h"

namespace eng {
class HttpClient;
class HttpRequest;
class HttpResponse;
class Sprite;
namespace ui {
class ListView;
}
}  // namespace eng

// The large reward pop-up: items just received (two lists side by side), daily gifts with VIP and
// office badges, the quit reward built from the stored "tuichu_*" settings, an activity notice
// picture, and the office level-up notice built from the office task list and one record
// describing the next grade. It takes its whole content at creation.
class NewMagicLayer : public ZQFrameBase {
public:
    static constexpr int kTag = 1020;
    static constexpr int kGlowTag = 10086;
    // The buttons, by tag.
    enum Button : int {
        kOfficeButton = 1000,     // salary claim, or the office from the level-up notice
        kQuickPlayButton = 1001,
        kPlayButton = 1002,
        kLaterButton = 1003,      // rest, or hold on
        kBackToGameButton = 1004,
        kLevelUpButton = 1005,
        kActivityButton = 1006,
        kZoneButton = 1007,       // the hall of the first task's zone
    };
    static constexpr const char* kDefaultPicture = "res/Images/Common/CommonNewAcDefa.png";

    // The item-list form: the kinds 1001, 1114, 1115, 100 and 105 have a layout of the lists on the
    // common frame; any other kind shows only the common frame. No layout reads the number.
    static NewMagicLayer* create(std::vector<MagicDataStruct> items, int kind, std::vector<MagicDataStruct> items2,
                                 int number);
    // The office level-up notice: `item` carries the next grade's reward string (MagicName), the
    // price kind (MagicID, 1 diamonds) and amount (MagicFID), whether promotion is possible now
    // (MagicCount) and the number of the progress text (MagicDesc).
    static NewMagicLayer* create(std::vector<GameTaskListCell> tasks, MagicDataStruct item);
    ~NewMagicLayer() override;

    bool init() override { return ZQFrameBase::init(); }
    virtual bool init(std::vector<MagicDataStruct> items, int kind, std::vector<MagicDataStruct> items2, int number);
    virtual bool init(std::vector<GameTaskListCell> tasks, MagicDataStruct item);
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void close(eng::Ref* sender) override;

    int getKind() const { return m_kind; }
    eng::ui::ListView* getListView() const { return m_list; }
    eng::Sprite* getPanel() const { return m_panel; }
    eng::Sprite* getActivityPicture() const { return m_picture; }

    void onTouchSpritePree(eng::Ref* sender);
    void listItemClick(eng::Ref* sender, int event);
    void HttpRequestComplete(eng::HttpClient* client, eng::HttpResponse* response);

    // The grade after the player's on the office ladder, or "" at the top or off the ladder.
    static std::string getNextLvName();
    static std::string nextLadderName(const std::string& name);

    // The explanation of the quit reward as markup; empty unless "tuichu_txt" has six parts.
    static std::string quitRewardMarkup(const std::string& explanation);

private:
    // What the item-list form lays out on the common frame for its kind.
    using Layout = void (NewMagicLayer::*)(const std::vector<MagicDataStruct>& items,
                                           const std::vector<MagicDataStruct>& items2);
    // The layout of a kind, or null for a kind without one.
    static Layout layoutOf(int kind);
    // The layouts: items received in two lists; the daily gifts, the first list under the office or
    // the VIP badge; the quit reward; the activity notice.
    void layOutReceived(const std::vector<MagicDataStruct>& items, const std::vector<MagicDataStruct>& items2);
    void layOutOfficeGifts(const std::vector<MagicDataStruct>& items, const std::vector<MagicDataStruct>& items2);
    void layOutVipGifts(const std::vector<MagicDataStruct>& items, const std::vector<MagicDataStruct>& items2);
    void layOutQuitReward(const std::vector<MagicDataStruct>& items, const std::vector<MagicDataStruct>& items2);
    void layOutActivityNotice(const std::vector<MagicDataStruct>& items, const std::vector<MagicDataStruct>& items2);

    void createView(const std::vector<MagicDataStruct>& items, int kind, const std::vector<MagicDataStruct>& items2,
                    int number);
    void createView(const std::vector<GameTaskListCell>& tasks, const MagicDataStruct& item);
    void buildFrame(int kind);
    void buildPromotion(const MagicDataStruct& item, const std::string& next);
    void buildProgress(const std::vector<GameTaskListCell>& tasks, const MagicDataStruct& item, const std::string& next);
    void addOrnaments();
    void buildDailyGifts(std::vector<MagicDataStruct> items, const std::vector<MagicDataStruct>& items2, int badge);
    void addButton(int tag, const eng::Vec2& at, const std::string& key, float labelSize = 60, bool visible = true);
    eng::ui::ListView* addList(float width, float margin);
    void fitPicture();
    void showPicture(const std::string& path);

    int m_kind = 0;
    int m_zone = 0;
    int m_activityAction = 0;
    std::string m_pictureName;
    std::string m_picturePath;
    eng::Sprite* m_panel = nullptr;
    eng::Sprite* m_title = nullptr;
    eng::Sprite* m_picture = nullptr;
    eng::ui::ListView* m_list = nullptr;
    eng::HttpRequest* m_request = nullptr;
};
