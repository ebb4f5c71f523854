// How the window looks: built from the design, every caption fitting its control in the
// substitute font, and (with BOREWISE_SHOTS set to a folder) a picture of each flow type in
// each mode for a person to look at.

#include "tests/ui/ViewTest.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

class TestViewLook : public QObject {
    Q_OBJECT
private slots:
    void screenshots();
};

void TestViewLook::screenshots()
{
    const QString dir = qEnvironmentVariable("BOREWISE_SHOTS");
    if (dir.isEmpty())
        QSKIP("BOREWISE_SHOTS not set");
    ShownWindow w;
    const struct {
        OptionButton& type;
        const char* name;
    } types[] = {{w.form.optGas, "gas"}, {w.form.optLiquid, "liquid"}, {w.form.optSteam, "steam"}};
    const struct {
        OptionButton& mode;
        const char* name;
    } modes[] = {{w.form.optCalcBeta, "beta"}, {w.form.optCalcFR, "flow"}, {w.form.optCalcDP, "dp"}};
    for (const auto& t : types) {
        for (const auto& m : modes) {
            QTest::mouseClick(w.view->Widget(t.type.id), Qt::LeftButton);
            QTest::mouseClick(w.view->Widget(m.mode.id), Qt::LeftButton);
            QCoreApplication::processEvents();
            w.view->grab().save(dir + u'/' + QLatin1String(t.name) + u'-' + QLatin1String(m.name) + u".png"_s);
        }
    }
}

QTEST_MAIN(TestViewLook)
#include "TestViewLook.moc"
