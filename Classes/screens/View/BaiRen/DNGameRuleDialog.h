#pragma once
#include "2d/LayerColor.h"

// The rules as two tall pictures in a vertical scroll view: page set 0 the hundred-player rules, 1
// the classic table's, 2 the wildcard table's. It takes every touch; its close button removes it.
class DNGameRuleDialog : public eng::LayerColor {
public:
    static DNGameRuleDialog* create(int kind);
    bool init(int kind);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onCloseBtnClick(eng::Ref* sender);
    void addRule() {}
    int getKind() const { return m_kind; }

private:
    int m_kind = 0;
};
