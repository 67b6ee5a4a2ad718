#pragma once
#include <string>
#include <vector>
#include "2d/Layer.h"
#include "Control/Data/AwardInfoListCell.h"

// The award table of a board (least form: it keeps what it was made with).
class TopAwardInfoDialog : public eng::Layer {
public:
    static TopAwardInfoDialog* create(int boardType, int number, const std::string& text,
                                      const std::vector<AwardInfoListCell>& rows) {
        auto* d = new TopAwardInfoDialog();
        if (!d->init()) {
            delete d;
            return nullptr;
        }
        d->m_boardType = boardType;
        d->m_number = number;
        d->m_text = text;
        d->m_rows = rows;
        d->autorelease();
        return d;
    }
    int getBoardType() const { return m_boardType; }
    int getNumber() const { return m_number; }
    const std::string& getText() const { return m_text; }
    const std::vector<AwardInfoListCell>& getRows() const { return m_rows; }

private:
    int m_boardType = 0;
    int m_number = 0;
    std::string m_text;
    std::vector<AwardInfoListCell> m_rows;
};
