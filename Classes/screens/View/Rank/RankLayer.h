#pragma once
#include <array>
#include <string>
#include <vector>
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "Control/Data/BoardPage.h"
#include "Control/Data/BoardRules.h"
#include "Control/Data/RankInfoListCell.h"
#include "ui/ListView.h"

namespace eng {
class Label;
class Scale9Sprite;
class Sprite;
namespace ui {
class Widget;
}
}  // namespace eng
class PlayerObj;
class ZQTouchSprite;

// The leaderboard window: seven boards shown one at a time, each fetched ten rows a page up to
// 100 rows and kept for the window's life, with the board's own place, the last period's top three
// and the buttons for the award table, the tip, starting a game and sharing. A row opens that
// player's profile. The lobby's hub creates it on the first board page and hands it every page.
class RankLayer : public ZQFrameBase {
public:
    static constexpr const char* kSheet = "res/Images/Lobby/RankLayer.plist";
    static constexpr int kTipTag = 509;
    enum ButtonTag {
        kTabDay = 500,
        kTabSeason = 501,
        kTabOffice = 502,
        kTabWealth = 503,
        kTabVip = 504,
        kTabRenqi = 505,
        kAsk = 506,
        kStart = 507,
        kMedal = 508,
        kShare = 510,
        kTabMatch = 511
    };

    static RankLayer* create();
    RankLayer();
    ~RankLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    ZQ_PROPERTY(eng::Sprite*, mBg)
    ZQ_PROPERTY(eng::Scale9Sprite*, mContentBg)
    ZQ_PROPERTY(eng::Scale9Sprite*, mLayerBg)
    ZQ_PROPERTY(eng::Sprite*, mTitle)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_match)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_day)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_season)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_office)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_wealth)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_vip)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_renqi)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_start)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_ask)
    ZQ_PROPERTY(ZQTouchSprite*, mShare)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_medal_icon)
    ZQ_PROPERTY(eng::Sprite*, Right_rank_Bg)
    ZQ_PROPERTY(eng::Label*, Cur_rank)
    ZQ_PROPERTY(eng::Label*, Rank_bottom_tip)
    ZQ_PROPERTY(eng::Label*, Rank_title_txt)
    ZQ_PROPERTY(eng::Label*, First_txt)
    ZQ_PROPERTY(eng::Label*, Second_txt)
    ZQ_PROPERTY(eng::Label*, Third_txt)
    ZQ_PROPERTY(eng::Label*, Rule_txt)
    ZQ_PROPERTY(eng::Sprite*, First_nick_bg)
    ZQ_PROPERTY(eng::Sprite*, Second_nick_bg)
    ZQ_PROPERTY(eng::Sprite*, Third_nick_bg)
    ZQ_PROPERTY(eng::Label*, First_nick_txt)
    ZQ_PROPERTY(eng::Label*, Second_nick_txt)
    ZQ_PROPERTY(eng::Label*, Third_nick_txt)
    ZQ_PROPERTY(eng::Label*, Lab_txt_vip)
    ZQ_PROPERTY(eng::Label*, Lab_txt_office)
    ZQ_PROPERTY(eng::Label*, Lab_txt_score)
    ZQ_PROPERTY(PlayerObj*, First_icon_show)
    ZQ_PROPERTY(PlayerObj*, Second_icon_show)
    ZQ_PROPERTY(PlayerObj*, Third_icon_show)
    virtual std::vector<eng::Node*>& getmIconNodes() { return m_mIconNodes; }
    ZQ_PROPERTY(eng::Scale9Sprite*, IconTip)
    ZQ_PROPERTY(eng::ui::ListView*, DayRankListView)
    ZQ_PROPERTY(eng::ui::ListView*, SeasonRankListView)
    ZQ_PROPERTY(eng::ui::ListView*, OfficeRankListView)
    ZQ_PROPERTY(eng::ui::ListView*, WealthRankListView)
    ZQ_PROPERTY(eng::ui::ListView*, VipRankListView)
    ZQ_PROPERTY(eng::ui::ListView*, RenqiRankListView)
    ZQ_PROPERTY(eng::ui::ListView*, MatchRankListView)

    // The board shown.
    int getCurType() const { return m_curType; }
    // The list view of a board type, or null for a type without a board.
    eng::ui::ListView* listOf(int type) const;

    // Reads one board page from the frame being dispatched.
    virtual void parseRankListData();
    // A board page already read: its rows added to its board, the board redrawn.
    void showRankList(const BoardPage& page);
    // Reads one award table and opens its dialog.
    virtual void parseTopAwardInfo();

    void onTouchSpritePree(eng::Ref* sender);
    void listItemClick(eng::Ref* sender, eng::ui::ListView::EventType type);
    void listviewScrollEvent(eng::Ref* sender, eng::ui::ScrollView::EventType type);
    void sendTopScoreList1(float dt);
    void sendTopScoreList2(float dt);
    void sendTopScoreList3(float dt);
    void sendTopScoreList4(float dt);
    void sendTopScoreList5(float dt);
    void sendTopScoreList6(float dt);
    void sendTopScoreList9(float dt);
    void showTip();
    void tipTimer(float dt);
    static eng::ui::Widget* createLoadingLayout();
    void removeIconNodes();
    void showAwardTxt();
    void hideAwardTxt();
    void shareDt(float) {}

    void reflashDayRankView();
    void reflashSeasonRankView();
    void reflashOfficeRankView();
    void reflashWealthRankView();
    void reflashVipRankView();
    void reflashRenQiRankView();
    void reflashMatchRankView();
    eng::ui::Widget* createCell(int index, int);
    void createIconShow(int count, const std::string& figure1, const std::string& figure2, const std::string& figure3);

private:
    struct Board {
        std::vector<RankInfoListCell> rankList;
        std::vector<RankInfoListCell> awardList;
        int myNo = 0;
        int shownCount = 0;
        int totalTopCount = 0;
        int nextStart = 11;
    };

    void createView();
    // The one view of every board: the board's tables decide what differs.
    void reflashBoard(int type);
    void drawTopThree(const Board& board);
    void rebuildList(int type);
    // The page timer of one board: asks that board's next page.
    void sendNextPage(int type);
    ZQTouchSprite* tabOf(int type) const;

    // The members of one board, in the tab order of BoardRules::kBoards.
    struct BoardMembers {
        ZQTouchSprite* RankLayer::*tab;
        eng::ui::ListView* RankLayer::*list;
        void (RankLayer::*pageTimer)(float);
    };
    static const BoardMembers kBoardMembers[BoardRules::kBoardCount];

    std::array<Board, BoardRules::kBoardCount> m_boards;
    int m_curType = BoardRules::kMatchBoard;
    bool m_pageLoading = false;
    std::vector<eng::Node*> m_mIconNodes;
};
