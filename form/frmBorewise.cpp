// Start-up, the entry points the window, the batch tool and the tests call, the look-ups, and
// the dispatch of changes and clicks to their handlers. The handlers live beside this file, one
// file per part of the window: frmBorewise_FluidPanel.cpp, frmBorewise_Units.cpp,
// frmBorewise_Pipe.cpp, frmBorewise_Modes.cpp and frmBorewise_Print.cpp.

#include "form/frmBorewise.h"

#include "calc/Calculations.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "form/Layout.h"
#include "form/UserGuide.h"

#include <algorithm>
#include <vector>

namespace borewise {

namespace {

// Prints nothing: every answer of PrintPlatform's defaults.
PrintPlatform& NoPrinting()
{
    // One object serves every window built without a PrintPlatform. It is static because the
    // window keeps a reference to it for its whole life.
    static PrintPlatform none;
    return none;
}

// The handler of each control's change (text fields) or click (the others), by id.
const std::array<frmBorewise::Handler, std::size_t(ControlId::End)>& ChangeAndClickHandlers()
{
    using F = frmBorewise;
    // Built on the first call and then shared by all windows. Text field changes and clicks stand
    // in one table, since a control has a single handler here, and the id is the index, so finding
    // one needs no search.
    static const auto table = [] {
        const std::pair<ControlId, F::Handler> rows[] = {
            {ControlId::txtFlow, &F::txtFlow_Change},
            {ControlId::txtDeltaP, &F::txtDeltaP_Change},
            {ControlId::txtBeta, &F::txtBeta_Change},
            {ControlId::txtOriBoreDia, &F::txtOriBoreDia_Change},
            {ControlId::txtSGf, &F::txtSGf_Change},
            {ControlId::txtSGb, &F::txtSGb_Change},
            {ControlId::txtDensity, &F::txtDensity_Change},
            {ControlId::txtTf, &F::txtTf_Change},
            {ControlId::txtPf, &F::txtPf_Change},
            {ControlId::txtGasSGb, &F::txtGasSGb_Change},
            {ControlId::txtZf, &F::txtZf_Change},
            {ControlId::cboFlowUnit, &F::cboFlowUnit_Click},
            {ControlId::cboTimeUnit, &F::cboTimeUnit_Click},
            {ControlId::cboDeltaPunit, &F::cboDeltaPunit_Click},
            {ControlId::cboPressUnit, &F::cboPressUnit_Click},
            {ControlId::cboDensityUnit, &F::cboDensityUnit_Click},
            {ControlId::cboZfDensityUnit, &F::cboZfDensityUnit_Click},
            {ControlId::cboPipeIDUnit, &F::cboPipeIDUnit_Click},
            {ControlId::cboOriBoreUnit, &F::cboOriBoreUnit_Click},
            {ControlId::cboNomSize, &F::cboNomSize_Click},
            {ControlId::cboPipeID, &F::cboPipeID_Click},
            {ControlId::optLiquid, &F::optLiquid_Click},
            {ControlId::optSteam, &F::optSteam_Click},
            {ControlId::optGas, &F::optGas_Click},
            {ControlId::optSgCalc, &F::optSgCalc_Click},
            {ControlId::optSgUser, &F::optSgUser_Click},
            {ControlId::optSaturated, &F::optSaturated_Click},
            {ControlId::optSuperheated, &F::optSuperheated_Click},
            {ControlId::optSteamTbl, &F::optSteamTbl_Click},
            {ControlId::optSteamUser, &F::optSteamUser_Click},
            {ControlId::optDegF, &F::optDegF_Click},
            {ControlId::optDegC, &F::optDegC_Click},
            {ControlId::optPgauge, &F::optPgauge_Click},
            {ControlId::optPabsolute, &F::optPabsolute_Click},
            {ControlId::optCompCorrNone, &F::optCompCorrNone_Click},
            {ControlId::optCompDensity, &F::optCompDensity_Click},
            {ControlId::optCompZf, &F::optCompZf_Click},
            {ControlId::optCalcFR, &F::optCalcFR_Click},
            {ControlId::optCalcDP, &F::optCalcDP_Click},
            {ControlId::optCalcBeta, &F::optCalcBeta_Click},
            {ControlId::cmdPrint, &F::cmdPrint_Click},
            {ControlId::cmdExit, &F::cmdExit_Click},
            {ControlId::mnuOpenCase, &F::mnuOpenCase_Click},
            {ControlId::mnuSaveCase, &F::mnuSaveCase_Click},
            {ControlId::mnuSaveCaseAs, &F::mnuSaveCaseAs_Click},
            {ControlId::mnuPrint, &F::mnuPrint_Click},
            {ControlId::mnuSavePdf, &F::mnuSavePdf_Click},
            {ControlId::mnuExit, &F::mnuExit_Click},
            {ControlId::mnuMethodSheet, &F::mnuMethodSheet_Click},
            {ControlId::mnuSteamProperties, &F::mnuSteamProperties_Click},
            {ControlId::mnuFlowTable, &F::mnuFlowTable_Click},
            {ControlId::mnuUserGuide, &F::mnuUserGuide_Click},
            {ControlId::mnuAbout, &F::mnuAbout_Click},
        };
        // The empty braces set every entry to a null member pointer. Controls without a row above
        // keep it, and both the constructor and RunHandler test for it.
        std::array<F::Handler, std::size_t(ControlId::End)> byId{};
        for (const auto& [id, handler] : rows)
            byId[std::size_t(id)] = handler;
        return byId;
    }();
    return table;
}

// The option buttons of each frame as designed, by the frame's id: selecting one clears the others
// of its frame, which then reads a few options instead of every control's kind and parent (the
// batch tool selects 7 options a row; that walk took 3,500 instructions of a row's 42,000).
using OptionGroups = std::array<std::vector<ControlId>, std::size_t(ControlId::End)>;
// Only rows of kind Option are entered, which is what lets Select cast each id of a group to
// OptionButton without checking its kind. A frame without options has an empty list.
const OptionGroups& OptionsByFrame()
{
    static const OptionGroups groups = [] {
        OptionGroups byFrame;
        for (const ControlDesign& d : frmBorewiseDesign().controls)
            if (d.kind == Kind::Option)
                byFrame[std::size_t(ParentOf(d.id))].push_back(d.id);
        return byFrame;
    }();
    return groups;
}

}  // namespace

frmBorewise::frmBorewise(Platform& platform) : frmBorewise(platform, NoPrinting()) {}

frmBorewise::frmBorewise(Platform& platform, PrintPlatform& printing) : platform_(platform), printing_(printing)
{
    // This must come before the loop over the design, because Find reads controls_ there. An id
    // that Controls() does not list stays nullptr, and its design row then sets a kind but no
    // state.
    for (Control* c : Controls())
        controls_[std::size_t(c->id)] = c;
    for (const ControlDesign& d : frmBorewiseDesign().controls) {
        kinds_[std::size_t(d.id)] = d.kind;
        if (Control* c = Find(d.id))
            ApplyDesign(*c, d);
        // Only buttons and menu items with a handler get a row, so options and drop-downs never
        // run through clicks_; they go through Select. Each row captures this, so the rows serve
        // this object alone. The id is copied into the lambda because d ends with the loop.
        if ((d.kind == Kind::Button || d.kind == Kind::Menu) && ChangeAndClickHandlers()[std::size_t(d.id)])
            clicks_.push_back({d.name, Event::Click, [this, id = d.id] { Click(id); }});
    }
    // These values differ from the design, so they are set after ApplyDesign, which would
    // overwrite the caption. The two options are set directly and not through Select, so no _Click
    // handler runs during construction.
    fraPlateThicknessWarning.caption = QStringLiteral("Frame1");
    mnuRecentCases.enabled = false;
    optDegF.value = true;
    optPgauge.value = true;
}

// --- entry points

void frmBorewise::SetText(TextField& field, const QString& text) { borewise::SetText(*this, field, text); }

void frmBorewise::Select(ComboBox& combo, int row)
{
    // SelectRow returns false for an unchanged row and also for a cleared one, so selecting -1
    // changes the state without running the _Click.
    if (SelectRow(combo, row))
        RunHandler(combo.id);
}

void frmBorewise::Select(OptionButton& option)
{
    if (option.value)
        return;
    // The group contains the option itself, so its value is set only after the loop. The pointers
    // are used without a null test: every option in the design must be among Controls().
    for (const ControlId id : OptionsByFrame()[std::size_t(ParentOf(option.id))])
        static_cast<OptionButton*>(controls_[std::size_t(id)])->value = false;
    option.value = true;
    RunHandler(option.id);
}

void frmBorewise::SetFocus(ControlId id)
{
    // None skips the test, so the focus can be taken from all controls. A refused control leaves
    // the focus where it was.
    if (id != ControlId::None && (!EffectivelyVisible(id) || !EffectivelyEnabled(id)))
        return;
    focus = id;
    if (IsNumericField(id))
        NumericField_GotFocus(*FindText(id));
}

void frmBorewise::Type(QStringView keys)
{
    // The field is looked up once, so all the keys go to it even when a handler moves the focus
    // between two of them. When the focus is on no text field, the keys are dropped.
    if (TextField* field = FindText(focus))
        TypeInto(
            *field, keys, [this](const TextField& f, int key) { return NumericField_KeyPress(f, key); },
            [this](TextField& f, const QString& text) { SetText(f, text); });
}

void frmBorewise::Type(TextField& field, QStringView keys)
{
    // The focus is set directly, because SetFocus would select the whole text of a numeric field
    // and lose the caret. With the caret after the 1 of "12", an accepted 5 gives "152"; with
    // everything selected it would leave "5".
    focus = field.id;
    Type(keys);
}

void frmBorewise::UserEdit(TextField& field, const QString& text, int caret)
{
    EditWhole(field, text, caret, [this](TextField& f, const QString& kept) { SetText(f, kept); });
}

const FormDesign& frmBorewise::Form() const { return frmBorewiseDesign(); }

Control* frmBorewise::Find(std::string_view name)
{
    for (const ControlDesign& d : frmBorewiseDesign().controls) {
        if (name == d.name)
            return Find(d.id);
    }
    return nullptr;
}

const HandlerTable& frmBorewise::Handlers() { return clicks_; }

void frmBorewise::SetFocus(std::string_view name)
{
    // An unknown name changes nothing; it does not clear the focus.
    for (const ControlDesign& d : frmBorewiseDesign().controls) {
        if (name == d.name) {
            SetFocus(d.id);
            return;
        }
    }
}

std::string_view frmBorewise::Focus() const
{
    // A focus without a design row gives an empty view. Otherwise the view points at the name held
    // by the design row, so nothing is copied.
    const ControlDesign* d = AnyDesign(focus);
    return d ? std::string_view(d->name) : std::string_view();
}

Control* frmBorewise::Find(ControlId id)
{
    // The bound keeps End and anything above it out of the array. The result is also nullptr for
    // an id within range whose control the model does not keep.
    return std::size_t(id) < ControlCount ? controls_[std::size_t(id)] : nullptr;
}

Control* frmBorewise::FindKind(ControlId id, Kind kind, Kind alsoKind)
{
    Control* c = Find(id);
    // The casts in the typed Find functions below rest on this test of the designed kind. A
    // function that accepts a single kind passes it twice.
    return c && (kinds_[std::size_t(id)] == kind || kinds_[std::size_t(id)] == alsoKind) ? c : nullptr;
}

TextField* frmBorewise::FindText(ControlId id)
{
    return static_cast<TextField*>(FindKind(id, Kind::TextField, Kind::TextField));
}

ComboBox* frmBorewise::FindCombo(ControlId id)
{
    return static_cast<ComboBox*>(FindKind(id, Kind::Combo, Kind::EditableCombo));
}

OptionButton* frmBorewise::FindOption(ControlId id)
{
    return static_cast<OptionButton*>(FindKind(id, Kind::Option, Kind::Option));
}

Label* frmBorewise::FindLabel(ControlId id) { return static_cast<Label*>(FindKind(id, Kind::Label, Kind::Label)); }

Frame* frmBorewise::FindFrame(ControlId id) { return static_cast<Frame*>(FindKind(id, Kind::Frame, Kind::Frame)); }

Button* frmBorewise::FindButton(ControlId id)
{
    return static_cast<Button*>(FindKind(id, Kind::Button, Kind::Menu));
}

bool frmBorewise::EffectivelyVisible(ControlId id)
{
    // Walks from the control through its containers and stops at the first id without a control. A
    // visible option in a hidden frame therefore counts as hidden, while an id that has no control
    // at all counts as visible.
    for (Control* c = Find(id); c; c = Find(ParentOf(c->id))) {
        if (!c->visible)
            return false;
    }
    return true;
}

bool frmBorewise::EffectivelyEnabled(ControlId id)
{
    // The same walk on the enabled flag: disabling a frame disables what it contains without
    // touching the flags of the controls inside, so they come back as they were when the frame is
    // enabled again.
    for (Control* c = Find(id); c; c = Find(ParentOf(c->id))) {
        if (!c->enabled)
            return false;
    }
    return true;
}

bool frmBorewise::IsNumericField(ControlId id) const
{
    const ControlDesign* d = borewise::Design(id);
    return d && d->numeric;
}

// --- event dispatch

void frmBorewise::TextChanged(TextField& field) { RunHandler(field.id); }

void frmBorewise::RunHandler(ControlId id)
{
    if (std::size_t(id) < ControlCount) {
        // The range test comes first, as the id is used as an index; the null test then covers
        // controls that have no handler.
        if (const Handler handler = ChangeAndClickHandlers()[std::size_t(id)])
            (this->*handler)();
    }
}

void frmBorewise::Click(ControlId id)
{
    // Without this test the id of a text field would run its _Change, because changes and clicks
    // share one handler table.
    if (FindButton(id))
        RunHandler(id);
}

void frmBorewise::Recalculate()
{
    // Counted before the calculation, so a run that ends early is included.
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
    // FatalError receives the state and not the message, so Msg has to be set before the call.
    // This function is declared noreturn, so FatalError must not come back.
    Msg = message;
    FatalError(*this, platform_);
}

// --- start-up

void frmBorewise::Form_Load()
{
    // The screen size is in pixels and the form's size in twips, so the screen is converted before
    // half of the space left over becomes the margin.
    const QSize screen = platform_.ScreenSize();
    // A screen smaller than the window puts it at the left edge, so that all of it can be reached.
    formLeft = std::max(0, (screen.width() * TwipsPerPixel - FormWidth) / 2);
    // A screen of 500 pixels or less in height puts the window at the top; from 501 it is centred,
    // but never above the top edge.
    formTop = screen.height() > 500 ? std::max(0, (screen.height() * TwipsPerPixel - FormHeight) / 2) : 0;
    // Set before the lists are loaded and the options selected, because the handlers these run
    // would otherwise recalculate on a half-filled window. It is not cleared here: Form_Activate
    // selects the gas flow type only while it is still set.
    SuppressCalc = true;
    // Only the variable is set here; the option itself and its _Click follow in Form_Activate.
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
    // Compares the shared buffers and not the characters: when both strings already use the same
    // one, the assignment and its reference counting are skipped.
    if (logoPath.data_ptr() != fresh.logoPath.data_ptr())
        logoPath = fresh.logoPath;
    recalculations = fresh.recalculations;
    activated_ = fresh.activated_;
}

void frmBorewise::TakeCaseFrom(const frmBorewise& other)
{
    // RestoreFrom overwrites both values with those of the other window, so they are saved first
    // and put back after it. The focus is cleared after it for the same reason.
    const QString appPath = AppPath;
    const bool recent = mnuRecentCases.enabled;
    // What this window holds of a case it took over before and `other` still holds is left as
    // it stands: the flow table's copy takes one case after another, most of whose texts and
    // lists it holds already.
    RestoreFrom(other);
    AppPath = appPath;
    mnuRecentCases.enabled = recent;
    focus = ControlId::None;
}

void frmBorewise::Form_Activate()
{
    // Only the first activation selects the gas flow type; returning from a dialog does not.
    if (SuppressCalc && !activated_) {
        // Set before the selection, so that another activation arriving while optGas_Click runs
        // does not select again.
        activated_ = true;
        Select(optGas);
    }
}

// --- numeric fields and exit

void frmBorewise::NumericField_GotFocus(TextField& field) { SelectAll(field); }

int frmBorewise::NumericField_KeyPress(const TextField& field, int key) const
{
    return NumericKeyFilter(key, field.text, field.selStart, field.selLength);
}

void frmBorewise::cmdExit_Click()
{
    // Without case files there is nothing to ask and the program ends at once. The null test must
    // stand first, as it guards the call. The menu's Exit comes through here too.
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

void frmBorewise::mnuMethodSheet_Click()
{
    // Calling an empty std::function throws, so this test is what makes the menu item do nothing
    // when no window opener was set. The two handlers below follow the same rule.
    if (openMethodSheet)
        openMethodSheet();
}

void frmBorewise::mnuSteamProperties_Click()
{
    if (openSteamProperties)
        openSteamProperties();
}

void frmBorewise::mnuFlowTable_Click()
{
    if (openFlowTable)
        openFlowTable();
}

QString frmBorewise::ResultLine() const
{
    // Reads the caption from the design and not from the control's present state. The row is used
    // without a null test, so each id passed here must have one.
    const auto caption = [](ControlId frame) { return AnyDesign(frame)->caption; };
    const auto part = [](const QString& name, const QString& value, const QString& unit) -> QString {
        const QString named = name + u": " + value;
        return unit.isEmpty() ? named : named + u' ' + unit;
    };
    QStringList parts;
    // The selected mode decides which field must be filled for there to be a result. The flow rate
    // and the differential pressure add their own part in front; the beta mode adds none, because
    // beta and bore follow for every mode and would appear twice.
    if (optCalcFR.value) {
        if (txtFlow.text.isEmpty())
            return QString();
        const QString per = AnyDesign(ControlId::Label2)->caption.toLower();
        const QString unit = cboFlowUnit.ShownText() + u' ' + per + u' ' + cboTimeUnit.ShownText();
        parts << part(caption(ControlId::fraFlowrate), txtFlow.text, unit);
    } else if (optCalcDP.value) {
        if (txtDeltaP.text.isEmpty())
            return QString();
        parts << part(caption(ControlId::fraDeltaP), txtDeltaP.text, cboDeltaPunit.ShownText());
    } else if (txtBeta.text.isEmpty()) {
        return QString();
    }
    parts << part(caption(ControlId::fraBeta), txtBeta.text, QString());
    parts << part(caption(ControlId::fraOriBoreDiameter), txtOriBoreDia.text, cboOriBoreUnit.ShownText());
    return parts.join(u"; ");
}

void frmBorewise::mnuUserGuide_Click()
{
    if (!userGuidePath.isEmpty() && openUserGuide) {
        openUserGuide();
        return;
    }
    // Reached when there is no path or no help window. The empty path is tested first, so
    // OpenDocument is never asked to open one; the box below then receives the empty path and can
    // say that the guide is missing.
    if (!userGuidePath.isEmpty() && platform_.OpenDocument(userGuidePath))
        return;
    platform_.MessageBox(UserGuideNotShown(userGuidePath), FormCaption, MsgIcon::Information, MsgButtons::Ok);
}

void frmBorewise::Form_Unload()
{
    // Asks about the case as cmdExit_Click does, but then calls ExitProgram directly and not
    // through ProgramExit.
    if (!caseFiles || caseFiles->MayDiscard())
        platform_.ExitProgram(0);
}

void frmBorewise::LogoNotLoaded()
{
    pictureNotices.Tell(platform_, {logoPath});
}

}  // namespace borewise
