#include "net_dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSpinBox>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("NetDialogs", text);
}

QDialogButtonBox* AddButtons(QDialog& dialog, QFormLayout* form) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    return buttons;
}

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

std::optional<TJoinChoice> AskJoinChoice(QWidget* parent, const QString& lastAddress) {
    QDialog dialog(parent);
    dialog.setWindowTitle(Tr(QT_TRANSLATE_NOOP("NetDialogs", "Присоединиться к игре")));
    auto* form = new QFormLayout(&dialog);
    auto* address = new QLineEdit(lastAddress, &dialog);
    address->setPlaceholderText(QStringLiteral("192.168.1.20:53891"));
    address->setMaxLength(100);
    form->addRow(Tr(QT_TRANSLATE_NOOP("NetDialogs", "Адрес и порт:")), address);
    auto* code = new QLineEdit(&dialog);
    code->setMaxLength(40);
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
