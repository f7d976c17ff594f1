#include "net_dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidget>

#include "net_discovery.h"

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("NetDialogs", text);
}

// The words the host's own box says of his game, said the same of a game found.
QString PlayTr(const char* text) {
    return QCoreApplication::translate("TNetPlay", text);
}

QDialogButtonBox* AddButtons(QDialog& dialog, QFormLayout* form) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    return buttons;
}

QString AddressAndPort(const QString& address, int port) {
    const QString host =
        address.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(address) : address;
    return QStringLiteral("%1:%2").arg(host).arg(port);
}

QStringList FoundGameColumns(const TFoundGame& found) {
    const TAnnouncedGame& game = found.Game;
    const QString name = QString::fromStdString(game.Name);
    return {name.isEmpty() ? QStringLiteral("—") : name,
            game.HostSide == 1 ? Tr(QT_TRANSLATE_NOOP("NetDialogs", "верхним рядом"))
                               : Tr(QT_TRANSLATE_NOOP("NetDialogs", "нижним рядом, ходите первым")),
            game.Rules == "tournament" ? PlayTr(QT_TRANSLATE_NOOP("TNetPlay", "турнирные"))
                                       : PlayTr(QT_TRANSLATE_NOOP("TNetPlay", "правила программы")),
            game.TimeControl == "-" ? PlayTr(QT_TRANSLATE_NOOP("TNetPlay", "без часов"))
                                    : QString::fromStdString(game.TimeControl),
            AddressAndPort(QString::fromStdString(found.Address), game.Port)};
}

// The games found on the local network, kept fresh while the box is open;
// a game chosen fills the address. The names are the hosts' words: shown
// as plain text only, as a tree's items show every text.
class TFoundGamesView : public QObject {
public:
    TFoundGamesView(QDialog& dialog, QFormLayout* form, QLineEdit* address, QLineEdit* code,
                    const TFinderSetup* setup)
        : QObject(&dialog),
          address_(address),
          code_(code),
          tree_(new QTreeWidget(&dialog)),
          status_(new QLabel(&dialog)),
          finder_(new TGameFinder(this, setup != nullptr ? *setup : TFinderSetup())) {
        tree_->setObjectName(QStringLiteral("foundGames"));
        tree_->setRootIsDecorated(false);
        tree_->setHeaderLabels({Tr(QT_TRANSLATE_NOOP("NetDialogs", "Игрок")),
                                Tr(QT_TRANSLATE_NOOP("NetDialogs", "Вы играете")),
                                Tr(QT_TRANSLATE_NOOP("NetDialogs", "Правила")),
                                Tr(QT_TRANSLATE_NOOP("NetDialogs", "Часы")),
                                Tr(QT_TRANSLATE_NOOP("NetDialogs", "Адрес"))});
        tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        tree_->setMinimumWidth(640);
        form->addRow(
            new QLabel(Tr(QT_TRANSLATE_NOOP("NetDialogs", "Игры в локальной сети:")), &dialog));
        form->addRow(tree_);
        form->addRow(status_);
        connect(tree_, &QTreeWidget::itemSelectionChanged, this, &TFoundGamesView::Chosen);
        connect(finder_, &TGameFinder::Changed, this, &TFoundGamesView::Show);
        status_->setText(
            finder_->Start()
                ? Tr(QT_TRANSLATE_NOOP("NetDialogs", "Поиск игр в локальной сети…"))
                : Tr(QT_TRANSLATE_NOOP("NetDialogs", "Искать игры в сети не удалось.")));
    }

private:
    // The list anew, the game chosen still chosen while it is there.
    void Show() {
        const QSignalBlocker quiet(tree_);
        const QString chosen = tree_->currentItem() != nullptr
                                   ? tree_->currentItem()->text(kAddressColumn)
                                   : QString();
        tree_->clear();
        for (const TFoundGame& found : finder_->Games()) {
            auto* item = new QTreeWidgetItem(tree_, FoundGameColumns(found));
            if (item->text(kAddressColumn) == chosen) {
                tree_->setCurrentItem(item);
            }
        }
        status_->setVisible(finder_->Games().empty());
    }

