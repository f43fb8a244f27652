#pragma once
// The account tools (maturity report, consistency checks, offset-voucher list, GL account
// corrections, account import) made known to the screen registry.

namespace talvo {

void registerAccountToolsScreens();

} // namespace talvo
