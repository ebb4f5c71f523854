#include "form/frmBorewise.h"

namespace borewise {

// Prints the report of the current case.
void frmBorewise::PrintReport() {}

}  // namespace borewise
