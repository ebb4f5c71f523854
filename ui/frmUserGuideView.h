#pragma once
// The user guide inside the program: F1 (Help > User Guide) opens it in a window of its own
// beside the calculator, with its contents, a search and the guide itself, read from the
// installed page; no browser is needed. "Open in Browser" hands the same page to the desktop's
// browser for those who want it there.

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace borewise {
class Platform;
}

namespace borewise::ui {

class frmUserGuideView : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* Caption = "Tarvell Borewise User Guide";

    // The guide at `path` (an HTML file); `platform` shows the box when no browser starts.
    frmUserGuideView(const QString& path, Platform& platform);

    // Looks for `text` from the caret on (backwards: towards the start), wrapping round once;
    // false, with "Not found" shown, when the guide does not hold it.
    bool Find(const QString& text, bool backwards = false);
    // Shows the heading of the contents entry `item`.
    void ShowHeading(QTreeWidgetItem* item);

private:
    void FillContents();
    void OpenInBrowser();

    QString path_;
    Platform& platform_;
    QTreeWidget* tvwContents_ = nullptr;
    QTextBrowser* txtGuide_ = nullptr;
    QLineEdit* txtFind_ = nullptr;
    QLabel* lblFound_ = nullptr;
};

}  // namespace borewise::ui
