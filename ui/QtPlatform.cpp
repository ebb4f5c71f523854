/*
 * Carries out through Qt what the calculator asks of the desktop: boxes, clock, screen size,
 * printing and PDF files. The boxes and dialogs share one window as their parent, and the same
 * window decides which screen is measured. It is held weakly, so once destroyed it reads as null
 * and the boxes stand on their own. Printing and PDF export hand their pages to the report painter
 * together with the remembered pictures.
 */
#include "ui/QtPlatform.h"

#include "core/Messages.h"
#include "report/painter/ReportPainter.h"
#include "ui/AboutBoxView.h"
#include "ui/frmCustInfoDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTime>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace borewise::ui {

QString QtPlatform::BoxText(const QString& text)
{
    QString shown = text;
    // The pair goes first: were lone carriage returns replaced before it, "a\n\rb" would show two
    // line breaks instead of one.
    shown.replace(MsgLineEnd, QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

int QtPlatform::MessageBox(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons)
{
    QMessageBox::Icon qtIcon = QMessageBox::NoIcon;
    switch (icon) {
    case MsgIcon::None: break;
    case MsgIcon::Critical: qtIcon = QMessageBox::Critical; break;
    case MsgIcon::Exclamation: qtIcon = QMessageBox::Warning; break;
    case MsgIcon::Information: qtIcon = QMessageBox::Information; break;
    }
    const QMessageBox::StandardButtons qtButtons =
        buttons == MsgButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok;
    QMessageBox box(qtIcon, title, BoxText(text), qtButtons, window_);
    box.setObjectName(QStringLiteral("MessageBox"));
    // Left to guess, Qt could take a text with angle brackets for rich text and hide parts of it.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    // With OK as its one button, Qt makes that the escape button, so Escape then returns MsgOk.
    if (buttons == MsgButtons::OkCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok ? MsgOk : MsgCancel;
}

QString QtPlatform::InputBox(const QString& prompt, const QString& title, const QString& defaultAnswer)
{
    QInputDialog box(window_);
    box.setObjectName(QStringLiteral("InputBox"));
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(defaultAnswer);
    box.setInputMode(QInputDialog::TextInput);
    // Cancel gives a null string, while OK on an empty field gives an empty one; a test with
    // isEmpty cannot tell them apart.
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

QDate QtPlatform::Today() { return QDate::currentDate(); }

int QtPlatform::SecondsOfMinute() { return QTime::currentTime().second(); }

QSize QtPlatform::ScreenSize()
{
    // With several screens this is the one the window is on; the primary screen serves while there
    // is no window.
    const QScreen* screen = window_ ? window_->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(800, 600);
}

QRect QtPlatform::AvailableArea()
{
    const QScreen* screen = window_ ? window_->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(QPoint(0, 0), ScreenSize());
}

void QtPlatform::ShowAbout()
{
    AboutBoxView::ShowModal(*this, window_);
}

bool QtPlatform::OpenDocument(const QString& path)
{
    // As a file URL, a name with "#" or "%" in it still means the file itself.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void QtPlatform::ExitProgram(int code)
{
    // Ends at once, as the calculator promises: no handler runs after this, and nothing is
    // kept that closing could save.
    std::fflush(nullptr);
    std::exit(code);
}

void QtPlatform::ShowCustInfo(frmCustInfo& dialog)
{
    frmCustInfoDialog shown(dialog, window_);
    shown.exec();
}

// Qt stacks override cursors, so each true needs its own false: after true, true, false the
// pointer is still busy. The count makes a surplus false do nothing, instead of taking off a
// cursor that was set elsewhere.
void QtPlatform::SetBusyPointer(bool busy)
{
    if (busy) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        ++busyPointers_;
    } else if (busyPointers_ > 0) {
        QApplication::restoreOverrideCursor();
        --busyPointers_;
    }
}

PrintResult QtPlatform::PrintPages(const QList<ReportPage>& pages, QString& error)
{
    return PrintReportOnDefaultPrinter(pages, error, pictures_);
}

namespace {

// Where the file dialog for PDF files remembers the folder last saved into.
const QString PdfFolderKey = QStringLiteral("pdf/lastFolder");

// The folder the file dialog opens in: the one last saved into while it still exists, else the
// user's documents, else the home folder.
QString PdfFolder()
{
    const QString last = QSettings().value(PdfFolderKey).toString();
    // QDir takes an empty path for the current folder, which exists, so emptiness is tested first.
    if (!last.isEmpty() && QDir(last).exists())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

}  // namespace

QString QtPlatform::PdfFileName(const QString& suggestedName)
{
    const QString folder = PdfFolder();
    QFileDialog box(window_, QStringLiteral("Save the Report as PDF"), QDir(folder).filePath(suggestedName),
                    QStringLiteral("PDF files (*.pdf)"));
    box.setObjectName(QStringLiteral("PdfFileDialog"));
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setFileMode(QFileDialog::AnyFile);
    box.setDefaultSuffix(QStringLiteral("pdf"));
    // The same dialog on every desktop, and one that tests can answer.
    box.setOption(QFileDialog::DontUseNativeDialog);
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return QString();
    const QString path = box.selectedFiles().constFirst();
    // The folder is remembered as soon as a name is accepted, before the PDF is written; a
    // cancelled dialog leaves the earlier one.
    QSettings().setValue(PdfFolderKey, QFileInfo(path).absolutePath());
    return path;
}

bool QtPlatform::WritePdf(const QList<ReportPage>& pages, const QString& path, QString& error)
{
    return WriteReportPdf(pages, path, error, pictures_);
}

}  // namespace borewise::ui
