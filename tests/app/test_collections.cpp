// Files of many games through the window: the game chooser (search,
// sorting, its columns) and saving one game into such a file, which keeps
// the file's other games whatever the answer.
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "app_test_support.h"
#include "game_list_dialog.h"
#include "game_record.h"
#include "private_home.h"

namespace {

TGameRecord Game(int number, const char* white, const char* black, const char* date,
                 const char* result, size_t halfMoves) {
    TGameRecord game;
    game.FileNumber = number;
    game.Tags = {{"Date", date}, {"White", white}, {"Black", black}};
    game.Result = result;
    game.Moves.assign(halfMoves, 1);
    return game;
}

const std::vector<TGameRecord> kGames = {
    Game(1, "Иванов", "Петров", "2024.12.26", "1-0", 20),
    Game(2, "Сидоров", "Иванова", "2025.01.03", "0-1", 17),
    Game(3, "abeke93", "maks95", "2024.12.30", "*", 200),
    Game(4, "Петров", "abeke93", "2025.01.03", "1/2-1/2", 1),
};

QStringList Column(const QTreeWidget& list, int column, bool shownOnly = true) {
    QStringList texts;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list.topLevelItem(row);
        if (!shownOnly || !item->isHidden()) {
            texts << item->text(column);
        }
    }
    return texts;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

void ClickButton(QWidget* box, const QString& caption) {
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        if (button->text() == caption) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    QFAIL(qPrintable("no button " + caption));
}

// The games of a file: the first and the third read, the second does not.
const QByteArray kFirst = "[White \"A\"]\n[Black \"B\"]\n\n1. 87(10) 87(10) 1-0\n\n";
const QByteArray kBroken = "[White \"C\"]\n[Black \"D\"]\n\n1. 88 0-1 {not a game}\n\n";
const QByteArray kThird = "[White \"E\"]\n[Black \"F\"]\n\n1. 87(10) *\n";

}  // namespace

class CollectionsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;

    QString Path(const QString& name) const { return home_.filePath(name); }

    // Opens the file's readable game `row` (in the chooser's order) in `form`.
    void OpenRow(TForm1& form, const QString& path, int row) {
        OnNextBox([row](QWidget* dialog) {
            auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("gameList"));
            list->setCurrentItem(list->topLevelItem(row));
            qobject_cast<QDialog*>(dialog)->accept();
        });
        QVERIFY(form.OpenGameFile(path));
    }

    // What a save into a file of no games writes for the game of `form`.
    QByteArray SavedAlone(TForm1& form) {
        const QString alone = Path(QStringLiteral("alone.pgn"));
        QFile::remove(alone);
        [&] { QVERIFY(form.SaveGameFile(alone)); }();
        return FileBytes(alone);
    }

