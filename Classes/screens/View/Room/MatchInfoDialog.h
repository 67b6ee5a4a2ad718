#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "BaseCore/ZQFrameBase.h"
#include "Control/Net/MsgRoutes.h"

class MatchRoom;
class SuperRichText2;
namespace eng {
class Label;
class Sprite;
namespace ui {
class ListView;
class ScrollView;
class Widget;
}  // namespace ui
}  // namespace eng

// The detail and sign-up window of one match, the room chooser's child tag 6. It shows the
// match's start condition, fee and required grade, an award page and a rules page, and the sign-up
// or quit button; while the player waits for a timed match it counts the remaining time down.
// Every operation looks its match up in the room store by kind and id and does nothing more when
// the entry is gone. Children: tag 4 the quit notice, tag 5 the sign-up confirmation.
class MatchInfoDialog : public ZQFrameBase {
public:
    static MatchInfoDialog* createWithData(int kind, int matchId);
    MatchInfoDialog();
    ~MatchInfoDialog() override;

    virtual bool initWithData(int kind, int matchId);
    void createView(int kind, int matchId);
    virtual void onDataReceiver(int type);
    // The window base's background, re-pictured by createView.
    ZQ_PROPERTY(eng::Sprite*, mBg)
    ZQ_PROPERTY_P(eng::ui::ListView*, ListView)
    ZQ_PROPERTY(int, MatchId)
    // The rules page text and the award page text.
    ZQ_PROPERTY(SuperRichText2*, mContentLabel)
    ZQ_PROPERTY(SuperRichText2*, mAwardContentLabel)
    ZQ_PROPERTY(int, Kind)

public:
    static const MsgRoutes<MatchInfoDialog>& dataRoutes();
    void parseIMatchInfoResp();
    void parseExchangeTextInfo();
    void updateInfo();
    void updateGiftInfoList();
    eng::ui::Widget* createCell(int from, int to, const std::string& text);
    // A row of a rules text: one label, or two for a long text cut in halves.
    eng::ui::Widget* createRuleCell(const std::string& text);
    void TouchSpriteBtnEvent(eng::Ref* sender);
    std::string getOfficeGradeName(int grade);

    // Sign-up, quitting, the confirmation and the waiting countdown.
    void showQuiteMatchNotice();
    void onMatchQuiteSure(eng::Ref* sender);
    void onMatchReqCallBack();
    void onMatchReqSucDlgClose(eng::Ref* sender);
    void startWaitTimeMatchCountDown();
    void endWaitTimeMatchCountDown();
    void updateMatchUnlessTx(float dt);
    void close(eng::Ref* sender) override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchEnded(eng::Touch*, eng::Event*) override {}

    // The remaining-time text of s seconds, the short form given for five minutes or less.
    static std::string remainingText(long long s, const std::string& shortFormKey);

    static constexpr int kQuitNoticeTag = 4;
    static constexpr int kConfirmTag = 5;
    static constexpr int kSignUpButtonTag = 1;
    static constexpr const char* kCountdownName = "successCountdown";
    static constexpr const char* kSuccessTextName = "successText";

    bool isDetailLoaded() const { return m_detailLoaded; }
    bool isRulesLoaded() const { return m_rulesLoaded; }

private:
    MatchRoom* entry() const;
    std::string feeText() const;
    bool waitingWithin(long long seconds) const;
    // A player-count match, or a timed one more than 90 s away: the sign-up can still be withdrawn.
    bool mayQuit() const;
    eng::Node* confirmationNode(const char* name) const;
    void setStatus(const std::string& text);
    void sendSignup(int action);
    void renderPage(SuperRichText2* page, eng::ui::ScrollView* scroll, const std::string& markup);

    // The detail reply.
    std::string m_Name, m_MatchTime, m_SignupTerm;
    int m_BeginPlayer = 0, m_SignupPlayer = 0, m_Matchtype = 0, m_BeginType = 0, m_MatchPartCount = 0;
    int m_SignupFlag = 0, m_GradeLimit = 0, m_GradeHalf = 0, m_AwardCount = 0;
    long long m_WaitTime = 0;
    std::vector<int> m_awardFrom, m_awardTo;
    std::vector<std::string> m_awardText;
    bool m_detailLoaded = false;
    bool m_rulesLoaded = false;
    int m_currentTab = 2;

    eng::Node* m_leftPanel = nullptr;
    eng::Sprite* m_podium[3] = {nullptr, nullptr, nullptr};
    eng::Node* m_awardFrame = nullptr;
    eng::ui::ScrollView* m_awardScroll = nullptr;
    eng::Node* m_rulesFrame = nullptr;
    eng::ui::ScrollView* m_rulesScroll = nullptr;
    ZQTouchSprite* m_awardTab = nullptr;
    ZQTouchSprite* m_rulesTab = nullptr;
    eng::Label* m_openLabel = nullptr;
    eng::Label* m_statusLabel = nullptr;
    eng::Node* m_conditionsHeader = nullptr;
    eng::Label* m_conditionsLabel = nullptr;
    eng::Label* m_feeLabel = nullptr;
    eng::Label* m_tipLabel = nullptr;
    eng::Label* m_entryCoinLabel = nullptr;
    eng::Label* m_gradeLabel = nullptr;
    ZQTouchSprite* m_signUpButton = nullptr;
    eng::Label* m_signUpLabel = nullptr;
};
