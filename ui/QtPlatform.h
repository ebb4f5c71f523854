#pragma once
// The Platform and the PrintPlatform on Qt: message and input boxes over the calculator window,
// the clock, the primary screen, ending the program, and printing.

#include "core/Platform.h"
#include "form/PrintPlatform.h"
#include "report/painter/ReportPainter.h"

#include <QPointer>
#include <QWidget>

namespace borewise::ui {

class QtPlatform : public Platform, public PrintPlatform {
public:
    // The window the boxes are shown over (their parent); null shows them on their own.
    void SetWindow(QWidget* window) { window_ = window; }
    QWidget* Window() const { return window_; }

    int MessageBox(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultAnswer) override;
    QDate Today() override;
    int SecondsOfMinute() override;
    QSize ScreenSize() override;
    QRect AvailableArea() override;
    // Opens a freshly loaded About box modally over the window.
    void ShowAbout() override;
    bool OpenDocument(const QString& path) override;
    [[noreturn]] void ExitProgram(int code) override;

    // Printing: the customer dialog over the window, the default printer without a print
    // dialog, a file dialog for PDF files, the busy pointer.
    void ShowCustInfo(frmCustInfo& dialog) override;
    void SetBusyPointer(bool busy) override;
    PrintResult PrintPages(const QList<ReportPage>& pages, QString& error) override;
    QString PdfFileName(const QString& suggestedName) override;
    bool WritePdf(const QList<ReportPage>& pages, const QString& path, QString& error) override;
    // The report draws this picture for its picture file instead of reading the file again.
    void RememberPicture(const QString& path, const QImage& picture) { pictures_.insert(path, picture); }

    // The model writes line ends as a line feed followed by a carriage return; a box shows
    // each pair as one line break.
    static QString BoxText(const QString& text);

private:
    QPointer<QWidget> window_;
    int busyPointers_ = 0;
    ReportPictures pictures_;
};

}  // namespace borewise::ui
