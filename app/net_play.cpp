#include "net_play.h"

#include <QAction>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QWidget>

#include "language.h"
#include "net_dialogs.h"
#include "net_host.h"
#include "net_joiner.h"
#include "net_keyed_hash.h"
#include "net_resume_file.h"
#include "net_resume_offer.h"
#include "peer_text.h"
#include "rules_kind.h"
#include "time_control_tag.h"

namespace {

std::vector<int32_t> CellsOf(const TGame& game) {
    std::vector<int32_t> cells;
    for (const TMoveRecord& move : game.FiledMoves()) {
        cells.push_back(move.StartNumber);
    }
    return cells;
}

// The name this side's player goes by for the friend: the account's.
std::string LocalPlayerName() {
    return qEnvironmentVariable("USER").left(static_cast<int>(kMaxNameChars)).toStdString();
}

}  // namespace

TNetPlay::TNetPlay(QWidget* window, TTurnDriver& driver, TGame& game)
    : QObject(window), window_(window), driver_(driver), game_(game) {}

TNetPlay::~TNetPlay() {
    // The links go before the driver's seats reach them.
    delete host_;
    delete joiner_;
}

void TNetPlay::AddMenu(QMenu* game) {
    menu_ = game->addMenu(QString());
    create_ = menu_->addAction(QString(), this, &TNetPlay::CreateClick);
    join_ = menu_->addAction(QString(), this, &TNetPlay::JoinClick);
    menu_->addSeparator();
    draw_ = menu_->addAction(QString(), this, &TNetPlay::OfferDraw);
    resign_ = menu_->addAction(QString(), this, &TNetPlay::Resign);
    chat_ = menu_->addAction(QString(), this, &TNetPlay::ChatClick);
    menu_->addSeparator();
    reconnect_ = menu_->addAction(QString(), this, &TNetPlay::Reconnect);
    disconnect_ = menu_->addAction(QString(), this, &TNetPlay::Disconnect);
    // The code stays in sight while this side hosts: the friend may need it again.
    codeShown_ = menu_->addAction(QString());
    codeShown_->setEnabled(false);
    connect(menu_, &QMenu::aboutToShow, this, &TNetPlay::ShowMenuState);
    Retranslate();
}

void TNetPlay::Retranslate() {
    if (menu_ == nullptr) {
        return;
    }
    menu_->setTitle(tr("Игра по сети"));
    create_->setText(tr("Создать игру…"));
    join_->setText(tr("Присоединиться…"));
    draw_->setText(tr("Предложить ничью"));
    resign_->setText(tr("Сдаться"));
    chat_->setText(tr("Сообщение…"));
    reconnect_->setText(tr("Подключиться снова"));
    disconnect_->setText(tr("Отключиться"));
    ShowMenuState();
}

void TNetPlay::ShowMenuState() {
    const bool playing = Playing();
    create_->setEnabled(!Active());
    join_->setEnabled(!Active());
    draw_->setEnabled(playing && !ownAsk_);
    resign_->setEnabled(playing);
    chat_->setEnabled(playing);
    reconnect_->setEnabled(joiner_ != nullptr && !playing && !joiner_->Retrying());
    disconnect_->setEnabled(Active());
    codeShown_->setVisible(host_ != nullptr);
    codeShown_->setText(tr("Код игры: %1, порт %2").arg(code_).arg(Port()));
}

TNetLink* TNetPlay::Link() const {
    if (host_ != nullptr) {
        return host_->Link();
    }
    return joiner_ != nullptr ? joiner_->Link() : nullptr;
}

const TRemoteGame* TNetPlay::Remote() const {
    TNetLink* link = Link();
    return link != nullptr ? &link->Game() : nullptr;
}

quint16 TNetPlay::Port() const {
    return host_ != nullptr ? host_->Port() : 0;
}

bool TNetPlay::Playing() const {
    const TNetLink* link = Link();
    return link != nullptr && link->Connected() && link->Game().Playing();
}

