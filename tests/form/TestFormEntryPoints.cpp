// What the window's face asks of the model beyond the handlers: whole edits (paste, drop,
// undo), Delete and caret moves, the editable drop-downs' text, look-ups of every kind,
// Print, About, the close box, the logo and the design of the window's own controls.

#include "form/Layout.h"
#include "tests/form/FormTest.h"

#include <QtTest>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

class TestFormEntryPoints : public QObject {
    Q_OBJECT
private slots:
    void userEdit_data();
    void userEdit();
    void userEditRunsTheChecks();
    void userEditLocked();
    void deleteAndCaret();
    void editComboText();
    void lookUps();
    void printAboutClose();
    void logoToldOnce();
    void windowDesign();
    void optionsOfAFrame();
};

void TestFormEntryPoints::userEdit_data()
{
    QTest::addColumn<ControlId>("field");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("caretAfter");
    QTest::newRow("fits") << ControlId::txtTf << u"123"_s << 1 << u"123"_s << 1;
    QTest::newRow("cut at 9") << ControlId::txtTf << u"1234567890123"_s << 13 << u"123456789"_s << 9;
    QTest::newRow("flow cut at 11") << ControlId::txtFlow << u"123456789012345"_s << -1 << u"12345678901"_s << 11;
    QTest::newRow("caret at the end") << ControlId::txtGasSGb << u"12"_s << -1 << u"12"_s << 2;
    QTest::newRow("empty") << ControlId::txtTf << QString() << 0 << QString() << 0;
}

void TestFormEntryPoints::userEdit()
{
    QFETCH(ControlId, field);
    QFETCH(QString, edit);
    QFETCH(int, caret);
    QFETCH(QString, kept);
    QFETCH(int, caretAfter);
    FreshForm f;
    TextField& t = *f.form.FindText(field);
    f.form.SetFocus(field);
    const int before = f.form.recalculations;
    f.form.UserEdit(t, edit, caret);
    QCOMPARE(t.text, kept);
    QCOMPARE(t.selStart, caretAfter);
    QCOMPARE(t.selLength, 0);
    // The change handler ran (and recalculated) when the text changed.
    QCOMPARE(f.form.recalculations, before + (kept.isEmpty() ? 0 : 1));
}

void TestFormEntryPoints::userEditRunsTheChecks()
{
    FreshForm f;
    frmBorewise& form = f.form;
    MakeLiquid(form);
    form.Select(form.optCalcFR);
    TypeInto(form, ControlId::txtDeltaP, u"100");
    TypeInto(form, ControlId::txtBeta, u"0.5");
    QVERIFY(!form.txtFlow.text.isEmpty());

    // A text that is no number: the checks say so, the result goes.
    form.SetFocus(ControlId::txtBeta);
    form.UserEdit(form.txtBeta, u"a1"_s, 2);
    QVERIFY(form.txtFlow.text.isEmpty());
    QCOMPARE(form.lblMsg.back, Colour::Yellow);
    QVERIFY(!form.cmdPrint.enabled);

    // A limit beta dropped in: the limit message; the handler empties the field and the
    // caret goes to its end.
    form.UserEdit(form.txtBeta, Loc(u"0.99"), 4);
    QCOMPARE(f.platform.BoxTitles(), QStringList{u"Beta Value"_s});
    QVERIFY(form.txtBeta.text.isEmpty());
    QCOMPARE(form.txtBeta.selStart, 0);

    // A bore pasted while the focus is on the bore field derives the beta.
    form.SetFocus(ControlId::txtOriBoreDia);
    form.UserEdit(form.txtOriBoreDia, Loc(u"0.827"));
    QCOMPARE(form.txtBeta.text, Loc(u"0.40010"));
}

void TestFormEntryPoints::userEditLocked()
{
    FreshForm f;
    // Beta mode: txtBeta is the locked result field.
    QVERIFY(f.form.txtBeta.locked);
    const int before = f.form.recalculations;
    f.form.UserEdit(f.form.txtBeta, u"0.5"_s, 3);
    QVERIFY(f.form.txtBeta.text.isEmpty());
    QCOMPARE(f.form.recalculations, before);
}

