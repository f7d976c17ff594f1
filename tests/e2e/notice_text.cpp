#include "notice_text.h"

#include <X11/keysym.h>

#include "window_parts.h"
#include "x_input.h"
#include "x_selection.h"

std::string NoticeText(TProgramUnderTest& app, const std::string& title) {
    const auto box = app.WaitWindow(title, 20000);
    if (!box) {
        return "<no notice>";
    }
    SleepMs(200);  // drawn
    return NoticeTextOf(app, *box);
}

std::string NoticeTextOf(TProgramUnderTest& app, const TWindowInfo& box) {
    const TImage picture = Grab(app.Dpy(), box.x, box.y, box.width, box.height);
    const std::vector<TButtonPlace> buttons = FindButtons(picture);
    const int textBottom = buttons.empty() ? picture.height : buttons.front().y - 20;
    for (int y = 0; y < textBottom; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint32_t pixel = picture.At(x, y);
            if (Red(pixel) + Green(pixel) + Blue(pixel) < 200) {
                // The first stroke of the first letter.
                ClickAt(app.Dpy(), box.x + x, box.y + y);
                SleepMs(100);
                PressChord(app.Dpy(), {XK_Control_L}, XK_a, 40);
                SleepMs(60);
                PressChord(app.Dpy(), {XK_Control_L}, XK_c, 40);
                SleepMs(150);
                const std::string text = ReadSelection(app.Dpy(), "CLIPBOARD");
                return text.empty() ? "<nothing copied>" : text;
            }
        }
    }
    return "<no text seen>";
}
