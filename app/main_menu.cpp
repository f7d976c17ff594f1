// The window's menu and its keys: the items, the way of play, the
// computer's level, the master's thinking time, its thinking on the
// person's time and its threads, the language ("Язык", each language
// named in itself), the view ("Вид": full screen, the board turned round),
// and remembering the choices between runs.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <array>
#include <optional>

#include "game_board.h"
#include "language.h"
#include "main_window.h"
#include "net_play.h"
#include "settings_store.h"
#include "time_control_dialog.h"
#include "time_control_tag.h"
#include "window_keys.h"
#include "window_place.h"

namespace {

struct TMoveTime {
    const char* Caption;
    int64_t Ms;
};

constexpr std::array<TMoveTime, 4> kMoveTimes{{
    {QT_TRANSLATE_NOOP("TForm1", "0,2 с"), 200},
    {QT_TRANSLATE_NOOP("TForm1", "1 с"), 1000},
    {QT_TRANSLATE_NOOP("TForm1", "3 с"), 3000},
    {QT_TRANSLATE_NOOP("TForm1", "10 с"), 10000},
}};
constexpr int64_t kDefaultMoveTimeMs = 1000;

const QString kLevelKey = QStringLiteral("level");
const QString kMoveTimeKey = QStringLiteral("moveTimeMs");
const QString kPonderKey = QStringLiteral("ponder");
const QString kThreadsKey = QStringLiteral("threads");
const QString kLanguageKey = QStringLiteral("language");
const QString kComputerKey = QStringLiteral("playComputer");
const QString kRulesKey = QStringLiteral("rules");
const QString kTimeControlKey = QStringLiteral("timeControl");
const QString kTurnedKey = QStringLiteral("boardTurned");
const QString kBookKey = QStringLiteral("openingBook");

// "Часы": no clock, the presets, one's own (its control is asked for).
struct TClockChoice {
    const char* Caption;
    std::optional<ETimePreset> Preset;
};
const TClockChoice kClockChoices[] = {
    {QT_TRANSLATE_NOOP("TForm1", "Без часов"), std::nullopt},
    {QT_TRANSLATE_NOOP("TForm1", "60 минут"), ETimePreset::Hour},
    {QT_TRANSLATE_NOOP("TForm1", "20 минут"), ETimePreset::TwentyMinutes},
    {QT_TRANSLATE_NOOP("TForm1", "5 минут + 3 секунды"), ETimePreset::FiveAndThree},
    {QT_TRANSLATE_NOOP("TForm1", "Свои…"), std::nullopt},
};
constexpr std::size_t kOwnClock = 4;

}  // namespace

// The items get their texts from RetranslateMenu, in the language spoken.
void TForm1::BuildMenu() {
    N1 = menuBar()->addMenu(QString());
    N8 = N1->addAction(QString(), this, &TForm1::N8Click);
    mnBack = N1->addAction(QString(), this, &TForm1::mnBackClick);
    // The shortcuts of these come from the key handler; the menu only names them.
    mnRedo = N1->addAction(QString(), this, &TForm1::mnRedoClick);
    mnHint = N1->addAction(QString(), this, &TForm1::HintClick);
    mnAnalyse = N1->addAction(QString(), this, &TForm1::AnalyseClick);
    N1->addSeparator();
    mnOpen = N1->addAction(QString(), this, &TForm1::OpenClick);
    mnSave = N1->addAction(QString(), this, &TForm1::SaveClick);
    N1->addSeparator();
    N9 = N1->addAction(QString(), this, &TForm1::N9Click);
    N9->setCheckable(true);
    N9->setChecked(true);
    N4 = N1->addMenu(QString());
    auto* levels = new QActionGroup(this);
    levels->setExclusive(true);
    BeginnerLevel = N4->addAction(QString(), this, &TForm1::BeginnerLevelClick);
    MiddleLevel = N4->addAction(QString(), this, &TForm1::MiddleLevelClick);
    HighLevel = N4->addAction(QString(), this, &TForm1::HighLevelClick);
    MasterLevel = N4->addAction(QString(), this, &TForm1::MasterLevelClick);
    for (QAction* level : {BeginnerLevel, MiddleLevel, HighLevel, MasterLevel}) {
        level->setCheckable(true);
        levels->addAction(level);
    }
    AddMoveTimeMenu(N1);
    mnPonder = N1->addAction(QString(), this, [this](bool on) { PonderClick(on); });
    mnPonder->setCheckable(true);
    mnPonder->setChecked(ponderOn_);
    AddThreadsMenu(N1);
    N1->addSeparator();
    AddRulesAndClockMenus(N1);
    AddComputersMenu(N1);
    netPlay_ = new TNetPlay(this, driver_, game_);
    netPlay_->AddMenu(N1);
    // A network game ended by a word or the host's flag shows the same
    // boxes, from the event loop rather than inside the socket's reading.
    connect(
        netPlay_, &TNetPlay::Ended, this,
        [this](int result) { GameEnd(static_cast<uint8_t>(result)); }, Qt::QueuedConnection);
    connect(
        netPlay_, &TNetPlay::FlagEnded, this,
        [this](int flagged, int result) { FlagFell(flagged, result); }, Qt::QueuedConnection);
    mnTables = N1->addAction(QString(), tables_, &TWindowTables::Offer);
    mnBook = N1->addAction(QString(), this, [this](bool on) { BookClick(on); });
    mnBook->setCheckable(true);
    mnBook->setChecked(seats_.BookOn());
    N1->addSeparator();
    N7 = N1->addAction(QString(), this, &TForm1::N7Click);

    N2 = menuBar()->addMenu(QString());
    mnRules = N2->addAction(QString(), this, &TForm1::mnRulesClick);
    N3 = N2->addAction(QString(), this, &TForm1::N3Click);
    AddLanguageMenu();
    AddViewMenu();
    RetranslateMenu();
}

