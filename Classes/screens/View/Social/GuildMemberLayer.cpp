/*
 * Shows one guild member and offers the rank, removal and leadership actions that the player's own
 * rank allows. The window works on its own copy of the member: initView draws the fixed parts, and
 * UpdateView redraws the rank and the buttons from that copy whenever a setter changes it. A
 * button press is dispatched by tag, and either opens a question whose sure handler sends the
 * command or, for removal, asks the server first and waits for TipQuitGuild. Sending a command
 * changes nothing in the copy; the setters do that.
 */
#include "View/Social/GuildMemberLayer.h"
#include "Control/Data/ProfileRules.h"
#include "Control/Net/MsgCodes.h"
#include "View/Social/GuildKinds.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "BaseCore/UiBuild.h"
#include "View/Social/FriendRow.h"
#include "View/Social/GuildCommands.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"

using namespace UiBuild;

namespace {
constexpr const char* kGuild = "GuildLayer";
const eng::Color3B kBrown(120, 77, 54);

}  // namespace

GuildMemberLayer* GuildMemberLayer::create(const MyGuildMemberInfoStruct& member) {
    auto* w = new GuildMemberLayer();
    // The member is copied in before init, so the data is there by the time initView reads it, and
    // the caller's struct need not outlive this call.
    w->m_member = member;
    if (!w->init()) {
        delete w;
        return nullptr;
    }
    w->autorelease();
    return w;
}

bool GuildMemberLayer::init() { return initNamed("GuildMemberLayer"); }

void GuildMemberLayer::initView() {
    eng::Scale9Sprite* bg = buildBackground("GuildLayerBg2.png", 849, 536, true, 843, 521, "");
    eng::Scale9Sprite* inner = eng::Scale9Sprite::createWithSpriteFrameName("GuildLayerBg3.png");
    // An empty sprite stands in when the frame is not found, so the labels and the head picture
    // still have a parent.
    if (!inner) inner = eng::Scale9Sprite::create();
    inner->setContentSize(DS(841, 255));
    inner->setPosition(DP(425, 404));
    bg->addChild(inner, 1);
    for (int copy = 0; copy < 3; ++copy) {
        eng::Label* nick = systemLabel(m_member.nickName, 40, kBrown);
        nick->setAnchorPoint(eng::Vec2(0, 0.5f));
        nick->setPosition(DP(401, 192));
        inner->addChild(nick);
    }
    eng::Label* rank = label(fmt("guild_member_rank_text", kGuild, guildRankName(m_member.memberRank)), 40, kBrown);
    rank->setAnchorPoint(eng::Vec2(0, 0.5f));
    rank->setPosition(DP(401, 119));
    rank->setName("rank");
    inner->addChild(rank);
    // Kept because UpdateView rewrites this label in place, while the name and id are drawn once.
    m_rankLabel = rank;
    eng::Label* id = label(fmt("guild_member_id_text", kGuild, m_member.userId), 40, kBrown);
    id->setAnchorPoint(eng::Vec2(0, 0.5f));
    id->setPosition(DP(401, 50));
    inner->addChild(id);
    FriendRow::headInFrame(inner, UserData::getHeadFramePic(StringTool::stringToint(m_member.headFrameId)),
                           ProfileRules::headPicture(m_member.headId), 0.8f, 271, 146);
    // The buttons get a node of their own so that a redraw can clear them without touching the
    // rest of the background. It must exist before the UpdateView call below, which otherwise
    // returns at once.
    m_buttonBar = eng::Node::create();
    m_buttonBar->setName("buttons");
    bg->addChild(m_buttonBar);
    UpdateView();
}

// Rebuilds the buttons from scratch, so a pointer to one of them must not be kept across a redraw.
// Before initView has run there is no bar, and a setter then just stores its value.
void GuildMemberLayer::UpdateView() {
    if (!m_buttonBar) return;
    m_buttonBar->removeAllChildrenWithCleanup(true);
    // A rank the server changed shows at once, not only in the buttons it allows.
    if (m_rankLabel) m_rankLabel->setString(fmt("guild_member_rank_text", kGuild, guildRankName(m_member.memberRank)));
    // The tests below compare ranks by size, so they rely on a higher rank having a greater
    // number. A leader looking at a deputy can change the rank, remove and hand over; a deputy
    // looking at a plain member can only remove; a deputy looking at another deputy can do none of
    // these.
    const int mine = UserData::getInstance()->myGuild.myRank, theirs = m_member.memberRank;
    const struct {
        int tag;
        const char* frameName;
        float x, y;
        std::string caption;
        bool enabled;
    } buttons[] = {
        {kRankTag, "GuildLayerButton1.png", 266, 190,
         zqText(theirs == GuildRank::Deputy ? "guild_member_rank2_button_2_text" : "guild_member_rank2_button_1_text", kGuild),
         theirs <= GuildRank::Deputy && mine == GuildRank::Leader},
        {kRemoveTag, "GuildLayerButton1.png", 266, 61, zqText("guild_member_quit_text", kGuild),
         theirs <= GuildRank::Deputy && (mine == GuildRank::Leader || (theirs <= GuildRank::Member && mine >= GuildRank::Deputy))},
        {kTalkTag, "GuildLayerButton1.png", 608, 190,
         zqText(m_member.canTalk ? "guild_member_is_cannot_talk_text" : "guild_member_is_can_talk_text", kGuild),
         false},
        {kLeaderTag, "GuildLayerButton4.png", 608, 61, zqText("guild_member_rank1_text", kGuild),
         theirs <= GuildRank::Deputy && mine == GuildRank::Leader},
    };
    for (const auto& b : buttons) {
        ZQTouchSprite* s = ZQTouchSprite::createWithSpriteFrameName(
            b.frameName, this, zq_press_selector(GuildMemberLayer::onTouchSpritePage));
        if (!s) continue;
        s->setPosition(DP(b.x, b.y));
        s->setEnabled(false);
        // onTouchSpritePage tells the buttons apart by this tag alone, so a new button needs a
        // case there too.
        m_buttonBar->addChild(s, 0, b.tag);
        eng::Label* l = label(b.caption, 36, eng::Color3B(103, 0, 20));
        l->setName("caption");
        putOnButton(s, l);
        if (b.enabled) s->setEnabled(true);
    }
}

