/*
 * Ties the portfolio return to note kind 3 and the account return to kind 8.
 */
#include "promissory_notes/SenetIade.h"

#include "promissory_notes/SenetTurleri.h"

namespace talvo {

TFrmSenetIade::TFrmSenetIade(QWidget* parent) : TFrmCekIade(*senetTuru(3), parent) {}

TFrmSenetCariIade::TFrmSenetCariIade(QWidget* parent) : TFrmCekCaridenIade(*senetTuru(8), parent) {}

} // namespace talvo