// Last on the menu bar, so that no menu before it moves.
void TForm1::AddViewMenu() {
    mnView = menuBar()->addMenu(QString());
    mnFullScreen = mnView->addAction(QString(), this, [this](bool on) { FullScreenClick(on); });
    mnFullScreen->setCheckable(true);
    mnTurnBoard = mnView->addAction(QString(), this, [this](bool on) { TurnBoardClick(on); });
    mnTurnBoard->setCheckable(true);
    mnView->addSeparator();
    mnCopy = mnView->addAction(QString(), this, &TForm1::CopyClick);
    mnPaste = mnView->addAction(QString(), this, &TForm1::PasteClick);
    mnPicture = mnView->addAction(QString(), this, &TForm1::SavePictureClick);
}

void TForm1::FullScreenClick(bool on) {
    setWindowState(on ? windowState() | Qt::WindowFullScreen
                      : windowState() & ~Qt::WindowFullScreen);
    ShowViewChoices();
}

void TForm1::TurnBoardClick(bool turned) {
    Board->SetTurned(turned);
    PlaceSidePanel();  // the frame of a best move follows its cell
    if (rememberChoices_) {
        StoreSetting(kTurnedKey, turned);
    }
    ShowViewChoices();
}

void TForm1::ShowViewChoices() {
    if (mnFullScreen != nullptr) {
        mnFullScreen->setChecked(windowState().testFlag(Qt::WindowFullScreen));
        mnTurnBoard->setChecked(Board != nullptr && Board->Turned());
    }
}

void TForm1::RetranslateMenu() {
    N1->setTitle(tr("Игра"));
    // These two captions are the program's own words from its first
    // version; their keys stand beside them, outside the translated text.
    N8->setText(tr("Начать новую игру") + QStringLiteral("\tCtrl+R"));
    mnBack->setText(tr("Вернуть ход") + QStringLiteral("\tCtrl+Z"));
    mnRedo->setText(tr("Повторить ход\tCtrl+Y"));
    mnHint->setText(tr("Подсказка\tCtrl+H"));
    mnAnalyse->setText(tr("Анализ партии\tCtrl+A"));
    mnOpen->setText(tr("Открыть партию…\tCtrl+O"));
    mnSave->setText(tr("Сохранить партию…\tCtrl+S"));
    N9->setText(tr("Играть с компьютером"));
    mnRulesMenu->setTitle(tr("Правила"));
    mnProgramRules->setText(tr("Правила программы"));
    mnTournamentRules->setText(tr("Турнирные правила"));
    mnClock->setTitle(tr("Часы"));
    for (std::size_t i = 0; i < ClockItems.size(); ++i) {
        ClockItems[i]->setText(tr(kClockChoices[i].Caption));
    }
    mnPause->setText(tr("Пауза"));
    mnComputers->setTitle(tr("Компьютер против компьютера"));
    const QString levelNames[] = {tr("Начальный"), tr("Средний"), tr("Высокий")};
    for (size_t i = 0; i < ComputersItems.size(); ++i) {
        ComputersItems[i]->setText(tr("Мастер против уровня «%1»").arg(levelNames[i]));
    }
    mnComputersEngine->setText(tr("Мастер против программы…"));
    mnComputersStop->setText(tr("Остановить партию компьютеров"));
    mnTables->setText(tr("Эндшпильные таблицы…"));
    mnBook->setText(tr("Дебютная книга"));
    netPlay_->Retranslate();
    N4->setTitle(tr("Уровень компьютера"));
    BeginnerLevel->setText(tr("Начальный"));
    MiddleLevel->setText(tr("Средний"));
    HighLevel->setText(tr("Высокий"));
    MasterLevel->setText(tr("Мастер"));
    N5->setTitle(tr("Время на ход"));
    for (size_t i = 0; i < kMoveTimes.size(); ++i) {
        MoveTimes[i]->setText(tr(kMoveTimes[i].Caption));
    }
    mnPonder->setText(tr("Думать в ваше время"));
    mnThreads->setTitle(tr("Ядра процессора"));
    N7->setText(tr("Выход"));
    N2->setTitle(tr("Справка"));
    mnRules->setText(tr("Справка"));
    N3->setText(tr("О программе"));
    N6->setTitle(tr("Язык"));
    mnView->setTitle(tr("Вид"));
    mnFullScreen->setText(tr("Во весь экран\tF11"));
    mnTurnBoard->setText(tr("Перевернуть доску\tCtrl+T"));
    mnCopy->setText(tr("Копировать партию\tCtrl+C"));
    mnPaste->setText(tr("Вставить партию\tCtrl+V"));
    mnPicture->setText(tr("Сохранить позицию как рисунок…"));
}