bool TNetPlay::HoldsMoves() const {
    if (!Active()) {
        return false;
    }
    return !Playing() || Remote()->Session().Over() || ownAsk_ || game_.Reviewed() >= 0;
}

void TNetPlay::MovesFiled() {
    if (TNetLink* link = Link()) {
        link->Game().MovesFiled();
        ForgetWhenOver();
    }
}

TNetConfig TNetPlay::Config(ENetRole role) const {
    TNetConfig config;
    config.Role = role;
    config.Code = code_.toStdString();
    config.Hash = NetKeyedHash;
    config.Random = NetRandomBytes;
    config.Name = LocalPlayerName();
    config.Setup.Rules = std::string(RulesName(game_.Rules()));
    config.Setup.TimeControl =
        game_.TimeControl().HasClock() ? TimeControlTag(game_.TimeControl()) : "-";
    if (begun_) {
        config.Setup.Moves = CellsOf(game_);
        config.Setup.ClockMs[1] = driver_.Clock().RemainingMs(1);
        config.Setup.ClockMs[2] = driver_.Clock().RemainingMs(2);
    }
    return config;
}

bool TNetPlay::Host(int side, quint16 port, const QString& code, const QHostAddress& address) {
    Stop();
    code_ = code.isEmpty() ? NewGameCode() : code;
    host_ = new TNetHost(
        driver_, game_,
        [this, side] {
            TNetConfig config = Config(ENetRole::Host);
            config.Setup.HostSide = side;
            return config;
        },
        this, this);
    if (!host_->Listen(address, port)) {
        Tell(tr("Не удалось открыть порт %1: %2").arg(port).arg(host_->Error()));
        Stop();
        return false;
    }
    connect(host_, &TNetHost::Dropped, this, [this] { Dropped(false); });
    return true;
}

void TNetPlay::Join(const QString& host, quint16 port, const QString& code) {
    Stop();
    code_ = code;
    joiner_ = new TNetJoiner(
        driver_, game_, [this] { return Config(ENetRole::Joiner); }, this, this);
    connect(joiner_, &TNetJoiner::Dropped, this, &TNetPlay::Dropped);
    joiner_->Connect(host, port);
}

void TNetPlay::Stop() {
    // The old connection's last words are not this game's.
    if (host_ != nullptr) {
        host_->disconnect(this);
        host_->Stop();
        host_->deleteLater();
        host_ = nullptr;
    }
    if (joiner_ != nullptr) {
        joiner_->disconnect(this);
        joiner_->Stop();
        joiner_->deleteLater();
        joiner_ = nullptr;
    }
    begun_ = false;
    ownAsk_ = false;
}

void TNetPlay::Disconnect() {
    if (!Active()) {
        return;
    }
    Stop();
    ForgetResume();
    // Both rows are this board's people again; the game stays as it stands.
    driver_.SetSeat(1, std::make_unique<TPersonSeat>());
    driver_.SetSeat(2, std::make_unique<TPersonSeat>());
    Tell(tr("Вы отключились. Партия осталась на доске."));
}

// The kept network game waits for the peer: nobody moves in it meanwhile,
// both rows are people's, and the clocks stand as the game was kept.
void TNetPlay::HoldKeptGame() {
    driver_.SetSeat(1, std::make_unique<TPersonSeat>());
    driver_.SetSeat(2, std::make_unique<TPersonSeat>());
    driver_.GoOn();
}

bool TNetPlay::KeptGameOpen() const {
    return game_.Moves() > 0 && !game_.Finished();
}

