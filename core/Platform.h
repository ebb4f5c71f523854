#pragma once
// What the program asks of its surroundings: message and input boxes, the clock, the screen
// and ending the program. The window gives the real ones; tests and the batch tool script the
// answers and see a fatal error without the process ending.

#include <QDate>
#include <QSize>
#include <QString>

namespace borewise {

enum class MsgIcon { None, Critical, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel };

// Answers of a message box.
constexpr int MsgOk = 1;
constexpr int MsgCancel = 2;

class Platform {
public:
    virtual ~Platform() = default;
    // Shows a modal message box; returns MsgOk or MsgCancel.
    virtual int MessageBox(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) = 0;
    // Shows a modal input box; returns the text typed, or "" on Cancel.
    virtual QString InputBox(const QString& prompt, const QString& title, const QString& defaultAnswer) = 0;
    virtual QDate Today() = 0;
    virtual int SecondsOfMinute() = 0;
    // Screen size in pixels.
    virtual QSize ScreenSize() = 0;
    // Shows the About box modally; returns when it is closed.
    virtual void ShowAbout() {}
    // Ends the program at once; no handler of the program runs after it.
    [[noreturn]] virtual void ExitProgram(int code) = 0;
};

}  // namespace borewise