    void Chosen() {
        if (QTreeWidgetItem* item = tree_->currentItem()) {
            address_->setText(item->text(kAddressColumn));
            code_->setFocus();
        }
    }

    static constexpr int kAddressColumn = 4;
    QLineEdit* address_;
    QLineEdit* code_;
    QTreeWidget* tree_;
    QLabel* status_;
    TGameFinder* finder_;
};

}  // namespace

std::optional<THostChoice> AskHostChoice(QWidget* parent, const QString& rules,
                                         const QString& clock, quint16 port) {
    QDialog dialog(parent);
    dialog.setWindowTitle(Tr(QT_TRANSLATE_NOOP("NetDialogs", "Создать игру по сети")));
    auto* form = new QFormLayout(&dialog);
    auto* side = new QComboBox(&dialog);
    side->addItem(Tr(QT_TRANSLATE_NOOP("NetDialogs", "Нижний ряд (первый ход)")), 1);
    side->addItem(Tr(QT_TRANSLATE_NOOP("NetDialogs", "Верхний ряд")), 2);
    form->addRow(Tr(QT_TRANSLATE_NOOP("NetDialogs", "Вы играете:")), side);
    form->addRow(Tr(QT_TRANSLATE_NOOP("NetDialogs", "Правила:")), new QLabel(rules, &dialog));
    form->addRow(Tr(QT_TRANSLATE_NOOP("NetDialogs", "Часы:")), new QLabel(clock, &dialog));
    auto* portBox = new QSpinBox(&dialog);
    portBox->setRange(1024, 65535);
    portBox->setValue(port);
    form->addRow(Tr(QT_TRANSLATE_NOOP("NetDialogs", "Порт:")), portBox);
    AddButtons(dialog, form);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return THostChoice{side->currentData().toInt(), static_cast<quint16>(portBox->value())};
}

std::optional<TJoinChoice> AskJoinChoice(QWidget* parent, const QString& lastAddress,
                                         const TFinderSetup* finder) {
    QDialog dialog(parent);
    dialog.setWindowTitle(Tr(QT_TRANSLATE_NOOP("NetDialogs", "Присоединиться к игре")));
    auto* form = new QFormLayout(&dialog);
    auto* address = new QLineEdit(lastAddress, &dialog);
    address->setPlaceholderText(QStringLiteral("192.168.1.20:53891"));
    address->setMaxLength(100);
    auto* code = new QLineEdit(&dialog);
    code->setMaxLength(40);
    new TFoundGamesView(dialog, form, address, code, finder);  // the list first, then the two
    form->addRow(Tr(QT_TRANSLATE_NOOP("NetDialogs", "Адрес и порт:")), address);
    form->addRow(Tr(QT_TRANSLATE_NOOP("NetDialogs", "Код:")), code);
    AddButtons(dialog, form);
    while (dialog.exec() == QDialog::Accepted) {
        TJoinChoice choice;
        if (ReadHostAndPort(address->text().trimmed(), choice.Host, choice.Port) &&
            !code->text().trimmed().isEmpty()) {
            choice.Code = code->text().trimmed();
            return choice;
        }
        address->setFocus();
    }
    return std::nullopt;
}

bool ReadHostAndPort(const QString& text, QString& host, quint16& port) {
    static const QRegularExpression form(
        QStringLiteral(R"(^(\[[0-9A-Fa-f:.]+\]|[A-Za-z0-9.\-]{1,253}):([0-9]{1,5})$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) {
        return false;
    }
    const int number = match.captured(2).toInt();
    if (number < 1 || number > 65535) {
        return false;
    }
    host = match.captured(1);
    if (host.startsWith(QLatin1Char('['))) {
        host = host.mid(1, host.size() - 2);
    }
    port = static_cast<quint16>(number);
    return true;
}

QStringList ReachableAddresses() {
    QStringList addresses;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol) {
            addresses << address.toString();
        }
    }
    if (addresses.isEmpty()) {
        addresses << QStringLiteral("127.0.0.1");
    }
    return addresses;
}
