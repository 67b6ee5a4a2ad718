#pragma once
#include <string>
#include "BaseCore/CommDialog.h"
#include "Control/Data/MyGuildMemberInfoStruct.h"
#include "View/Social/GuildDialogKit.h"

namespace eng {
class Label;
}

// The member card (tag 1012): one member of the own guild and the four actions the own rank allows
// on the member's rank. It changes only when the management result updates its copy of the member.
class GuildMemberLayer : public GuildDialog {
public:
    static constexpr int kRankTag = 10001, kRemoveTag = 10002, kTalkTag = 10003, kLeaderTag = 10004;

    static GuildMemberLayer* create(const MyGuildMemberInfoStruct& member);
    bool init() override;
    void initView() override;
    // Shows the member's rank again and rebuilds the action buttons from it and the own rank.
    void UpdateView();
    void onTouchSpritePage(eng::Ref* sender);
    void OnGuildRank2(eng::Ref* sender);
    void OnGuildRank(eng::Ref* sender);
    void OnGuildIsTalk(eng::Ref* sender);
    void QuitGuildCheckOK(eng::Ref* sender);
    // The server asks to confirm a removal with its message.
    void TipQuitGuild(const std::string& message);
    void setMemberRank(int rank);
    void setMemberCanTalk(bool canTalk);
    const MyGuildMemberInfoStruct& getMember() const { return m_member; }
    eng::Node* getButtonBar() const { return m_buttonBar; }
    CommDialog* getConfirmation() const { return m_confirmation.get(); }

private:
    void confirm(const std::string& message, ZQPressSelector sure);
    void confirmed();

    MyGuildMemberInfoStruct m_member;
    std::string m_quitMessage;
    eng::Node* m_buttonBar = nullptr;
    eng::Label* m_rankLabel = nullptr;
    // Held so that a dialog that closed itself is never touched again.
    eng::RefPtr<CommDialog> m_confirmation;
};