void TForm1::AddMoveTimeMenu(QMenu* game) {
    N5 = game->addMenu(QString());
    QMenu* menu = N5;
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (const TMoveTime& time : kMoveTimes) {
        const int64_t ms = time.Ms;
        QAction* item = menu->addAction(QString(), this, [this, ms] { MoveTimeClick(ms); });
        item->setCheckable(true);
        item->setChecked(ms == kDefaultMoveTimeMs);
        group->addAction(item);
        MoveTimes.push_back(item);
    }
}

void TForm1::AddRulesAndClockMenus(QMenu* game) {
    mnRulesMenu = game->addMenu(QString());
    auto* rules = new QActionGroup(this);
    rules->setExclusive(true);
    mnProgramRules =
        mnRulesMenu->addAction(QString(), this, [this] { ChooseRules(ERules::Program); });
    mnTournamentRules =
        mnRulesMenu->addAction(QString(), this, [this] { ChooseRules(ERules::Tournament); });
    for (QAction* item : {mnProgramRules, mnTournamentRules}) {
        item->setCheckable(true);
        rules->addAction(item);
    }
    mnProgramRules->setChecked(true);

    mnClock = game->addMenu(QString());
    auto* clocks = new QActionGroup(this);
    clocks->setExclusive(true);
    for (std::size_t i = 0; i < std::size(kClockChoices); ++i) {
        const TClockChoice choice = kClockChoices[i];
        QAction* item = mnClock->addAction(QString(), this, [this, i, choice] {
            if (i == kOwnClock) {
                ChooseOwnTimeControl();
            } else {
                ChooseTimeControl(choice.Preset ? PresetControl(*choice.Preset) : TTimeControl{});
            }
        });
        item->setCheckable(true);
        clocks->addAction(item);
        ClockItems.push_back(item);
    }
    ClockItems.front()->setChecked(true);
    mnClock->addSeparator();
    mnPause = mnClock->addAction(QString(), this, [this](bool paused) { PauseClick(paused); });
    mnPause->setCheckable(true);
}

// A choice for the game not yet begun takes effect at once; for a game
// under way it starts a new one, after asking as the new game does.
void TForm1::ChooseRules(ERules rules) {
    if (rules != game_.Rules() && !driver_.Busy() && ConfirmAnotherGame()) {
        game_.SetRules(rules);
        RememberChoice(kRulesKey, QString::fromUtf8(RulesName(rules).data(),
                                                    static_cast<int>(RulesName(rules).size())));
        if (game_.Moves() > 0) {
            StartNewGame();
        }
    }
    ShowChoices();
}

void TForm1::ChooseTimeControl(const TTimeControl& control) {
    if (control != game_.TimeControl() && !driver_.Busy() && ConfirmAnotherGame()) {
        driver_.SetTimeControl(control);
        RememberChoice(kTimeControlKey, QString::fromStdString(TimeControlTag(control)));
        if (game_.Moves() > 0) {
            StartNewGame();
        }
    }
    ShowChoices();
}

void TForm1::ChooseOwnTimeControl() {
    TTimeControl control = game_.TimeControl();
    bool chosen = false;
    if (!driver_.Busy()) {
        const TWork asking(*this);
        chosen = AskTimeControl(this, control);
    }
    if (chosen) {
        ChooseTimeControl(control);
    }
    ShowChoices();
}

