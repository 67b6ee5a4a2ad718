#pragma once
#include <utility>

// Property declarations: a virtual getter/setter pair over a protected member, so a record reads
// as the list of its fields. Each macro leaves the class in the public section.
//   ZQ_PROPERTY(int, UserID)          -> getUserID() / setUserID(int),          member m_UserID
//   ZQ_PROPERTY_P(Sprite*, Bg)        -> getpBg() / setpBg(Sprite*),            member m_pBg
//   ZQ_PROPERTY_IS(GameStart)         -> getIsGameStart() / setIsGameStart(bool), member m_IsGameStart
// A name that already carries its p or Is (pIsMyGameRetina) uses ZQ_PROPERTY as it stands.
// Values are taken and returned by value: a text getter hands out a copy.
#define ZQ_PROPERTY(Type, Name)                         \
protected:                                              \
    Type m_##Name{};                                    \
                                                        \
public:                                                 \
    virtual Type get##Name() const { return m_##Name; } \
    virtual void set##Name(Type value) { m_##Name = std::move(value); }

#define ZQ_PROPERTY_P(Type, Name) ZQ_PROPERTY(Type, p##Name)
#define ZQ_PROPERTY_IS(Name) ZQ_PROPERTY(bool, Is##Name)

// A list the record owns and hands out for reading and filling in place: a getter only,
// returning the record's own member (not a copy).
//   ZQ_PROPERTY_LIST(std::vector<int>, UserIDs) -> std::vector<int>& getUserIDs(), member m_UserIDs
#define ZQ_PROPERTY_LIST(Type, Name) \
protected:                           \
    Type m_##Name{};                 \
                                     \
public:                              \
    virtual Type& get##Name() { return m_##Name; }
