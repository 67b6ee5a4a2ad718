#pragma once
#include <string>
#include <vector>
#include "2d/LayerColor.h"
#include "base/Ref.h"

class BaiRenInfos;

// The settlement after a round: the result banner, the own head and amount in picture digits, and
// the cards of the ranked players (or of the jackpot winners). Built hidden with the round result
// and revealed by the payout; until then touches on it reach the table underneath. Any touch closes
// it once shown, and the round flow closes it on its own.
class BaiRenAccountsLayer : public eng::LayerColor {
public:
    enum {
        kHeadlineTag = 250,
        kRowsTag = 258,
        kAmountTag = 300,
        kRowContainerTag = 301,
        kLoserTag = 302,
        kShareTag = 1121,
        kDimZ = 99,
        kContentZ = 100,
    };

    static BaiRenAccountsLayer* create(const std::vector<eng::RefPtr<BaiRenInfos>>& players, signed char result,
                                       int jackpotMode, bool isBanker);
    bool init(const std::vector<eng::RefPtr<BaiRenInfos>>& players, signed char result, int jackpotMode,
              bool isBanker);

    void showAnimation();
    void showAnimationAfter(eng::Node* node);
    eng::Node* creatAUser(BaiRenInfos* info, int rank);
    void addCanClickArea(const eng::Size& size, const eng::Vec2& position);
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchShare(eng::Ref* sender);
    void shareDt(float dt);
    void onCloseBtnClick(eng::Ref* sender);
    void colseSelfWithTime(float seconds);
    void setCanshowToask(float dt);

    virtual float getDelyTime() const { return m_delyTime; }
    virtual void setDelyTime(float t) { m_delyTime = t; }
    virtual int getIsJiangChi() const { return m_IsJiangChi; }
    virtual void setIsJiangChi(int mode) { m_IsJiangChi = mode; }
    bool isClosable() const { return m_closable; }
    eng::Node* getContentLayer() const { return m_content; }
    const std::string& getShareAmount() const { return m_shareAmount; }

private:
    eng::Node* amountGroup(long long income);
    void markSystemBanker(BaiRenInfos* info);

    float m_delyTime = 6.0f;
    eng::Node* m_content = nullptr;
    int m_result = 0;
    bool m_closable = false;
    int m_IsJiangChi = 0;
    bool m_isBanker = false;
    std::vector<eng::Node*> m_clickAreas;  // children
    bool m_touchGuard = false;
    std::string m_shareAmount;
};
