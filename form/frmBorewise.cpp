// Start-up, the entry points the window, the batch tool and the tests call, the look-ups, and
// the dispatch of changes and clicks to their handlers. The handlers live beside this file, one
// file per part of the window: frmBorewise_FluidPanel.cpp, frmBorewise_Units.cpp,
// frmBorewise_Pipe.cpp, frmBorewise_Modes.cpp and frmBorewise_Print.cpp.

#include "form/frmBorewise.h"

#include "calc/Calculations.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "form/Layout.h"

#include <algorithm>

namespace borewise {

namespace {

// Prints nothing: every answer of PrintPlatform's defaults.
PrintPlatform& NoPrinting()
{
    static PrintPlatform none;
    return none;
}

template <typename T>
T* FindKind(frmBorewise& form, ControlId id, std::initializer_list<Kind> kinds)
{
    Control* c = form.Find(id);
    const ControlDesign* d = AnyDesign(id);
    if (!c || !d)
        return nullptr;
    for (Kind k : kinds) {
        if (d->kind == k)
            return static_cast<T*>(c);
    }
    return nullptr;
}

}  // namespace

frmBorewise::frmBorewise(Platform& platform) : frmBorewise(platform, NoPrinting()) {}

frmBorewise::frmBorewise(Platform& platform, PrintPlatform& printing) : platform_(platform), printing_(printing)
{
    const auto put = [this](Control& c, Kind kind) {
        controls_[std::size_t(c.id)] = &c;
        kinds_[std::size_t(c.id)] = kind;
    };
    for (TextField* t : {&txtSGf, &txtSGb, &txtTf, &txtZf, &txtDensity, &txtPf, &txtGasSGb, &txtMaskNomSize,
                         &txtOptionsFrame, &txtFlow, &txtDeltaP, &txtBeta, &txtOriBoreDia, &txtFlowTypeFrame})
        put(*t, Kind::TextField);
    for (ComboBox* c : {&cboZfDensityUnit, &cboDensityUnit, &cboPressUnit, &cboNomSize, &cboPipeIDUnit, &cboPipeID,
                        &cboFlowUnit, &cboTimeUnit, &cboDeltaPunit, &cboOriBoreUnit})
        put(*c, Kind::Combo);
    for (OptionButton* o : {&optSgUser, &optSgCalc, &optDegF, &optDegC, &optCompCorrNone, &optCompDensity, &optCompZf,
                            &optSaturated, &optSuperheated, &optSteamUser, &optSteamTbl, &optPgauge, &optPabsolute,
                            &optCalcFR, &optCalcDP, &optCalcBeta, &optLiquid, &optSteam, &optGas})
        put(*o, Kind::Option);
    for (Frame* f : {&fraSG, &fraTemp, &fraCompCorrection, &fraZfCompWarning, &fraDensity, &fraSteam1, &fraSteam2,
                     &fraPress, &fraGasSG, &fraOrifice, &fraPipe, &fraCalcOptions, &fraFlowrate, &fraDeltaP,
                     &fraPlateThicknessWarning, &fraBeta, &fraOriBoreDiameter, &fraFlowType})
        put(*f, Kind::Frame);
    for (Label* l : {&lblSGf1, &lblSGf2, &lblSGb1, &lblSGb2, &lblTf, &lblCompCorr, &lbl1ZfCompWarning,
                     &lbl2ZfCompWarning, &lblDensity, &lblSteamTbl, &lblPf, &Label1, &Label3, &Label5, &Label6, &Label2,
                     &lbl1PlateThicknessWarning, &lbl2PlateThicknessWarning, &lblMsg})
        put(*l, Kind::Label);
    for (Button* b : {&cmdPrint, &cmdExit, &mnuFile, &mnuOpenCase, &mnuSaveCase, &mnuSaveCaseAs, &mnuRecentCases,
                       &mnuPrint, &mnuSavePdf, &mnuExit, &mnuAbout})
        put(*b, Kind::Button);

    // Design-time state: captions, positions, limits and colours as laid out.
    for (const ControlDesign& d : DesignTable()) {
        parents_[std::size_t(d.id)] = d.parent;
        Control* c = controls_[std::size_t(d.id)];
        if (!c)
            continue;
        c->geometry = d.geometry;
        switch (kinds_[std::size_t(d.id)]) {
        case Kind::TextField: {
            auto* t = static_cast<TextField*>(c);
            t->maxLength = d.maxLength;
            t->back = d.back;
            t->tabStop = d.tabIndex >= 0;
            break;
        }
        case Kind::Option: {
            auto* o = static_cast<OptionButton*>(c);
            o->caption = d.caption;
            o->back = d.back;
            break;
        }
        default:
            if (d.kind == Kind::Frame) {
                static_cast<Frame*>(c)->caption = d.caption;
                static_cast<Frame*>(c)->back = d.back;
            } else if (d.kind == Kind::Label) {
                static_cast<Label*>(c)->caption = d.caption;
                static_cast<Label*>(c)->back = d.back;
                static_cast<Label*>(c)->transparent = d.transparent;
            } else if (d.kind == Kind::Button) {
                static_cast<Button*>(c)->caption = d.caption;
            }
            break;
        }
        if (d.kind == Kind::EditableCombo)
            static_cast<ComboBox*>(c)->editable = true;
    }
    lblMsg.transparent = false;
    lblMsg.back = Colour::LightGrey;
    fraPlateThicknessWarning.caption = QStringLiteral("Frame1");
    mnuFile.caption = QStringLiteral("&File");
    mnuPrint.caption = QStringLiteral("&Print");
    mnuSavePdf.caption = QStringLiteral("&Save as PDF...");
    mnuOpenCase.caption = QStringLiteral("&Open Case...");
    mnuSaveCase.caption = QStringLiteral("&Save Case");
    mnuSaveCaseAs.caption = QStringLiteral("Save Case &As...");
    mnuRecentCases.caption = QStringLiteral("Recent Cases");
    mnuRecentCases.enabled = false;
    mnuExit.caption = QStringLiteral("E&xit");
    mnuAbout.caption = QStringLiteral("&About");
    optDegF.value = true;
    optPgauge.value = true;
}

// --- entry points

void frmBorewise::SetText(TextField& field, const QString& text) { borewise::SetText(*this, field, text); }

void frmBorewise::Select(ComboBox& combo, int row)
{
    if (row < 0 || row >= combo.rows.size())
        row = -1;
    combo.editText = QString();
    if (combo.index == row)
        return;
    combo.index = row;
    if (row >= 0)
        Clicked(combo);
}

void frmBorewise::Select(OptionButton& option)
{
    if (option.value)
        return;
    const ControlId group = parents_[std::size_t(option.id)];
    for (std::size_t i = 0; i < ControlCount; ++i) {
        if (kinds_[i] == Kind::Option && parents_[i] == group)
            static_cast<OptionButton*>(controls_[i])->value = false;
    }
    option.value = true;
    Clicked(option);
}

void frmBorewise::SetFocus(ControlId id)
{
    if (id != ControlId::None && (!EffectivelyVisible(id) || !EffectivelyEnabled(id)))
        return;
    focus = id;
    if (IsNumericField(id))
        NumericField_GotFocus(*FindText(id));
}

void frmBorewise::Type(QStringView keys)
{
    TextField* field = FindText(focus);
    if (!field || field->locked)
        return;
    for (QChar ch : keys) {
        const int key = ch == QChar(KeyDelete) ? KeyDelete : NumericField_KeyPress(*field, ch.unicode());
        if (key == KeyDropped)
            continue;
        QString text = field->text;
        int caret = field->selStart;
        if (key == KeyBackspace || key == KeyDelete) {
            if (field->selLength > 0)
                text.remove(field->selStart, field->selLength);
            else if (key == KeyBackspace && caret > 0)
                text.remove(--caret, 1);
            else if (key == KeyDelete)
                text.remove(caret, 1);
        } else {
            text.remove(field->selStart, field->selLength);
            if (field->maxLength > 0 && text.size() >= field->maxLength)
                continue;
            text.insert(caret, QChar(key));
            ++caret;
        }
        field->selStart = caret;
        field->selLength = 0;
        SetText(*field, text);
        // A handler that rewrote the field (the beta limit empties it) leaves the caret at the
        // end of the new text, as a text field does after its text is set.
        if (field->text != text) {
            field->selStart = int(field->text.size());
            field->selLength = 0;
        }
    }
}

void frmBorewise::UserEdit(TextField& field, const QString& text, int caret)
{
    if (field.locked)
        return;
    // The typing limit holds for a pasted or dropped text as for typed keys; what lies beyond
    // it is left out, and the data checks judge the rest.
    const QString kept = field.maxLength > 0 ? text.left(field.maxLength) : text;
    field.selStart = caret < 0 ? int(kept.size()) : std::min(caret, int(kept.size()));
    field.selLength = 0;
    SetText(field, kept);
    if (field.text != kept) {
        field.selStart = int(field.text.size());
        field.selLength = 0;
    }
}

void frmBorewise::SetSelection(TextField& field, int selStart, int selLength)
{
    const int size = int(field.text.size());
    field.selStart = std::clamp(selStart, 0, size);
    field.selLength = std::clamp(selLength, 0, size - field.selStart);
}

void frmBorewise::EditComboText(ComboBox& combo, const QString& text)
{
    if (!combo.editable)
        return;
    combo.editText = text == combo.Text() ? QString() : text;
}

Control* frmBorewise::Find(ControlId id)
{
    return std::size_t(id) < ControlCount ? controls_[std::size_t(id)] : nullptr;
}

TextField* frmBorewise::FindText(ControlId id)
{
    return std::size_t(id) < ControlCount && kinds_[std::size_t(id)] == Kind::TextField ? static_cast<TextField*>(Find(id))
                                                                                : nullptr;
}

ComboBox* frmBorewise::FindCombo(ControlId id)
{
    return std::size_t(id) < ControlCount && kinds_[std::size_t(id)] == Kind::Combo ? static_cast<ComboBox*>(Find(id))
                                                                                 : nullptr;
}

OptionButton* frmBorewise::FindOption(ControlId id)
{
    return std::size_t(id) < ControlCount && kinds_[std::size_t(id)] == Kind::Option
               ? static_cast<OptionButton*>(Find(id))
               : nullptr;
}

Label* frmBorewise::FindLabel(ControlId id) { return FindKind<Label>(*this, id, {Kind::Label}); }
Frame* frmBorewise::FindFrame(ControlId id) { return FindKind<Frame>(*this, id, {Kind::Frame}); }
Button* frmBorewise::FindButton(ControlId id) { return FindKind<Button>(*this, id, {Kind::Button, Kind::Menu}); }

bool frmBorewise::EffectivelyVisible(ControlId id)
{
    for (Control* c = Find(id); c; c = Find(parents_[std::size_t(c->id)])) {
        if (!c->visible)
            return false;
    }
    return true;
}

bool frmBorewise::EffectivelyEnabled(ControlId id)
{
    for (Control* c = Find(id); c; c = Find(parents_[std::size_t(c->id)])) {
        if (!c->enabled)
            return false;
    }
    return true;
}

bool frmBorewise::IsNumericField(ControlId id) const
{
    switch (id) {
    case ControlId::txtFlow: case ControlId::txtDeltaP: case ControlId::txtBeta: case ControlId::txtOriBoreDia:
    case ControlId::txtSGf: case ControlId::txtSGb: case ControlId::txtDensity: case ControlId::txtZf:
    case ControlId::txtTf: case ControlId::txtPf: case ControlId::txtGasSGb:
        return true;
    default:
        return false;
    }
}

// --- event dispatch

void frmBorewise::TextChanged(TextField& field)
{
    switch (field.id) {
    case ControlId::txtFlow: txtFlow_Change(); break;
    case ControlId::txtDeltaP: txtDeltaP_Change(); break;
    case ControlId::txtBeta: txtBeta_Change(); break;
    case ControlId::txtOriBoreDia: txtOriBoreDia_Change(); break;
    case ControlId::txtSGf: txtSGf_Change(); break;
    case ControlId::txtSGb: txtSGb_Change(); break;
    case ControlId::txtDensity: txtDensity_Change(); break;
    case ControlId::txtTf: txtTf_Change(); break;
    case ControlId::txtPf: txtPf_Change(); break;
    case ControlId::txtGasSGb: txtGasSGb_Change(); break;
    case ControlId::txtZf: txtZf_Change(); break;
    default: break;
    }
}

void frmBorewise::Clicked(ComboBox& combo)
{
    switch (combo.id) {
    case ControlId::cboFlowUnit: cboFlowUnit_Click(); break;
    case ControlId::cboTimeUnit: cboTimeUnit_Click(); break;
    case ControlId::cboDeltaPunit: cboDeltaPunit_Click(); break;
    case ControlId::cboPressUnit: cboPressUnit_Click(); break;
    case ControlId::cboDensityUnit: cboDensityUnit_Click(); break;
    case ControlId::cboZfDensityUnit: cboZfDensityUnit_Click(); break;
    case ControlId::cboPipeIDUnit: cboPipeIDUnit_Click(); break;
    case ControlId::cboOriBoreUnit: cboOriBoreUnit_Click(); break;
    case ControlId::cboNomSize: cboNomSize_Click(); break;
    case ControlId::cboPipeID: cboPipeID_Click(); break;
    default: break;
    }
}

void frmBorewise::Clicked(OptionButton& option)
{
    switch (option.id) {
    case ControlId::optLiquid: optLiquid_Click(); break;
    case ControlId::optSteam: optSteam_Click(); break;
    case ControlId::optGas: optGas_Click(); break;
    case ControlId::optSgCalc: optSgCalc_Click(); break;
    case ControlId::optSgUser: optSgUser_Click(); break;
    case ControlId::optSaturated: optSaturated_Click(); break;
    case ControlId::optSuperheated: optSuperheated_Click(); break;
    case ControlId::optSteamTbl: optSteamTbl_Click(); break;
    case ControlId::optSteamUser: optSteamUser_Click(); break;
    case ControlId::optDegF: optDegF_Click(); break;
    case ControlId::optDegC: optDegC_Click(); break;
    case ControlId::optPgauge: optPgauge_Click(); break;
    case ControlId::optPabsolute: optPabsolute_Click(); break;
    case ControlId::optCompCorrNone: optCompCorrNone_Click(); break;
    case ControlId::optCompDensity: optCompDensity_Click(); break;
    case ControlId::optCompZf: optCompZf_Click(); break;
    case ControlId::optCalcFR: optCalcFR_Click(); break;
    case ControlId::optCalcDP: optCalcDP_Click(); break;
    case ControlId::optCalcBeta: optCalcBeta_Click(); break;
    default: break;
    }
}

void frmBorewise::Recalculate()
{
    ++recalculations;
    DoOrificeCalculations(*this, platform_);
}

void frmBorewise::RecalculateUnlessSuppressed()
{
    if (!SuppressCalc)
        Recalculate();
}

void frmBorewise::Fatal(const QString& message)
{
    Msg = message;
    FatalError(*this, platform_);
}

// --- start-up

void frmBorewise::Form_Load()
{
    const QSize screen = platform_.ScreenSize();
    // A screen smaller than the window puts it at the left edge, so that all of it can be reached.
    formLeft = std::max(0, (screen.width() * TwipsPerPixel - FormWidth) / 2);
    formTop = screen.height() > 500 ? std::max(0, (screen.height() * TwipsPerPixel - FormHeight) / 2) : 0;
    SuppressCalc = true;
    FlowType = Fluid::Gas;
    LoadcboPipeIDUnit();
    LoadcboPressUnit();
    LoadcboDeltaPUnit();
    LoadcboDensityUnit();
    LoadcboNomSize();
    LoadcboPipeID();
    logoPath = AppPath + QStringLiteral("TarvellLogo.jpg");
    fraPlateThicknessWarning.back = Colour::Yellow;
    Select(optCompCorrNone);
    Select(optCalcBeta);
}

void frmBorewise::RestartFrom(const frmBorewise& fresh)
{
    RestoreFrom(fresh);
    formLeft = fresh.formLeft;
    formTop = fresh.formTop;
    if (logoPath.data_ptr() != fresh.logoPath.data_ptr())
        logoPath = fresh.logoPath;
    recalculations = fresh.recalculations;
    activated_ = fresh.activated_;
}

void frmBorewise::TakeCaseFrom(const frmBorewise& other)
{
    const QString appPath = AppPath;
    const bool recent = mnuRecentCases.enabled;
    CalculatorState::operator=(other);
    AppPath = appPath;
    mnuRecentCases.enabled = recent;
    focus = ControlId::None;
}

void frmBorewise::Form_Activate()
{
    // Only the first activation selects the gas flow type; returning from a dialog does not.
    if (SuppressCalc && !activated_) {
        activated_ = true;
        Select(optGas);
    }
}

// --- numeric fields and exit

void frmBorewise::NumericField_GotFocus(TextField& field)
{
    field.selStart = 0;
    field.selLength = int(field.text.size());
}

int frmBorewise::NumericField_KeyPress(TextField& field, int key)
{
    return NumericKeyFilter(key, field.text, field.selStart, field.selLength);
}

void frmBorewise::cmdExit_Click()
{
    if (!caseFiles || caseFiles->MayDiscard())
        ProgramExit(*this, platform_);
}

void frmBorewise::mnuExit_Click() { cmdExit_Click(); }

void frmBorewise::mnuOpenCase_Click()
{
    if (caseFiles)
        caseFiles->mnuOpenCase_Click();
}

void frmBorewise::mnuSaveCase_Click()
{
    if (caseFiles)
        caseFiles->mnuSaveCase_Click();
}

void frmBorewise::mnuSaveCaseAs_Click()
{
    if (caseFiles)
        caseFiles->mnuSaveCaseAs_Click();
}

void frmBorewise::mnuRecentCase_Click(const QString& path)
{
    if (caseFiles)
        caseFiles->mnuRecentCase_Click(path);
}

void frmBorewise::mnuAbout_Click() { platform_.ShowAbout(); }

void frmBorewise::Form_Unload()
{
    if (!caseFiles || caseFiles->MayDiscard())
        platform_.ExitProgram(0);
}

void frmBorewise::LogoNotLoaded()
{
    pictureNotices.Tell(platform_, {logoPath});
}

}  // namespace borewise
