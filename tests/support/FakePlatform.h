#pragma once
// A scripted platform: message boxes and input boxes answer from queues and are recorded, and
// ending the program throws ProgramEnded instead of ending the test.

#include "core/Platform.h"

#include <QList>
#include <QStringList>

namespace borewise::test {

struct ProgramEnded {
    int code;
};

struct ShownBox {
    QString text, title;
    MsgIcon icon;
    MsgButtons buttons;
};

class FakePlatform : public Platform {
public:
    int MessageBox(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) override
    {
        boxes.append({text, title, icon, buttons});
        return boxAnswers.isEmpty() ? MsgOk : boxAnswers.takeFirst();
    }
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultAnswer) override
    {
        inputs.append({prompt, title, defaultAnswer});
        return inputAnswers.isEmpty() ? QString() : inputAnswers.takeFirst();
    }
    QDate Today() override { return today; }
    int SecondsOfMinute() override { return seconds; }
    QSize ScreenSize() override { return screen; }
    void ShowAbout() override { ++abouts; }
    bool OpenDocument(const QString& path) override
    {
        documents << path;
        return opens;
    }
    [[noreturn]] void ExitProgram(int code) override { throw ProgramEnded{code}; }

    QStringList BoxTitles() const
    {
        QStringList titles;
        for (const ShownBox& b : boxes)
            titles << b.title;
        return titles;
    }

    struct Input {
        QString prompt, title, defaultAnswer;
    };
    QList<ShownBox> boxes;
    QList<Input> inputs;
    QList<int> boxAnswers;          // answers of the next message boxes; OK when empty
    QStringList inputAnswers;       // answers of the next input boxes; "" (Cancel) when empty
    QDate today{2026, 12, 18};
    int seconds = 0;
    QSize screen{1024, 768};
    int abouts = 0;  // About boxes shown
    QStringList documents;  // files opened in the desktop's programs
    bool opens = true;      // whether the desktop has a program for them
};

}  // namespace borewise::test
