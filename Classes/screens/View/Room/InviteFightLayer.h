#pragma once
#include <string>
#include <vector>
#include "BaseCore/ZQFrameBase.h"
#include "Control/Net/MsgRoutes.h"
#include "Control/Net/NetRecvExecute.h"
#include "View/Room/InviteRoomLevelStruct.h"
#include "View/Room/InviteRoomTypeStruct.h"
#include "ui/EditBox.h"
#include "ui/EditBoxDelegate.h"

class SuperRichText;

// The private-room window: create a room (the create form, tag 5), join one by password (the join
// form, tag 6), read the rules (tag 7) and ask for the private-room record. In the lobby it is the
// main view's child 1004, at the card table the scene's child 167. It holds the server's offer
// (game types and lengths) for as long as it lives and the current choice of the create form.
class InviteFightLayer : public ZQFrameBase, public eng::ui::EditBoxDelegate {
public:
    static InviteFightLayer* create();
    InviteFightLayer();
    ~InviteFightLayer() override;

    void onEnter() override;
    void onExit() override;
    bool init() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void close(eng::Ref* sender) override;
    void editBoxEditingDidBegin(eng::ui::EditBox*) override {}
    void editBoxEditingDidEnd(eng::ui::EditBox* box) override;
    void editBoxTextChanged(eng::ui::EditBox*, const std::string&) override {}
    void editBoxReturn(eng::ui::EditBox*) override {}
    virtual void onDataReceiver(int type);

    void createView();
    void TouchSpriteBtnEvent(eng::Ref* sender);
    void showCreateJoinGame();
    void showInviteDescriptionView();
    void onJoinGameSure(eng::Ref* sender);
    bool onKeyBoardBack();

    // Replies.
    void onRootDataReceiver(int type, int userId, int result, const std::string& reason, int reasonType);
    static const MsgRoutes<InviteFightLayer>& dataRoutes();
    static const MsgRoutes<InviteFightLayer, const RootResult&>& rootRoutes();
    // The creation result: a refusal is shown, an accepted room leads to its table.
    void onRoomCreated(const RootResult& r);
    void parseInviteRoomInfo();
    void parseEnterRoomNotify();

    // The create form.
    void showCreateInviteRoom();
    void selectTouchLogic(const eng::Vec2& point);
    void updateTypeSelectStatus();
    void updateLevelSelectStatus();
    void selectMusic();
    void onCresteBtnEvent(eng::Ref* sender);
    // The create button's road under its other name; no button is bound to it.
    void onCreateRoomSure(eng::Ref* sender) { onCresteBtnEvent(sender); }

    const std::vector<InviteRoomTypeStruct>& getTypeList() const { return m_typeList; }
    const std::vector<InviteRoomLevelStruct>& getLevelList() const { return m_levelList; }
    int getSelectedType() const { return m_selectedType; }
    int getSelectedLevel() const { return m_selectedLevel; }
    bool isCreatePending() const { return m_createPending; }

    static constexpr int kCreateFormTag = 5;
    static constexpr int kJoinFormTag = 6;
    static constexpr int kRulesTag = 7;
    static constexpr int kPasswordBoxTag = 60;

    // The rules text split for two labels: at the character boundary at or before its middle byte
    // when the text is long, else whole (the second part empty).
    static std::pair<std::string, std::string> splitRules(const std::string& text);

private:
    std::vector<InviteRoomTypeStruct> m_typeList;
    std::vector<InviteRoomLevelStruct> m_levelList;
    int m_selectedType = 1;
    int m_selectedLevel = 1;
    // Set by the create button, cleared by its result: a create result nobody asked for is ignored.
    bool m_createPending = false;
    eng::Sprite* m_selectFrame = nullptr;
    eng::Sprite* m_levelMarker = nullptr;
    ZQTouchSprite* m_createButton = nullptr;
    SuperRichText* m_priceText = nullptr;
};

// The rules view of the private-room window (tag 7).
class FightDescriptionLayer : public ZQFrameBase {
public:
    static FightDescriptionLayer* create();
    bool init() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void close(eng::Ref*) override { removeFromParent(); }
};

// The create form of the private-room window (tag 5); touches on it choose type and length.
class FightCreateRoomLayer : public ZQFrameBase {
public:
    static FightCreateRoomLayer* create();
    bool init() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void close(eng::Ref*) override { removeFromParent(); }
};
