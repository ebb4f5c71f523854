#pragma once
// The two small windows around the calculator as designed: the start-up window frmSplash and the
// About box (form/Design.h); the Qt windows build their widgets from these tables.

#include "form/Design.h"

namespace borewise {

const FormDesign& SplashDesign();
const FormDesign& AboutBoxDesign();

// The start-up window's logo pictures, read from the program folder.
inline const QString TarvellLogoFile = QStringLiteral("TarvellLogo.jpg");
inline const QString OmbrixLogoFile = QStringLiteral("OmbrixLogo.jpg");

}  // namespace borewise
