#pragma once
#include "BaseCore/ZQFrameBase.h"

// The generic share card (least form: the modal window with its description background; the
// caller adds its texts and adds it to the running scene). A given node is hidden while the card
// is open and shown again when it goes.
class ShareLayer : public ZQFrameBase {
public:
    static ShareLayer* create(eng::Node* hidden);
    void onExit() override;

private:
    eng::RefPtr<eng::Node> m_hidden;
};