// The question of a new game, with the game held while it is up.
bool TForm1::ConfirmAnotherGame() {
    const TWork asking(*this);
    return ConfirmEndOfGame() && !closeConfirmed_;
}

void TForm1::PauseClick(bool paused) {
    if (paused) {
        driver_.PauseClock();
    } else {
        driver_.ResumeClock();
    }
    ShowChoices();
}

void TForm1::AddComputersMenu(QMenu* game) {
    mnComputers = game->addMenu(QString());
    for (const ELevel level : {ELevel::Beginner, ELevel::Middle, ELevel::High}) {
        ComputersItems.push_back(mnComputers->addAction(
            QString(), this, [this, level] { ComputersAgainstLevel(level); }));
    }
    mnComputersEngine = mnComputers->addAction(QString(), this, &TForm1::ComputersAgainstEngine);
    mnComputers->addSeparator();
    mnComputersStop = mnComputers->addAction(QString(), this, &TForm1::StopComputersGame);
    mnComputersStop->setEnabled(false);
}

// 1 to the number of cores; the items' texts are their numbers alone.
void TForm1::AddThreadsMenu(QMenu* game) {
    mnThreads = game->addMenu(QString());
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (int32_t threads = 1; threads <= MaxMasterThreads(); ++threads) {
        QAction* item = mnThreads->addAction(QString::number(threads), this,
                                             [this, threads] { ThreadsClick(threads); });
        item->setCheckable(true);
        item->setChecked(threads == MasterThreads);
        group->addAction(item);
        ThreadItems.push_back(item);
    }
}

void TForm1::N9Click() {
    game_.SetPlayComputer(!game_.PlayComputer());
}

void TForm1::BeginnerLevelClick() {
    ChooseLevel(ELevel::Beginner);
}

void TForm1::MiddleLevelClick() {
    ChooseLevel(ELevel::Middle);
}

void TForm1::HighLevelClick() {
    ChooseLevel(ELevel::High);
}

void TForm1::MasterLevelClick() {
    ChooseLevel(ELevel::Master);
}

// A change takes effect at the computer's next reply.
void TForm1::ChooseLevel(ELevel level) {
    game_.SetLevel(level);
    RememberChoice(kLevelKey, QString::fromStdString(LevelTag(level)));
}

// The check marks follow the game: its way of play and its level.
void TForm1::ShowChoices() {
    N9->setChecked(game_.PlayComputer());
    const std::pair<ELevel, QAction*> levels[] = {{ELevel::Beginner, BeginnerLevel},
                                                  {ELevel::Middle, MiddleLevel},
                                                  {ELevel::High, HighLevel},
                                                  {ELevel::Master, MasterLevel}};
    for (const auto& [level, action] : levels) {
        if (level == game_.Level()) {
            action->setChecked(true);
        }
    }
    (game_.Rules() == ERules::Tournament ? mnTournamentRules : mnProgramRules)->setChecked(true);
    std::size_t clock = kOwnClock;
    for (std::size_t i = 0; i < kOwnClock; ++i) {
        const TTimeControl preset =
            kClockChoices[i].Preset ? PresetControl(*kClockChoices[i].Preset) : TTimeControl{};
        if (preset == game_.TimeControl()) {
            clock = i;
        }
    }
    ClockItems[clock]->setChecked(true);
    mnPause->setEnabled(game_.TimeControl().HasClock());
    mnPause->setChecked(driver_.ClockPaused());
}

// Only the times of the menu are taken; anything else leaves the time as it is.
void TForm1::MoveTimeClick(int64_t ms) {
    for (size_t i = 0; i < kMoveTimes.size(); ++i) {
        if (kMoveTimes[i].Ms == ms) {
            MoveTimeMs = ms;
            MoveTimes[i]->setChecked(true);
            RememberChoice(kMoveTimeKey, QString::number(ms));
            MasterChoicesChanged();
        }
    }
}

void TForm1::PonderClick(bool on) {
    ponderOn_ = on;
    mnPonder->setChecked(on);
    RememberChoice(kPonderKey, on ? QStringLiteral("true") : QStringLiteral("false"));
    MasterChoicesChanged();
}

void TForm1::BookClick(bool on) {
    seats_.SetBookOn(on);
    mnBook->setChecked(on);
    RememberChoice(kBookKey, on ? QStringLiteral("true") : QStringLiteral("false"));
    MasterChoicesChanged();
}

