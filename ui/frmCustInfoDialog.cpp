#include "ui/frmCustInfoDialog.h"

#include "ui/Twips.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace borewise::ui {

namespace {

void Fill(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QColor ToQColor(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

}  // namespace

frmCustInfoDialog::frmCustInfoDialog(frmCustInfo& model, QWidget* owner) : QDialog(owner), model_(model)
{
    setObjectName(QStringLiteral("frmCustInfo"));
    setWindowTitle(CustInfoTitle);
    // A fixed dialog border: no resizing, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(ToPixels(CustInfoWidth), ToPixels(CustInfoHeight));
    setModal(true);
    Fill(this, ToQColor(CustInfoBack));

    QFrame* frame = nullptr;
    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const CustInfoDesign& d : CustInfoDesignTable()) {
        QWidget* parent = d.inFrame && frame ? static_cast<QWidget*>(frame) : this;
        QWidget* widget = nullptr;
        switch (d.kind) {
        case Kind::Frame: {
            frame = new QFrame(parent);
            frame->setFrameShape(QFrame::NoFrame);
            Fill(frame, ToQColor(ToRgb(Colour::Face)));
            widget = frame;
            break;
        }
        case Kind::Label: {
            auto* label = new QLabel(d.caption, parent);
            label->setAlignment((d.rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            widget = label;
            break;
        }
        case Kind::TextField: {
            auto* field = new QLineEdit(parent);
            field->setMaxLength(d.maxLength);
            field->installEventFilter(this);
            TextField& modelField = model_.Field(d.id);
            connect(field, &QLineEdit::textEdited, this, [this, &modelField](const QString& text) {
                model_.UserEdit(modelField, text);
                Show();  // without the characters the model dropped
            });
            fields_[d.id] = field;
            widget = field;
            break;
        }
        case Kind::Button: {
            auto* button = new QPushButton(d.caption, parent);
            // In a dialog every push button answers Enter unless told otherwise, before the
            // first showing.
            button->setAutoDefault(false);
            button->setDefault(false);
            const CustInfoId id = d.id;
            connect(button, &QPushButton::clicked, this, [this, id] {
                if (id == CustInfoId::cmdPrint) {
                    model_.cmdPrint_Click();
                } else if (id == CustInfoId::cmdClear) {
                    model_.cmdClear_Click();
                } else {
                    model_.cmdCancel_Click();
                }
                Show();
                if (model_.unloaded)
                    done(id == CustInfoId::cmdPrint ? Accepted : Rejected);
            });
            widget = button;
            break;
        }
        default:
            continue;
        }
        widget->setObjectName(QString::fromLatin1(d.name));
        widget->setGeometry(ToPixels(d.geometry));
        if (d.tabIndex >= 0)
            tabOrder.emplace_back(d.tabIndex, widget);
        else
            widget->setFocusPolicy(Qt::NoFocus);
    }
    std::sort(tabOrder.begin(), tabOrder.end());
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    if (!tabOrder.empty())
        tabOrder.front().second->setFocus();
    Show();
}

QLineEdit* frmCustInfoDialog::Field(CustInfoId id) const
{
    const auto found = fields_.find(id);
    return found == fields_.end() ? nullptr : found->second;
}

void frmCustInfoDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred over the owner.
    if (QWidget* owner = parentWidget())
        move(owner->window()->frameGeometry().center() - rect().center());
}

void frmCustInfoDialog::Show()
{
    for (const auto& [id, field] : fields_) {
        const TextField& m = model_.Field(id);
        if (field->text() != m.text) {
            const QSignalBlocker block(field);
            field->setText(m.text);
        }
    }
}

void frmCustInfoDialog::reject()
{
    if (!model_.unloaded)
        model_.Form_Unload();
    QDialog::reject();
}

bool frmCustInfoDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        for (const auto& [id, field] : fields_) {
            if (field != watched)
                continue;
            switch (id) {
            case CustInfoId::txtCust1: model_.txtCust1_GotFocus(); break;
            case CustInfoId::txtCust2: model_.txtCust2_GotFocus(); break;
            default: model_.txtTag_GotFocus(); break;
            }
            // After the mouse press that gave the focus, which would undo the selection.
            const TextField& m = model_.Field(id);
            QTimer::singleShot(0, field, [field, start = m.selStart, length = m.selLength] {
                field->setSelection(start, length);
            });
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace borewise::ui