private slots:
    void initTestCase() { QVERIFY(UsePrivateHome(home_)); }

    void theChooserShowsWholeNumbersAndFullMoves() {
        std::vector<TGameRecord> many;
        for (int number = 1; number <= 2400; ++number) {
            many.push_back(Game(number, "a", "b", "2024.12.26", "*", 5));
        }
        bool checked = false;
        OnNextBox([&checked](QWidget* dialog) {
            auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("gameList"));
            const QFontMetrics metrics = list->fontMetrics();
            const int margin =
                list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
            for (const int column : {0, 4}) {
                const int room = list->header()->sectionSize(column) - 2 * margin;
                for (const QString& text : {QStringLiteral("2400"), QStringLiteral("1888")}) {
                    QCOMPARE(metrics.elidedText(text, Qt::ElideRight, room), text);
                }
            }
            QCOMPARE(list->topLevelItem(2399)->text(0), QStringLiteral("2400"));
            QCOMPARE(list->topLevelItem(0)->text(4), QStringLiteral("3"));  // five half-moves
            checked = true;
            qobject_cast<QDialog*>(dialog)->reject();
        });
        QCOMPARE(ChooseGame(nullptr, many), -1);
        QVERIFY(checked);
    }

    void theChooserSortsByAnyColumn() {
        struct TOrder {
            int column;
            Qt::SortOrder order;
            QStringList numbers;  // the games' numbers in the order shown
        };
        const TOrder orders[] = {
            {4, Qt::AscendingOrder, {"4", "2", "1", "3"}},  // moves 1, 9, 10, 100: by value
            {0, Qt::DescendingOrder, {"4", "3", "2", "1"}},
            {2, Qt::AscendingOrder, {"1", "3", "2", "4"}},
            {1, Qt::AscendingOrder, {"3", "1", "4", "2"}},
        };
        for (const TOrder& order : orders) {
            int chosen = -2;
            QStringList shown;
            OnNextBox([&order, &shown](QWidget* dialog) {
                auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("gameList"));
                list->sortByColumn(order.column, order.order);
                shown = Column(*list, 0);
                list->setCurrentItem(list->topLevelItem(0));
                qobject_cast<QDialog*>(dialog)->accept();
            });
            chosen = ChooseGame(nullptr, kGames);
            QCOMPARE(shown, order.numbers);
            // The game chosen is the one in the first row, whatever the order.
            QCOMPARE(chosen + 1, order.numbers.front().toInt());
        }
        // A click on a header sorts by its column.
        QStringList clicked;
        OnNextBox([&clicked](QWidget* dialog) {
            auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("gameList"));
            QHeaderView* header = list->header();
            const QPoint moves(header->sectionViewportPosition(4) + 5, header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, moves);
            clicked = Column(*list, 4);
            qobject_cast<QDialog*>(dialog)->reject();
        });
        ChooseGame(nullptr, kGames);
        QCOMPARE(clicked, (QStringList{"1", "9", "10", "100"}));
    }

    void theChooserSearchesPlayersDatesAndResults_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("numbers");  // of the games still shown
        QTest::addColumn<int>("chosen");           // what Open returns
        QTest::newRow("nothing") << "" << QStringList{"1", "2", "3", "4"} << 0;
        QTest::newRow("a player, any case") << "иванов" << QStringList{"1", "2"} << 0;
        QTest::newRow("a player, either colour") << "abeke" << QStringList{"3", "4"} << 2;
        QTest::newRow("a date") << "2025.01" << QStringList{"2", "4"} << 1;
        QTest::newRow("a result") << "1/2" << QStringList{"4"} << 3;
        QTest::newRow("every word") << "петров 2025" << QStringList{"4"} << 3;
        QTest::newRow("no game") << "Жанна" << QStringList{} << -1;
    }

    void theChooserSearchesPlayersDatesAndResults() {
        QFETCH(QString, search);
        QFETCH(QStringList, numbers);
        QFETCH(int, chosen);
        QStringList shown;
        OnNextBox([&search, &shown](QWidget* dialog) {
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("gameSearch"));
            auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("gameList"));
            field->insert(search);
            shown = Column(*list, 0);
            ClickButton(dialog, QStringLiteral("Открыть"));
        });
        QCOMPARE(ChooseGame(nullptr, kGames), chosen);
        QCOMPARE(shown, numbers);
    }

    // Typing in the list goes to the search field, the arrows typed there
    // move in the list, and Return opens the game chosen.
    void theChooserIsUsedFromTheKeyboard() {
        QString searched;
        bool listHadFocus = false;
        OnNextBox([&searched, &listHadFocus](QWidget* dialog) {
            auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("gameList"));
            // A busy machine may activate the dialog a moment late; whatever
            // this finds, the dialog is answered, so no failure leaves it open.
            (void)QTest::qWaitForWindowActive(dialog);
            listHadFocus = list->hasFocus();
            list->setFocus();
            QTest::keyClicks(list, QStringLiteral("abeke"));
            searched = dialog->findChild<QLineEdit*>(QStringLiteral("gameSearch"))->text();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(ChooseGame(nullptr, kGames), 3);
        QVERIFY(listHadFocus);
        QCOMPARE(searched, QStringLiteral("abeke"));
    }

    void savingIntoAFileOfSeveralGamesKeepsTheOthers_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("kept");  // which text the file holds after it
        QTest::newRow("replace the opened game") << "Заменить открытую"
                                                 << "replaced";
        QTest::newRow("add the game") << "Добавить в файл"
                                      << "added";
        QTest::newRow("cancel") << "Отмена"
                                << "as it was";
    }

    void savingIntoAFileOfSeveralGamesKeepsTheOthers() {
        QFETCH(QString, answer);
        QFETCH(QString, kept);
        const QString path = Path(QStringLiteral("several.pgn"));
        const QByteArray before = kFirst + kBroken + kThird;
        QVERIFY(WriteBytes(path, before));
        TForm1 form;
        OpenRow(form, path, 1);  // the third game of the file
        const QByteArray alone = SavedAlone(form);
        QVERIFY(alone.contains("[White \"E\"]"));

        BoxAnswerer answerer(answer);
        QCOMPARE(form.SaveGameFile(path), kept != QStringLiteral("as it was"));
        QCOMPARE(answerer.texts.size(), 1);
        QCOMPARE(answerer.texts[0], QStringLiteral("В файле «several.pgn» партий: 3, и среди них "
                                                   "та, что была открыта. Что сделать с этой "
                                                   "партией?"));
        const QByteArray expected = kept == QStringLiteral("replaced") ? kFirst + kBroken + alone
                                    : kept == QStringLiteral("added")
                                        ? kFirst + kBroken + kThird + "\n" + alone
                                        : before;
        QCOMPARE(FileBytes(path), expected);
    }

    void aGameNotFromTheFileIsAddedOrWrittenAnew() {
        const QString path = Path(QStringLiteral("others.pgn"));
        const QByteArray before = kFirst + kThird;
        QVERIFY(WriteBytes(path, before));
        TForm1 form;
        const QByteArray alone = SavedAlone(form);

        // Nothing to replace: the game was not opened from that file.
        BoxAnswerer answerer(QStringLiteral("В новый файл…"));
        const QString fresh = Path(QStringLiteral("fresh.pgn"));
        // The question first, answered by `answerer`; then the file dialog.
        QTimer fileDialog;
        fileDialog.setInterval(2);
        QObject::connect(&fileDialog, &QTimer::timeout, &fileDialog, [&fileDialog, &fresh] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog != nullptr && dialog->isVisible()) {
                fileDialog.stop();
                dialog->selectFile(fresh);
                QMetaObject::invokeMethod(dialog, "accept");
            }
        });
        fileDialog.start();
        QVERIFY(form.SaveGameFile(path));
        QStringList buttons = answerer.buttons.value(0);
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"В новый файл…", "Добавить в файл", "Отмена"}));
        QCOMPARE(FileBytes(path), before);
        QCOMPARE(FileBytes(fresh), alone);

        answerer.SetAnswer(QStringLiteral("Добавить в файл"));
        QVERIFY(form.SaveGameFile(path));
        QCOMPARE(FileBytes(path), before + "\n" + alone);
    }
};

QTEST_MAIN(CollectionsTest)
#include "test_collections.moc"