void TNetPlay::OfferResume(std::function<void()> declined) {
    const std::optional<TRemoteResume> kept = ReadKeptNetGame();
    if (!kept || !KeptGameOpen() || Active()) {
        if (!Active()) {
            ForgetResume();
        }
        if (declined) {
            declined();
        }
        return;
    }
    HoldKeptGame();
    const QString name = kept->Friend.empty()
                             ? tr("соперником")
                             : QStringLiteral("«%1»").arg(QString::fromStdString(kept->Friend));
    const QString where = kept->Host ? tr("Вы ждали его на порту %1.").arg(kept->Port)
                                     : tr("Хозяин игры: %1, порт %2.")
                                           .arg(QString::fromStdString(kept->Address))
                                           .arg(kept->Port);
    const QString text =
        tr("Игра по сети с %1 не окончена, ход %2. %3\nПродолжить её? Введите код игры.")
            .arg(name)
            .arg(game_.Moves() + 1)
            .arg(where);
    resumeOffer_ = OpenResumeOffer(window_, text,
                                   [this, resume = *kept, declined](std::optional<QString> code) {
                                       if (!code) {
                                           // The game stays on the board as any kept game does.
                                           ForgetResume();
                                           if (declined) {
                                               declined();
                                           }
                                           return;
                                       }
                                       Resume(resume, *code);
                                   });
}

// The kept network game goes on: the host listens on its port again, the
// joiner connects to the host; the kept moves go along for the peer to match.
void TNetPlay::Resume(const TRemoteResume& resume, const QString& code) {
    if (resume.Host) {
        if (Host(resume.Side, static_cast<quint16>(resume.Port), code)) {
            begun_ = true;
            Tell(tr("Ждём соперника: партия продолжится, когда он подключится.\nПорт: %1\nКод: %2")
                     .arg(Port())
                     .arg(code_));
        }
        return;
    }
    Join(QString::fromStdString(resume.Address), static_cast<quint16>(resume.Port), code);
    begun_ = true;
}

bool TNetPlay::SameKeptGame(const TNetStart& start, const TRemoteResume& kept) const {
    const int port = start.Port != 0 ? start.Port : TNetHost::kDefaultPort;
    return start.Host == kept.Host && port == kept.Port &&
           (start.Host || start.Address == kept.Address);
}

void TNetPlay::KeepResume() {
    const TNetLink* link = Link();
    if (link == nullptr) {
        return;
    }
    TRemoteResume resume;
    resume.Host = host_ != nullptr;
    if (joiner_ != nullptr) {
        resume.Address = joiner_->Address().toStdString();
        resume.Port = joiner_->Port();
    } else {
        resume.Port = Port();
    }
    resume.Side = link->Game().LocalSide();
    resume.Friend = link->Game().Session().PeerName();
    KeepNetGame(resume);
}

void TNetPlay::ForgetResume() {
    ForgetNetGame();
}

// Once the game is over, by the board, a word or a flag, there is nothing to resume.
void TNetPlay::ForgetWhenOver() {
    if (const TRemoteGame* remote = Remote(); remote != nullptr && remote->Session().Over()) {
        ForgetResume();
    }
}

void TNetPlay::FlagFell(int32_t flagged) {
    if (TNetLink* link = Link()) {
        link->Game().FlagFell(flagged);
        ForgetWhenOver();
    }
}

void TNetPlay::Reconnect() {
    if (joiner_ != nullptr) {
        joiner_->Reconnect();
    }
}

void TNetPlay::Dropped(bool retrying) {
    if (retrying) {
        Tell(tr("Связь с соперником потеряна. Партия сохранена; подключаюсь снова…"));
    } else if (begun_) {
        Tell(host_ != nullptr
                 ? tr("Связь с соперником потеряна. Партия сохранена; соперник может "
                      "подключиться снова.")
                 : tr("Связь не восстановлена. Партия сохранена; подключитесь снова из "
                      "меню «Игра по сети»."));
    } else if (joiner_ != nullptr) {
        Tell(tr("Не удалось подключиться к игре."));
    }
}

