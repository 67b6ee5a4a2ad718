#pragma once
#include <string>
#include "BaseCore/ZQFrameBase.h"
#include "ui/EditBoxDelegate.h"

namespace eng {
class Label;
class Scale9Sprite;
namespace ui {
class EditBox;
}
}  // namespace eng

// The paid broadcast editor: the server's explanation, an input of at most 20 characters mirrored
// into a label with a line break every 36 bytes, the send button and its cost line. Sending
// stores the text in the player state, sends Msg::BigHorn and closes the editor; the lobby's hub
// handles the server's answer. A touch outside the frame does not close it.
class BigHornLayer : public ZQFrameBase, public eng::ui::EditBoxDelegate {
public:
    static constexpr int kMaxChars = 20;
    static constexpr int kLineBytes = 36;
    static constexpr int kSendTag = 1024;

    static BigHornLayer* create(int amount, int kind, const std::string& text);
    BigHornLayer();
    ~BigHornLayer() override;
    using ZQFrameBase::init;
    virtual bool init(int amount, int kind, const std::string& text);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void close(eng::Ref* sender) override;

    virtual eng::Label* getmNewBornLabel() const { return m_mNewBornLabel; }
    virtual void setmNewBornLabel(eng::Label* v) { m_mNewBornLabel = v; }
    virtual eng::ui::EditBox* getmNewBornEdit() const { return m_mNewBornEdit; }
    virtual void setmNewBornEdit(eng::ui::EditBox* v) { m_mNewBornEdit = v; }

    void editBoxEditingDidBegin(eng::ui::EditBox*) override {}
    void editBoxEditingDidEnd(eng::ui::EditBox*) override {}
    void editBoxTextChanged(eng::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(eng::ui::EditBox*) override {}

    void onTouchSpritePree(eng::Ref* node);
    // The player's own broadcast of the typed text, put straight into the broadcast queue.
    void showSelfBigBorn();
    // Appends the player's own broadcast (message 1, type 3, shown at "1,2") with the rich-text
    // line to the player state's broadcast queue.
    static void queueOwnBroadcast(const std::string& content);

    // The text with a line break after every piece of at most n bytes, pieces cut only between
    // characters (a text of a multiple of n bytes gets one more, empty, piece).
    static std::string getNewString(const std::string& text, int n);

private:
    void createView(int amount, int kind, const std::string& text);

    eng::Scale9Sprite* m_frame = nullptr;
    eng::Label* m_mNewBornLabel = nullptr;
    eng::ui::EditBox* m_mNewBornEdit = nullptr;
};