// Only the counts of the menu are taken. The pondering goes on with the new
// count from what it stored.
void TForm1::ThreadsClick(int32_t threads) {
    if (threads < 1 || threads > static_cast<int32_t>(ThreadItems.size())) {
        return;
    }
    MasterThreads = threads;
    ThreadItems[static_cast<size_t>(threads - 1)]->setChecked(true);
    RememberChoice(kThreadsKey, QString::number(threads));
    MasterChoicesChanged();
}

void TForm1::RestoreChoices() {
    const QSettings settings;
    ELevel level = game_.Level();
    if (LevelFromTag(settings.value(kLevelKey).toString().toStdString(), level)) {
        ChooseLevel(level);
    }
    bool valid = false;
    const qlonglong ms = settings.value(kMoveTimeKey).toLongLong(&valid);
    if (valid) {
        MoveTimeClick(ms);
    }
    if (settings.contains(kPonderKey)) {
        PonderClick(settings.value(kPonderKey).toBool());
    }
    const int threads = settings.value(kThreadsKey).toInt(&valid);
    if (valid) {
        ThreadsClick(threads);
    }
    if (const std::optional<ERules> rules =
            RulesNamed(settings.value(kRulesKey).toString().toStdString())) {
        game_.SetRules(*rules);
    }
    TTimeControl control;
    if (settings.contains(kTimeControlKey) &&
        ReadTimeControlTag(settings.value(kTimeControlKey).toString().toStdString(), control)) {
        driver_.SetTimeControl(control);
    }
    if (settings.contains(kTurnedKey)) {
        TurnBoardClick(settings.value(kTurnedKey).toBool());
    }
    if (settings.contains(kBookKey)) {
        BookClick(settings.value(kBookKey).toBool());
    }
    rememberChoices_ = true;
}

void TForm1::RememberChoice(const QString& key, const QString& value) const {
    if (rememberChoices_) {
        StoreSetting(key, value);
    }
}

void TForm1::AddLanguageMenu() {
    N6 = menuBar()->addMenu(QString());
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (const QString& code : LanguageCodes()) {
        // A language's name is the same in every language: it is not translated.
        QAction* item =
            N6->addAction(LanguageName(code), this, [this, code] { LanguageClick(code); });
        item->setCheckable(true);
        group->addAction(item);
        LanguageItems.push_back(item);
    }
    ShowLanguage();
}

void TForm1::ShowLanguage() {
    const QStringList codes = LanguageCodes();
    for (int i = 0; i < codes.size(); ++i) {
        LanguageItems[static_cast<size_t>(i)]->setChecked(codes[i] == CurrentLanguage());
    }
}

void TForm1::LanguageClick(const QString& code) {
    if (SetLanguage(code)) {
        RememberChoice(kLanguageKey, code);
    }
    ShowLanguage();
}

void TForm1::RestoreSettings() {
    // The level and the thinking time first; from then on every choice of
    // a level is remembered as it is made.
    RestoreChoices();
    const QSettings settings;
    if (settings.contains(kComputerKey)) {
        game_.SetPlayComputer(settings.value(kComputerKey).toBool());
    }
    RestoreWindowPlace(this);
}

void TForm1::StoreSettings() const {
    if (!keeping_) {
        return;
    }
    StoreSetting(kComputerKey, game_.PlayComputer());
}

void TForm1::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const TWindowKey* entry = FindWindowKey(key, modifiers);
    if (entry == nullptr) {
        return;
    }
    switch (entry->command) {
        case TKeyCommand::NewGame:
            N8Click();
            break;
        case TKeyCommand::TakeBack:
            mnBackClick();
            break;
        case TKeyCommand::PlayCell:
            PlayCellByKey(key - entry->firstKey + 1);
            break;
        case TKeyCommand::Redo:
            mnRedoClick();
            break;
        case TKeyCommand::Hint:
            HintClick();
            break;
        case TKeyCommand::Analyse:
            AnalyseClick();
            break;
        case TKeyCommand::Open:
            OpenClick();
            break;
        case TKeyCommand::Save:
            SaveClick();
            break;
        case TKeyCommand::ReviewStart:
            ReviewStart();
            break;
        case TKeyCommand::FullScreen:
            FullScreenClick(!windowState().testFlag(Qt::WindowFullScreen));
            break;
        case TKeyCommand::TurnBoard:
            TurnBoardClick(!Board->Turned());
            break;
        case TKeyCommand::Copy:
            CopyClick();
            break;
        case TKeyCommand::Paste:
            PasteClick();
            break;
        case TKeyCommand::Help:
            mnRulesClick();
            break;
        case TKeyCommand::Quit:
            N7Click();
            break;
    }
}
