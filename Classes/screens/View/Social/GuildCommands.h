#pragma once
#include <string>

// The guild commands as the screens send them. A player's command goes out through `send`; the
// refreshes the guild replies send by themselves (the member page after a guild information, the
// guild information after a first member page) each go out at most once per player command, so
// that an empty first page or an unexpected information kind cannot keep the two asking each other.
// The member page that brings back a guild window the information closed is the one exception: the
// information it asks for keeps the bound.
namespace GuildCommands {

// A command the player started (a button, an entrance, a dialog).
void send(int op, int a, int b, int c, std::string text = std::string());
// The lobby's guild entrance: the guild information while none came yet (-2), the guild list for
// a player in no guild (-1), else the first member page.
void entrance();
// The first member page in default order with its stored stamp, once per player command; always
// when the guild window was open (the player opened it), since the page that answers reopens it.
void memberRefresh(bool windowWasOpen = false);
// The guild information after a first member page, once per player command.
void infoAfterFirstPage();
// The guild information after a management result (always sent: the result answers a command).
void infoRequest();
// The first member page in default order with its stored stamp, whatever the marks: a member list
// shown open goes stale when a member's name changes.
void firstMemberPage();

}  // namespace GuildCommands
