#pragma once
// The About box's behaviour, without widgets: loading sets the captions of its text lines, "OK"
// unloads it. It reads and changes nothing of the calculator, so the main window keeps its
// inputs and results across any number of openings.

#include "form/WindowModel.h"

#include <QString>

#include <vector>

namespace borewise {

struct AboutLine {
    const char* label;  // the label's name
    int top;            // in Frame1, 1/1440 inch
    QString caption;    // set when the box loads
};

// The text lines of the box from top to bottom. Lines of a paragraph are 240 apart; a paragraph
// break adds 120.
const std::vector<AboutLine>& AboutLines();

class AboutBox : public WindowModel {
public:
    AboutBox();

    // --- the box as the binder sees it: the text lines, and "OK"
    const FormDesign& Form() const override;
    const HandlerTable& Handlers() override { return handlers_; }

    // Sets the caption of every text line.
    void Form_Load();
    // Unloads the box; the window then closes.
    void cmdExit_Click();

    bool Loaded() const { return loaded_; }
    // The caption of the label `name`, or "" for a label loading has not set.
    QString Caption(const QString& name) const;

private:
    std::vector<Label> lines_;  // beside AboutLines()
    HandlerTable handlers_;
    bool loaded_ = false;
};

}  // namespace borewise