void GuildMemberLayer::onTouchSpritePage(eng::Ref* sender) {
    auto* b = dynamic_cast<ZQTouchSprite*>(sender);
    if (!b) return;
    const std::string& nick = m_member.nickName;
    switch (b->getTag()) {
        // Removal opens no question here: it is sent as Asked, and the Confirmed command follows
        // from QuitGuildCheckOK once TipQuitGuild has shown its message and the player agrees.
        case kRemoveTag:
            GuildCommands::send(GuildOp::RemoveMember, m_member.userId, GuildRemoval::Asked, 0);
            break;
        case kRankTag:
            confirm(fmt(m_member.memberRank == GuildRank::Deputy ? "guild_member_rank2_tip_2_text" : "guild_member_rank2_tip_1_text",
                        kGuild, nick),
                    zq_press_selector(GuildMemberLayer::OnGuildRank2));
            break;
        case kTalkTag:
            confirm(fmt(m_member.canTalk ? "guild_member_is_can_talk_tip_2_text" : "guild_member_is_can_talk_tip_1_text",
                        kGuild, nick),
                    zq_press_selector(GuildMemberLayer::OnGuildIsTalk));
            break;
        case kLeaderTag:
            confirm(fmt("guild_member_rank1_tip_text", kGuild, nick), zq_press_selector(GuildMemberLayer::OnGuildRank));
            break;
        default:
            break;
    }
}

// Assigning a new dialog drops the reference to the earlier one but does not take it off the
// layer, which is why TipQuitGuild calls confirmed() first. If no dialog could be created, nothing
// is added.
void GuildMemberLayer::confirm(const std::string& message, ZQPressSelector sure) {
    m_confirmation = eng::RefPtr<CommDialog>(CommDialog::creatTwoBtnOneMessage(
        zqText("cancel", "ButtonTxt"), zqText("sure", "ButtonTxt"), message, this, nullptr, sure));
    if (m_confirmation) addChild(m_confirmation.get(), 1000);
}

// The parent check covers a dialog that is held here but already off the layer. Both references
// may end here, so the sure handlers call this last, after sending.
void GuildMemberLayer::confirmed() {
    if (m_confirmation && m_confirmation->getParent()) m_confirmation->removeFromParentAndCleanup(true);
    m_confirmation = eng::RefPtr<CommDialog>();
}

void GuildMemberLayer::OnGuildRank2(eng::Ref*) {
    // A deputy is dismissed and a member of any other rank is appointed. The stored rank stays as
    // it is until setMemberRank is called.
    GuildCommands::send(GuildOp::DeputyRank, m_member.userId, m_member.memberRank == GuildRank::Deputy ? GuildDeputy::Dismiss : GuildDeputy::Appoint, 0);
    confirmed();
}

void GuildMemberLayer::OnGuildRank(eng::Ref*) {
    GuildCommands::send(GuildOp::HandOver, m_member.userId, 0, 0);
    confirmed();
}

void GuildMemberLayer::OnGuildIsTalk(eng::Ref*) {
    GuildCommands::send(GuildOp::Mute, m_member.userId, m_member.canTalk ? GuildTalk::Silenced : GuildTalk::Allowed, 0);
    confirmed();
}

void GuildMemberLayer::QuitGuildCheckOK(eng::Ref*) {
    GuildCommands::send(GuildOp::RemoveMember, m_member.userId, GuildRemoval::Confirmed, 0);
    confirmed();
}

void GuildMemberLayer::TipQuitGuild(const std::string& message) {
    m_quitMessage = message;
    // A second removal confirmation takes the place of the first.
    confirmed();
    confirm(message, zq_press_selector(GuildMemberLayer::QuitGuildCheckOK));
}

// Takes a rank to show and sends nothing. Going from Deputy to Member, for example, changes the
// label and switches the rank button to its other caption.
void GuildMemberLayer::setMemberRank(int rank) {
    m_member.memberRank = rank;
    UpdateView();
}

void GuildMemberLayer::setMemberCanTalk(bool canTalk) {
    m_member.canTalk = canTalk;
    UpdateView();
}
