#pragma once
#include "2d/Layer.h"

// The rules dialog of picture pages (least form: it keeps which page set it shows). Page set 0 holds
// the hundred-player rules, 1 the classic table's and 2 the wildcard table's.
class DNGameRuleDialog : public eng::Layer {
public:
    static DNGameRuleDialog* create(int kind) {
        DNGameRuleDialog* dialog = eng::createAutoreleased<DNGameRuleDialog>();
        if (dialog) dialog->m_kind = kind;
        return dialog;
    }
    bool init() override { return eng::Layer::init(); }
    int getKind() const { return m_kind; }

private:
    int m_kind = 0;
};