bool TNetPlay::TakeBackKey() {
    if (!Active()) {
        return false;
    }
    TNetLink* link = Link();
    if (Playing() && !ownAsk_ && link->Game().AskTakeBack()) {
        ownAsk_ = true;
        Tell(tr("Просьба вернуть ход отправлена сопернику."));
    }
    return true;
}

void TNetPlay::OfferDraw() {
    TNetLink* link = Link();
    if (Playing() && !ownAsk_ && link->Game().OfferDraw()) {
        ownAsk_ = true;
        Tell(tr("Ничья предложена сопернику."));
    }
}

void TNetPlay::Resign() {
    TNetLink* link = Link();
    if (Playing() && link->Game().Resign()) {
        ForgetResume();
        Tell(tr("Вы сдались."));
        emit Ended(game_.Result());
    }
}

void TNetPlay::SendChat(const QString& text) {
    TNetLink* link = Link();
    if (Playing() && !text.trimmed().isEmpty()) {
        link->Game().Chat(text.toStdString());
    }
}

void TNetPlay::CreateClick() {
    const QString clock = game_.TimeControl().HasClock()
                              ? QString::fromStdString(TimeControlTag(game_.TimeControl()))
                              : tr("без часов");
    const QString rules =
        game_.Rules() == ERules::Tournament ? tr("турнирные") : tr("правила программы");
    const std::optional<THostChoice> choice =
        AskHostChoice(window_, rules, clock, TNetHost::kDefaultPort);
    if (choice && Host(choice->Side, choice->Port)) {
        AnnounceHost();
    }
}

void TNetPlay::StartFromCommandLine(const TNetStart& start) {
    // The kept network game at the same place, a code given: resumed without
    // asking; the handshake with the other side tells a wrong code.
    const std::optional<TRemoteResume> kept = ReadKeptNetGame();
    if (kept && SameKeptGame(start, *kept) && KeptGameOpen() && !start.Code.empty()) {
        HoldKeptGame();
        Resume(*kept, QString::fromStdString(start.Code));
        return;
    }
    if (!start.Host) {
        Join(QString::fromStdString(start.Address), static_cast<quint16>(start.Port),
             QString::fromStdString(start.Code));
        return;
    }
    const quint16 port =
        start.Port != 0 ? static_cast<quint16>(start.Port) : TNetHost::kDefaultPort;
    const QString code = QString::fromStdString(start.Code);
    const auto hostAnew = [this, port, code] {
        if (Host(1, port, code)) {
            AnnounceHost();
        }
    };
    if (kept && SameKeptGame(start, *kept) && KeptGameOpen()) {
        OfferResume(hostAnew);  // the code is asked again
        return;
    }
    hostAnew();
}

// What the host gives his friend: where to connect, and the code.
void TNetPlay::AnnounceHost() {
    Tell(tr("Игра создана. Передайте другу адрес и код.\nАдрес: %1\nПорт: %2\nКод: %3")
             .arg(ReachableAddresses().join(QStringLiteral(", ")))
             .arg(Port())
             .arg(code_));
}

void TNetPlay::JoinClick() {
    const std::optional<TJoinChoice> choice = AskJoinChoice(window_, lastAddress_);
    if (!choice) {
        return;
    }
    lastAddress_ = QStringLiteral("%1:%2").arg(choice->Host).arg(choice->Port);
    Join(choice->Host, choice->Port, choice->Code);
}

void TNetPlay::ChatClick() {
    bool ok = false;
    const QString text = QInputDialog::getText(window_, tr("Сообщение"), tr("Сообщение сопернику:"),
                                               QLineEdit::Normal, QString(), &ok);
    if (ok) {
        SendChat(text.left(300));
    }
}

void TNetPlay::Ask(const QString& text, std::function<void(bool)> answer) {
    auto* box = new QMessageBox(QMessageBox::Question, tr("Игра по сети"), text,
                                QMessageBox::Yes | QMessageBox::No, window_);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this,
            [box, answer](int) { answer(box->clickedButton() == box->button(QMessageBox::Yes)); });
    question_ = box;
    box->open();
}

