#include "time_control_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

namespace {

struct TimeControlTexts {
    Q_DECLARE_TR_FUNCTIONS(TimeControlTexts)
};

constexpr int kMostMinutes = 600;
constexpr int kMostBonusSeconds = 600;
constexpr int kMostMoves = 200;

QSpinBox* NumberField(QWidget* parent, int least, int most, int value) {
    auto* field = new QSpinBox(parent);
    field->setRange(least, most);
    field->setValue(value);
    return field;
}

}  // namespace

bool AskTimeControl(QWidget* parent, TTimeControl& control) {
    const TTimePeriod first = control.HasClock() ? control.Periods.front() : TTimePeriod{};
    QDialog dialog(parent);
    dialog.setWindowTitle(TimeControlTexts::tr("Свои часы"));
    auto* form = new QFormLayout(&dialog);
    QSpinBox* minutes = NumberField(
        &dialog, 1, kMostMinutes,
        control.HasClock() ? static_cast<int>(std::max<int64_t>(1, first.TimeMs / 60'000)) : 10);
    QSpinBox* moves = NumberField(&dialog, 0, kMostMoves, first.Moves);
    moves->setSpecialValueText(TimeControlTexts::tr("на всю партию"));
    QSpinBox* seconds =
        NumberField(&dialog, 0, kMostBonusSeconds, static_cast<int>(first.BonusMs / 1000));
    auto* bonus = new QComboBox(&dialog);
    bonus->addItem(TimeControlTexts::tr("прибавляются после хода"),
                   static_cast<int>(EMoveBonus::Increment));
    bonus->addItem(TimeControlTexts::tr("возвращается потраченное, не больше их"),
                   static_cast<int>(EMoveBonus::Bronstein));
    bonus->addItem(TimeControlTexts::tr("часы ждут их в начале хода"),
                   static_cast<int>(EMoveBonus::SimpleDelay));
    bonus->setCurrentIndex(std::max(0, bonus->findData(static_cast<int>(first.Bonus))));
    form->addRow(TimeControlTexts::tr("Минут у каждого игрока:"), minutes);
    form->addRow(TimeControlTexts::tr("На сколько ходов:"), moves);
    form->addRow(TimeControlTexts::tr("Секунд за ход:"), seconds);
    form->addRow(TimeControlTexts::tr("Эти секунды:"), bonus);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    TTimePeriod period;
    period.TimeMs = int64_t{minutes->value()} * 60'000;
    period.Moves = moves->value();
    period.BonusMs = int64_t{seconds->value()} * 1000;
    period.Bonus = period.BonusMs == 0 ? EMoveBonus::Nothing
                                       : static_cast<EMoveBonus>(bonus->currentData().toInt());
    control.Periods = {period};
    return true;
}
