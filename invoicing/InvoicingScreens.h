#pragma once
// Makes the journal-voucher screens known to the screen registry, with the action
// "SerbestFisAc" that other screens call to open a voucher or a new one for an account.
namespace talvo {

void registerInvoicingScreens();

} // namespace talvo