void TestFormEntryPoints::deleteAndCaret()
{
    FreshForm f;
    frmBorewise& form = f.form;
    TypeInto(form, ControlId::txtTf, u"1234");
    const QString del(QChar(0x7f));

    form.SetSelection(form.txtTf, 0, 0);
    form.Type(del);
    QCOMPARE(form.txtTf.text, u"234"_s);
    QCOMPARE(form.txtTf.selStart, 0);
    form.SetSelection(form.txtTf, 1, 1);
    form.Type(del);
    QCOMPARE(form.txtTf.text, u"24"_s);
    QCOMPARE(form.txtTf.selStart, 1);
    form.SetSelection(form.txtTf, 2, 0);
    form.Type(del);  // at the end: nothing to delete
    QCOMPARE(form.txtTf.text, u"24"_s);
    form.SetSelection(form.txtTf, 1, 0);
    form.Type(u"\b9"_s);
    QCOMPARE(form.txtTf.text, u"94"_s);

    // Moves outside the text are clamped.
    form.SetSelection(form.txtTf, 7, 3);
    QCOMPARE(form.txtTf.selStart, 2);
    QCOMPARE(form.txtTf.selLength, 0);
    form.SetSelection(form.txtTf, -1, 9);
    QCOMPARE(form.txtTf.selStart, 0);
    QCOMPARE(form.txtTf.selLength, 2);

    // Delete on a locked field changes nothing.
    form.SetFocus(ControlId::txtBeta);
    form.Type(del);
    QVERIFY(form.txtBeta.text.isEmpty());
}

void TestFormEntryPoints::editComboText()
{
    FreshForm f;
    frmBorewise& form = f.form;
    QVERIFY(form.cboPressUnit.editable);
    const int before = form.recalculations;
    form.EditComboText(form.cboPressUnit, u"ps"_s);
    QCOMPARE(form.cboPressUnit.ShownText(), u"ps"_s);
    QCOMPARE(form.cboPressUnit.index, 0);
    QCOMPARE(form.recalculations, before);  // typing in the text part runs no handler
    // Typed back to the row's own text, or a row selected: the text part shows the row.
    form.EditComboText(form.cboPressUnit, form.cboPressUnit.Text());
    QVERIFY(form.cboPressUnit.editText.isNull());
    form.EditComboText(form.cboPressUnit, u"x"_s);
    form.Select(form.cboPressUnit, form.cboPressUnit.index);
    QCOMPARE(form.cboPressUnit.ShownText(), form.cboPressUnit.Text());
    // A drop-down list has no text part.
    form.EditComboText(form.cboPipeID, u"x"_s);
    QCOMPARE(form.cboPipeID.ShownText(), form.cboPipeID.Text());
}

void TestFormEntryPoints::lookUps()
{
    FakePlatform platform;
    frmBorewise form(platform);
    QCOMPARE(form.FindLabel(ControlId::lblMsg), &form.lblMsg);
    QCOMPARE(form.FindLabel(ControlId::Label5), &form.Label5);
    QCOMPARE(form.FindFrame(ControlId::fraPlateThicknessWarning), &form.fraPlateThicknessWarning);
    QCOMPARE(form.FindButton(ControlId::cmdPrint), &form.cmdPrint);
    QCOMPARE(form.FindButton(ControlId::mnuAbout), &form.mnuAbout);
    // A look-up of the wrong kind finds nothing.
    QVERIFY(!form.FindLabel(ControlId::fraSG));
    QVERIFY(!form.FindFrame(ControlId::lblMsg));
    QVERIFY(!form.FindButton(ControlId::txtFlow));
    QVERIFY(!form.FindLabel(ControlId::tabOrifice));
    // Every control of the design is found by its own kind.
    for (const ControlDesign& d : DesignTable()) {
        bool found = false;
        switch (d.kind) {
        case Kind::Frame: found = form.FindFrame(d.id); break;
        case Kind::TextField: found = form.FindText(d.id); break;
        case Kind::Label: found = form.FindLabel(d.id); break;
        case Kind::Option: found = form.FindOption(d.id); break;
        case Kind::Combo:
        case Kind::EditableCombo: found = form.FindCombo(d.id); break;
        case Kind::Button: found = form.FindButton(d.id); break;
        default: break;
        }
        QVERIFY2(found, d.name);
    }
}

void TestFormEntryPoints::printAboutClose()
{
    FreshForm f;
    frmBorewise& form = f.form;
    QVERIFY(!form.cmdPrint.enabled && !form.mnuPrint.enabled);
    form.cmdPrint_Click();
    form.mnuPrint_Click();
    QVERIFY(f.platform.boxes.isEmpty());

    form.mnuAbout_Click();
    QCOMPARE(f.platform.abouts, 1);
    QCOMPARE(form.recalculations, 1);

    try {
        form.Form_Unload();
        QFAIL("the program went on");
    } catch (const ProgramEnded& ended) {
        QCOMPARE(ended.code, 0);
    }
    QVERIFY(f.platform.boxes.isEmpty());  // no exit question
}

void TestFormEntryPoints::logoToldOnce()
{
    FreshForm f;
    f.form.LogoNotLoaded();
    f.form.LogoNotLoaded();
    QCOMPARE(f.platform.boxes.size(), 1);
    QVERIFY(f.platform.boxes[0].text.contains(u"TarvellLogo.jpg"_s));
    QVERIFY(f.form.pictureNotices.Told(f.form.logoPath));
}

