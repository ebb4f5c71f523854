#include "ui/frmBorewiseView.h"

#include "form/frmBorewise.h"
#include "form/frmFlowTable.h"
#include "form/frmMethodSheet.h"
#include "form/frmSteamProperties.h"
#include "report/painter/ReportPainter.h"
#include "ui/SideWindow.h"
#include "ui/Twips.h"
#include "ui/UserGuide.h"
#include "ui/frmFlowTableView.h"
#include "ui/frmMethodSheetView.h"
#include "ui/frmUserGuideView.h"
#include "ui/frmSteamPropertiesView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QScreen>

#include <algorithm>

namespace borewise::ui {

frmBorewiseView::frmBorewiseView(frmBorewise& form) : form_(form)
{
    const BuiltWindow built = BuildWindow(*this, frmBorewiseDesign());
    for (std::size_t i = 0; i < built.widgets.size(); ++i) {
        const ControlId id = built.design->controls[i].id;
        widgets_[std::size_t(id)] = built.widgets[i];
        actions_[std::size_t(id)] = built.actions[i];
    }
    if (auto* image = qobject_cast<QLabel*>(Widget(ControlId::imgTarvellLogo))) {
        image->setScaledContents(true);
        image->hide();  // holds the logo for the report; not shown on the window
    }
    CreateRecentCases();
    form_.openMethodSheet = [this] { OpenMethodSheet(); };
    form_.openFlowTable = [this] { OpenFlowTable(); };
    form_.openUserGuide = [this] { OpenUserGuide(); };
    form_.openSteamProperties = [this] { OpenSteamProperties(); };
    AddCopyResult();
    // Fixed border: the client area as designed plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    binding_ = Bind(built, form_);
    binding_->refreshed = [this] {
        ShowCaseTitle();
        if (sheet_ && sheet_->isVisible())
            sheet_->Follow();
        if (flowTable_ && flowTable_->isVisible())
            flowTable_->Follow();
    };
    ShowCaseTitle();
}

void frmBorewiseView::Refresh() { binding_->Refresh(); }

void frmBorewiseView::Run(const std::function<void()>& action) { binding_->Run(action); }

void frmBorewiseView::AddCopyResult()
{
    // The result fields take no Tab; this key copies what they show from anywhere in the window.
    auto* copy = new QAction(this);
    copy->setObjectName(QStringLiteral("CopyResult"));
    copy->setShortcut(QKeySequence(CopyResultKey));
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this, [this] {
        const QString line = form_.ResultLine();
        if (line.isEmpty())
            QApplication::beep();
        else
            QApplication::clipboard()->setText(line);
    });
    addAction(copy);
}

QWidget* frmBorewiseView::Widget(ControlId id) const
{
    return std::size_t(id) < Count ? widgets_[std::size_t(id)] : nullptr;
}

QAction* frmBorewiseView::Action(ControlId id) const
{
    return std::size_t(id) < Count ? actions_[std::size_t(id)] : nullptr;
}

frmBorewiseView::~frmBorewiseView()
{
    binding_.reset();
    form_.openMethodSheet = nullptr;
    form_.openFlowTable = nullptr;
    form_.openUserGuide = nullptr;
    form_.openSteamProperties = nullptr;
}

void frmBorewiseView::OpenMethodSheet()
{
    if (!sheetModel_)
        sheetModel_ = std::make_unique<frmMethodSheet>(form_);
    if (!sheet_) {
        sheet_ = std::make_unique<frmMethodSheetView>(*sheetModel_);
        sheet_->refreshed = [this] { ShowCaseTitle(); };
    }
    sheet_->Open(*this, form_.platform());
}

void frmBorewiseView::OpenFlowTable()
{
    if (!flowTable_) {
        flowTableModel_ = std::make_unique<frmFlowTable>(form_);
        flowTable_ = std::make_unique<frmFlowTableView>(*flowTableModel_);
    }
    flowTable_->Open(*this, form_.platform());
}

void frmBorewiseView::OpenUserGuide()
{
    if (!guide_)
        guide_ = std::make_unique<frmUserGuideView>(form_.userGuidePath, form_.platform());
    OpenBeside(*guide_, *this, form_.platform());
}

void frmBorewiseView::OpenSteamProperties()
{
    if (!properties_) {
        propertiesModel_ = std::make_unique<frmSteamProperties>(form_);
        // Entered as the user would type it, the method sheet's fields too (its model made
        // now if the sheet was never opened); the binder's refresh keeps each field's undo.
        propertiesModel_->useInCalculator = [this](const frmSteamProperties::Entry& entry) {
            Run([this, entry] {
                if (!sheetModel_)
                    sheetModel_ = std::make_unique<frmMethodSheet>(form_);
                EnterInCalculator(form_, entry, sheetModel_.get());
            });
        };
        properties_ = std::make_unique<frmSteamPropertiesView>(*propertiesModel_);
    }
    properties_->Open(*this, form_.platform());
}

// The Recent Cases submenu lists the model's recent files each time it opens.
void frmBorewiseView::CreateRecentCases()
{
    QAction* recent = Action(ControlId::mnuRecentCases);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("mnuRecentCasesList"));
    recent->setMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->clear();
        const QStringList files = form_.caseFiles ? form_.caseFiles->RecentFiles() : QStringList();
        for (int i = 0; i < files.size(); ++i) {
            const QString path = files[i];
            QAction* item = menu->addAction(RecentCaseItem(i + 1, path));
            connect(item, &QAction::triggered, this,
                    [this, path] { Run([this, path] { form_.mnuRecentCase_Click(path); }); });
        }
    });
}

void frmBorewiseView::ShowCaseTitle()
{
    const QString title = form_.caseFiles ? form_.caseFiles->Title() : QString();
    const QString shown = title.isEmpty() ? FormCaption : title + QStringLiteral("[*]");
    if (windowTitle() != shown)
        setWindowTitle(shown);
    setWindowModified(!title.isEmpty() && form_.caseFiles->Modified());
}

void frmBorewiseView::Load()
{
    form_.Form_Load();
    form_.userGuidePath = UserGuidePath(QCoreApplication::applicationDirPath());
    logo_ = ReadPictureFile(form_.logoPath);
    if (auto* image = qobject_cast<QLabel*>(Widget(ControlId::imgTarvellLogo)))
        image->setPixmap(QPixmap::fromImage(logo_));
    Refresh();
    // Kept on the screen's available area: not under a panel, and reachable on a small screen.
    QPoint at(form_.formLeft / TwipsPerPixel, form_.formTop / TwipsPerPixel);
    if (const QScreen* onScreen = screen()) {
        const QRect area = onScreen->availableGeometry();
        at = QPoint(std::max(at.x(), area.left()), std::max(at.y(), area.top()));
    }
    move(at);
}

void frmBorewiseView::Activate()
{
    Run([this] { form_.Form_Activate(); });
    // The missing logo is told once, over the window, after the calculator is ready.
    if (logo_.isNull() && !form_.pictureNotices.Told(form_.logoPath))
        Run([this] { form_.LogoNotLoaded(); });
}

void frmBorewiseView::closeEvent(QCloseEvent* event)
{
    // The close box ends the program without the exit question; it returns only when the user
    // kept a case with unsaved changes open.
    form_.Form_Unload();
    event->ignore();
}

void frmBorewiseView::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !(binding_ && binding_->Busy()))
        Activate();
}

}  // namespace borewise::ui
