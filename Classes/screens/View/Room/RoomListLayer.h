#pragma once
#include <map>
#include <string>
#include <vector>
#include "2d/LayerColor.h"
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "Control/Data/RankInfoListCell.h"
#include "Control/Net/MsgRoutes.h"
#include "ui/ListView.h"
#include "ui/Widget.h"

class GameRoom;
class MatchRoom;
namespace eng {
class Sprite;
class Label;
namespace ui {
class Layout;
class ImageView;
}  // namespace ui
}  // namespace eng
class ZQTouchSprite;

// The room chooser: the full-screen window in which the player picks a classic or wildcard room
// (list kinds 2 and 4, on the running scene under tag 1031) or a match (kind 1, on the lobby's main
// view under tag 1003). It owns no room or match record: every refresh and every touch reads the
// lists of the room store at that moment, by index, and an index no longer in the list does
// nothing.
class RoomListLayer : public eng::LayerColor {
public:
    static RoomListLayer* create(int kind);
    RoomListLayer();
    ~RoomListLayer() override;

    using eng::LayerColor::init;
    virtual bool init(int kind);
    ZQ_PROPERTY_P(eng::ui::ListView*, ListView)
    ZQ_PROPERTY_P(int, PlayerTypeID)
    ZQ_PROPERTY(eng::Sprite*, s_lRoomTitle)
    ZQ_PROPERTY(eng::ui::ListView*, lianRankListView)
    ZQ_PROPERTY(ZQTouchSprite*, Btn_start)
    ZQ_PROPERTY(eng::Label*, Cur_rank)
    ZQ_PROPERTY(eng::Label*, Rank_bottom_tip)
    ZQ_PROPERTY(eng::ui::ListView*, matchRankListView)
    ZQ_PROPERTY(eng::Label*, Cur_match_rank)
    ZQ_PROPERTY(eng::Label*, Rank_match_bottom_tip)

public:
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}

    void createView(int kind);
    void reflashListView();
    eng::ui::Widget* createItem(GameRoom* room, int index);
    eng::ui::Widget* createMatchItem(int matchKind, MatchRoom* first, int firstIndex, MatchRoom* second,
                                     int secondIndex);
    void TouchSpriteBtnEvent(eng::Ref* sender);
    void matchItemClick(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void itemClick(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void onTouchHelp(eng::Ref* sender);
    void listItemClick(eng::Ref*, eng::ui::ListView::EventType) {}
    std::string getOfficeGradeName(int grade);

    // Entry and the start of a game.
    bool checkStartGameCondition(GameRoom* room);
    GameRoom* getFastStartGameRoom(int kind);
    void startGame(GameRoom* room);
    void onTouchStart(eng::Ref* sender);

    // The match list's countdown and the match replies handed on by the lobby.
    void startTimeMatchCountDown();
    void endTimeMatchCountDown();
    void matchTimeUp(float dt);
    void onDataReceiver(int type);
    static const MsgRoutes<RoomListLayer>& dataRoutes();
    void onMatchReqCallBack(int matchId);
    void onMatchCancellCallBack(int matchId);

    // The one-time guide to the leader heads.
    void showGuide();
    void createMask();
    eng::ui::Layout* setGril(const eng::Vec2& characterPosition, const eng::Vec2& bubblePosition,
                             const std::string& text);

    // Room leaders and the two boards.
    void parseTopForRoom();
    void refreshRankList();
    void rankBgClick(eng::Ref* head, eng::ui::Widget::TouchEventType type);
    void showRoomRank(int roomId);
    void showMatchRankDialog();
    void parseRankListData();
    void reflashLianRankView();
    void reflashMatchRankView();
    void refreshSelfRank();
    eng::ui::Widget* createCell(int index, int unused);
    eng::ui::Widget* createLoadingLayout();
    void rankListviewScrollEvent(eng::Ref* sender, eng::ui::ScrollView::EventType type);
    void sendTopScoreList(float dt);
    void sendTopScoreList9(float dt);
    void rankListItemClick(eng::Ref* list, eng::ui::ListView::EventType type);
    void parseTopAwardInfo();
    // A board dialog is leaving: its widgets are forgotten and its pending page is not asked.
    void onBoardClosed(eng::Node* dialog);

    // The selected match tab (4 or 5); the match kind shown is this minus 3.
    int getSelectedMatchTab() const { return m_selectedMatchTab; }
    eng::ui::ListView* getMatchListView() const { return m_matchListView; }

    static constexpr int kMatchDialogTag = 6;
    static constexpr int kTurnplateTag = 1032;
    static constexpr int kRoomBoardTag = 20;
    static constexpr int kMatchBoardTag = 21;

private:
    static void toMatchDialog(RoomListLayer& chooser, int type);
    std::vector<GameRoom*>* currentRooms() const;
    std::vector<MatchRoom*>* currentMatches() const;
    void openMatchDialog(int index);
    void switchKind(int kind, const char* titleFrame);
    void closeRankDialogs();
    void endGuide();

    int m_selectedMatchTab = 5;
    eng::ui::ListView* m_matchListView = nullptr;
    eng::Node* m_container = nullptr;
    eng::Node* m_background = nullptr;
    eng::ui::Layout* m_guideLayer = nullptr;
    eng::ui::Layout* m_overlayLayer = nullptr;

    // Room leaders by room id, the flagged room and its list position while the guide waits.
    std::map<int, std::vector<RankInfoListCell>> m_roomLeaders;
    int m_flaggedRoom = -1;
    int m_guideRoom = -1;
    // The room board: the room, its rows and award rows, paging.
    int m_boardRoom = 0;
    std::vector<RankInfoListCell> m_roomRows;
    std::vector<AwardInfoListCell> m_awardRows;
    int m_roomOwnPlace = 0, m_roomTotal = 0, m_roomShown = 0, m_roomNextStart = 11;
    std::string m_periodText, m_closingText;
    eng::Label* m_roomBoardTitle = nullptr;
    eng::Node* m_roomBoard = nullptr;
    // The match board.
    std::vector<RankInfoListCell> m_matchRows;
    int m_matchOwnPlace = 0, m_matchTotal = 0, m_matchShown = 0, m_matchNextStart = 11;
    eng::Node* m_matchBoard = nullptr;
    int m_lastBoardType = 0;
    bool m_pageFlag = false;
};
