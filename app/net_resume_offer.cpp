#include "net_resume_offer.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString OfferTr(const char* text) {
    return QCoreApplication::translate("NetResume", text);
}

}  // namespace

QDialog* OpenResumeOffer(QWidget* parent, const QString& text,
                         std::function<void(std::optional<QString> code)> answer) {
    auto* dialog = new QDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(OfferTr(QT_TRANSLATE_NOOP("NetResume", "Игра по сети")));
    auto* layout = new QVBoxLayout(dialog);
    auto* label = new QLabel(text, dialog);
    label->setTextFormat(Qt::PlainText);  // the friend's name is the peer's words
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* code = new QLineEdit(dialog);
    code->setObjectName(QStringLiteral("code"));
    code->setMaxLength(40);
    code->setPlaceholderText(OfferTr(QT_TRANSLATE_NOOP("NetResume", "Код игры")));
    layout->addWidget(code);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, dialog);
    layout->addWidget(buttons);
    QPushButton* yes = buttons->button(QDialogButtonBox::Yes);
    yes->setEnabled(false);
    QObject::connect(code, &QLineEdit::textChanged, yes,
                     [yes](const QString& typed) { yes->setEnabled(!typed.trimmed().isEmpty()); });
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(dialog, &QDialog::finished, dialog, [code, answer](int result) {
        answer(result == QDialog::Accepted ? std::optional<QString>(code->text().trimmed())
                                           : std::nullopt);
    });
    dialog->open();
    code->setFocus();
    return dialog;
}
