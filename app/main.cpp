// Talvoro: a sowing game for two on two rows of nine cells.
#include <unistd.h>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "command_line.h"
#include "delay.h"
#include "game_board.h"
#include "language.h"
#include "main_window.h"
#include "net_play.h"
#include "single_instance.h"
#include "text_fit_probe.h"

namespace {

// Milliseconds since this process was started, from the kernel's record of
// its start (in clock ticks since boot, so good to one tick, usually 10 ms).
// -1 where that record cannot be read.
long MillisecondsSinceProcessStart() {
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    // The command name in brackets may hold spaces; the fields after it are
    // plain. The start time is field 22: 19 fields after the name come first.
    const auto nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) {
        return -1;
    }
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string skipped;
    for (int i = 0; i < 19; ++i) {
        fields >> skipped;
    }
    unsigned long long startTicks = 0;
    timespec now{};
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (!(fields >> startTicks) || ticksPerSecond <= 0 ||
        clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        return -1;
    }
    const long long nowMs = static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    const long long startMs = static_cast<long long>(startTicks) * 1000 / ticksPerSecond;
    return static_cast<long>(nowMs - startMs);
}

// A measuring aid, idle unless TALVORO_EXIT_AFTER_FIRST_PAINT is set: once
// the window's first frame has been painted, prints one line saying how
// long after the process start that was, and quits.
class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(QWidget* window) : QObject(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // The window gets the first paint event of a frame; its children
            // and the flush to the screen follow in the same pass, so the
            // frame is done when the event loop turns next.
            QTimer::singleShot(0, this, &FirstPaintProbe::Report);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void Report() {
        std::printf("first-paint-ms %ld\n", MillisecondsSinceProcessStart());
        std::fflush(stdout);
        // exit, not quit: quit would ask the window to close, and it asks
        // the person first.
        QCoreApplication::exit(0);
    }

    bool painted_ = false;
};

// A test aid, idle unless TALVORO_TEST_CLICKS is set (e.g. "3 5"): once the
// window shows, clicks those cells of the lower row one after another and
// then prints "clicked 3 5"; the tests kill the program after that line.
void ClickWhenShown(TForm1& form) {
    const QString numbers = qEnvironmentVariable("TALVORO_TEST_CLICKS");
    if (numbers.isEmpty()) {
        return;
    }
    QTimer::singleShot(0, &form, [&form, numbers] {
        for (const QString& number : numbers.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int cell = number.toInt();
            if (cell >= 1 && cell <= 9) {
                form.CellClick(form.Board->CellView[cell]);
            }
        }
        std::printf("clicked %s\n", qUtf8Printable(numbers));
        std::fflush(stdout);
    });
}

const char kNoDisplay[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "talvoro: нет экрана, на котором открыть окно: DISPLAY и WAYLAND_DISPLAY не заданы или "
    "недоступны.\n");

// While the application object is being made, Qt's messages wait here.
// Without a display Qt says several lines and aborts; the program says one
// line of its own instead and ends with status 1. Made without trouble,
// the messages go on to where they would have gone.
class TStartupMessages {
public:
    explicit TStartupMessages(std::string noDisplay) {
        NoDisplay() = std::move(noDisplay);
        previous_ = qInstallMessageHandler(&Hold);
    }
    ~TStartupMessages() {
        qInstallMessageHandler(previous_);
        for (const THeld& held : Held()) {
            const QMessageLogContext context(nullptr, 0, nullptr, held.Category);
            if (previous_ != nullptr) {
                previous_(held.Type, context, held.Text);
            }
        }
        Held().clear();
    }
    TStartupMessages(const TStartupMessages&) = delete;
    TStartupMessages& operator=(const TStartupMessages&) = delete;

private:
    struct THeld {
        QtMsgType Type;
        const char* Category;  // Qt's categories are names of static storage
        QString Text;
    };

    static std::vector<THeld>& Held() {
        static std::vector<THeld> held;
        return held;
    }
    static std::string& NoDisplay() {
        static std::string text;
        return text;
    }

    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtFatalMsg) {
            std::fputs(NoDisplay().c_str(), stderr);
            std::fflush(stderr);
            std::_Exit(1);
        }
        Held().push_back({type, context.category, text});
    }

    QtMessageHandler previous_ = nullptr;
};

}  // namespace

int main(int argc, char* argv[]) {
    // The language asked for on the command line for this run, else the
    // one chosen in the menu.
    const std::optional<std::string> asked = LanguageArgument(argc, argv);
    const QString language = asked && !LanguageName(QString::fromStdString(*asked)).isEmpty()
                                 ? QString::fromStdString(*asked)
                                 : RememberedLanguage();
    // Before Qt: these need no display.
    if (const std::optional<TCommandLineAnswer> answer =
            CommandLineAnswer(argc, argv, [&language](const char* source) {
                return TranslatedBeforeStart(language, "CommandLine", source).toStdString();
            })) {
        std::fputs(answer->Text.c_str(), answer->Error ? stderr : stdout);
        return answer->Status;
    }
    std::optional<TStartupMessages> startup(
        std::in_place, TranslatedBeforeStart(language, "CommandLine", kNoDisplay).toStdString());
    QApplication app(argc, argv);
    startup.reset();
    QApplication::setApplicationName(QStringLiteral("talvoro"));
    // Settings in ~/.config/talvoro/, the kept game in ~/.local/share/talvoro/talvoro/.
    QApplication::setOrganizationName(QStringLiteral("talvoro"));
    // Ties the window to the installed desktop entry (its name and icon in
    // the task bar on Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.talvoro.Talvoro"));
    SetLanguage(language);

    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/talvoro-%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);

    // Shortens every pause of the animations by a factor, for the tests that
    // play whole games through the real window; unset, time runs as usual.
    if (qEnvironmentVariableIsSet("TALVORO_DELAY_SCALE")) {
        SetDelayScale(qEnvironmentVariable("TALVORO_DELAY_SCALE").toDouble());
    }

    // One copy for each home: a second one brings the first one's window
    // forward and ends.
    TSingleInstance instance(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    if (!StartThisCopy(instance)) {
        return 0;
    }

    StartTextFitProbe(&app);
    TForm1 form1;
    form1.RestoreSession();
    if (qEnvironmentVariableIsSet("TALVORO_EXIT_AFTER_FIRST_PAINT")) {
        new FirstPaintProbe(&form1);  // owned by the window
    }
    form1.show();
    if (const std::optional<TNetStart> net = NetStartArgument(argc, argv)) {
        form1.NetPlay()->StartFromCommandLine(*net);
    } else {
        form1.NetPlay()->OfferResume();
    }
    instance.Serve(&form1);
    ClickWhenShown(form1);
    return app.exec();
}