void TestFormEntryPoints::windowDesign()
{
    // Every control has one row, found by its id; the tab page's rows also through Design.
    for (int i = int(ControlId::None) + 1; i < int(ControlId::End); ++i) {
        const ControlDesign* d = AnyDesign(ControlId(i));
        QVERIFY2(d && d->id == ControlId(i), qPrintable(QString::number(i)));
        QCOMPARE(Design(d->id) != nullptr, d >= DesignTable().data());
    }
    QCOMPARE(int(frmBorewiseDesign().controls.size()), int(ControlId::End) - 1);

    // The window's own controls: the tab and the logo inside the client area, the menus
    // without a place, each item in a menu, no two sharing a shortcut.
    QSet<QString> shortcuts;
    for (const ControlDesign& d : WindowDesign()) {
        if (d.kind != Kind::Menu) {
            QVERIFY2(d.kind == Kind::Tab || d.kind == Kind::Image, d.name);
            QVERIFY2(d.geometry.left >= 0 && d.geometry.top >= 0 && d.geometry.left + d.geometry.width <= FormWidth
                         && d.geometry.top + d.geometry.height <= FormHeight,
                     d.name);
            continue;
        }
        const ControlId menu = ParentOf(d.id);
        QVERIFY2(*d.parent == 0 || (menu != ControlId::None && AnyDesign(menu)->kind == Kind::Menu), d.name);
        if (!d.shortcut.isEmpty()) {
            QVERIFY2(!shortcuts.contains(d.shortcut), d.name);
            shortcuts.insert(d.shortcut);
        }
    }
    QCOMPARE(AnyDesign(ControlId::tabOrifice)->caption, u"&Measurement Orifice"_s);
    QCOMPARE(AnyDesign(ControlId::mnuPrint)->shortcut, u"Ctrl+P"_s);
    QCOMPARE(ParentOf(ControlId::mnuPrint), ControlId::mnuFile);
    QCOMPARE(AnyDesign(ControlId::mnuExit)->caption, u"E&xit"_s);
    QCOMPARE(ParentOf(ControlId::mnuAbout), ControlId::None);

    // The face details the builder reads from the rows.
    QCOMPARE(Design(ControlId::Label5)->align, Align::Right);
    QCOMPARE(Design(ControlId::fraOrifice)->border, Border::None);
    QCOMPARE(Design(ControlId::fraSG)->border, Border::Standard);
    QVERIFY(Design(ControlId::txtOptionsFrame)->decoration);
    QVERIFY(!Design(ControlId::txtFlow)->decoration);
    QCOMPARE(Design(ControlId::lblMsg)->fontSize, 8.25f);
    QVERIFY(Design(ControlId::lblMsg)->announce);

    // Screen-reader names from the labels' captions, in the rows.
    QCOMPARE(AccessibleName(ControlId::txtSGf), u"Flowing Specific Gravity"_s);
    QCOMPARE(AccessibleName(ControlId::cboPressUnit), u"Operating Pressure unit"_s);
    QCOMPARE(AccessibleName(ControlId::cboPipeID), u"Pipe ID"_s);
    QVERIFY(AccessibleName(ControlId::fraSG).isEmpty());
    for (const ControlDesign& d : DesignTable()) {
        if (d.numeric || d.kind == Kind::Combo || d.kind == Kind::EditableCombo)
            QVERIFY2(!d.accessibleName.isEmpty(), d.name);
    }
}

// Selecting an option clears the other options of its frame, and only those: for every option
// of the window, its frame's options as ParentOf tells them over the whole design.
void TestFormEntryPoints::optionsOfAFrame()
{
    const std::vector<ControlDesign>& design = frmBorewiseDesign().controls;
    const auto sameFrame = [](const ControlDesign& d, ControlId id) {
        return d.kind == Kind::Option && ParentOf(d.id) == ParentOf(id);
    };
    for (const ControlDesign& chosen : design) {
        if (chosen.kind != Kind::Option)
            continue;
        FreshForm f;
        frmBorewise& form = f.form;
        int elsewhere = 0;  // the options of other frames, all set before the selection
        for (const ControlDesign& d : design) {
            if (d.kind == Kind::Option)
                form.FindOption(d.id)->value = d.id != chosen.id;
            elsewhere += d.kind == Kind::Option && !sameFrame(d, chosen.id) ? 1 : 0;
        }
        form.Select(*form.FindOption(chosen.id));
        int keptElsewhere = 0;
        for (const ControlDesign& d : design) {
            if (sameFrame(d, chosen.id))
                QVERIFY2(form.FindOption(d.id)->value == (d.id == chosen.id), d.name);
            else if (d.kind == Kind::Option)
                keptElsewhere += form.FindOption(d.id)->value ? 1 : 0;
        }
        QVERIFY2(keptElsewhere > elsewhere / 2, chosen.name);  // its handler may clear a few
    }
}

QTEST_MAIN(TestFormEntryPoints)
#include "TestFormEntryPoints.moc"
