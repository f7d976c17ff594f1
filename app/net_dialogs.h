// The boxes of the network game: the host's choices, the joiner's
// address and code with the games found on the local network, and the box
// that tells the host what to give his friend.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;
struct TFinderSetup;

struct THostChoice {
    int Side = 1;  // the host's row: 1 the lower, 2 the upper
    quint16 Port = 0;
};

struct TJoinChoice {
    QString Host;
    quint16 Port = 0;
    QString Code;
};

// `rules` and `clock` name the game's current choices, which the game takes.
std::optional<THostChoice> AskHostChoice(QWidget* parent, const QString& rules,
                                         const QString& clock, quint16 port);
// The join box lists the games found on the local network (`finder`: how
// to look, the broadcast addresses when null); choosing one fills the address.
std::optional<TJoinChoice> AskJoinChoice(QWidget* parent, const QString& lastAddress,
                                         const TFinderSetup* finder = nullptr);

// "host:port": false for anything else. A bare IPv6 address goes in brackets.
bool ReadHostAndPort(const QString& text, QString& host, quint16& port);

// This computer's addresses that a friend on the network can reach.
QStringList ReachableAddresses();
