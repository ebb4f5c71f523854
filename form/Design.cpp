/*
 * Finds a control by its exact, case-sensitive name; the first match in table order wins.
 */
#include "form/Design.h"

namespace borewise {

const ControlDesign* FindControl(const FormDesign& window, QStringView name)
{
    for (const ControlDesign& c : window.controls) {
        if (name == QLatin1StringView(c.name))
            return &c;
    }
    return nullptr;
}

}  // namespace borewise