// A notice that does not wait for the person: the game goes on under it.
void TNetPlay::Tell(const QString& text) {
    notices_ << text;
    auto* box = new QMessageBox(QMessageBox::Information, tr("Игра по сети"), text, QMessageBox::Ok,
                                window_);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

QString TNetPlay::FaultText(ENetFault fault) const {
    switch (fault) {
        case ENetFault::WrongCode:
        case ENetFault::HostUnproven:
            return tr("Код не подошёл.");
        case ENetFault::Busy:
            return tr("Хозяин уже играет с другим.");
        case ENetFault::Version:
            return tr("У соперника другая версия программы.");
        case ENetFault::PositionDiffers:
            return tr("Партии на двух компьютерах разошлись.");
        case ENetFault::TimedOut:
            return tr("Соперник долго молчит.");
        default:
            return tr("Соперник прислал непонятное.");
    }
}

void TNetPlay::RemoteEvent(const TNetEvent& event) {
    TNetLink* link = Link();
    switch (event.Kind) {
        case ENetEventKind::Started:
            begun_ = true;
            ownAsk_ = false;
            link->Game().SetLanguage(TranslatedSource);
            KeepResume();
            Tell(event.Resumed ? tr("Связь восстановлена: партия продолжается.")
                               : (link->Game().LocalSide() == 1
                                      ? tr("Игра по сети началась. Вы играете нижним рядом.")
                                      : tr("Игра по сети началась. Вы играете верхним рядом.")));
            break;
        case ENetEventKind::TakeBackAsked:
            Ask(tr("Соперник просит вернуть ход. Согласиться?"), [this](bool yes) {
                if (TNetLink* asked = Link()) {
                    asked->Game().AnswerTakeBack(yes);
                }
            });
            break;
        case ENetEventKind::DrawOffered:
            Ask(tr("Соперник предлагает ничью. Согласиться?"), [this](bool yes) {
                if (TNetLink* asked = Link()) {
                    asked->Game().AnswerDraw(yes);
                }
            });
            break;
        case ENetEventKind::TakenBack:
            ownAsk_ = false;
            Tell(tr("Ход возвращён."));
            break;
        case ENetEventKind::TakeBackDeclined:
            ownAsk_ = false;
            Tell(tr("Соперник не согласился вернуть ход."));
            break;
        case ENetEventKind::DrawAgreed:
            ownAsk_ = false;
            Tell(tr("Ничья по согласию."));
            emit Ended(game_.Result());
            break;
        case ENetEventKind::DrawDeclined:
            ownAsk_ = false;
            Tell(tr("Соперник отклонил ничью."));
            break;
        case ENetEventKind::PeerResigned:
            Tell(tr("Соперник сдался. Вы победили."));
            emit Ended(game_.Result());
            break;
        case ENetEventKind::PeerName:
            KeepResume();
            break;
        case ENetEventKind::FlagFell:
            emit FlagEnded(event.Player, game_.Result());
            break;
        case ENetEventKind::FlagClaimed:
            // The host's clock agreed: the game ended here on the claim.
            if (game_.LostOnTime() == event.Player) {
                emit FlagEnded(event.Player, game_.Result());
            }
            break;
        case ENetEventKind::Chat:
            Tell(tr("Соперник пишет: %1").arg(QString::fromStdString(event.Text)));
            break;
        case ENetEventKind::Refused:
            ownAsk_ = false;
            break;
        case ENetEventKind::PeerLeft:
            Tell(tr("Соперник вышел из игры."));
            break;
        case ENetEventKind::Closed:
            // The host says nothing of a stranger's failed attempt.
            if (event.Fault != ENetFault::None && !begun_ && joiner_ != nullptr) {
                Tell(FaultText(event.Fault));
            }
            break;
        default:
            break;
    }
    ForgetWhenOver();
}
