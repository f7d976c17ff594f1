#include "save_dialog.h"

#include <X11/keysym.h>

#include "window_parts.h"
#include "x_input.h"

::testing::AssertionResult TypePath(TProgramUnderTest& app, const std::string& title,
                                    const std::string& path, Window& dialog) {
    const auto window = app.WaitWindow("", 20000);
    if (!window || window->title != title) {
        return ::testing::AssertionFailure()
               << "no dialog \"" << title << "\" came up"
               << (window ? ", but \"" + window->title + "\"" : std::string());
    }
    dialog = window->id;
    SleepMs(400);  // drawn, the name field focused
    PressChord(app.Dpy(), {XK_Control_L}, XK_a, 40);
    TypeText(app.Dpy(), path);
    SleepMs(200);
    PressChord(app.Dpy(), {}, XK_Return, 40);
    return ::testing::AssertionSuccess();
}

std::optional<TWindowInfo> WaitQuestionOver(TProgramUnderTest& app, Window dialog) {
    const long long end = NowMs() + 20000;
    while (NowMs() < end) {
        for (const TWindowInfo& window : app.OtherWindows()) {
            if (window.id != dialog) {
                SleepMs(200);  // drawn
                return window;
            }
        }
        SleepMs(30);
    }
    return std::nullopt;
}

::testing::AssertionResult AnswerReplaceYes(TProgramUnderTest& app, const TWindowInfo& question) {
    const TImage box = Grab(app.Dpy(), question.x, question.y, question.width, question.height);
    for (const TButtonPlace& button : FindButtons(box)) {
        if (!button.isDefault) {
            ClickAt(app.Dpy(), question.x + button.x, question.y + button.y);
            return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure() << "the question has no button but its default";
}
