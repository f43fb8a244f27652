#pragma once
// Makes the journal-voucher and invoice screens known to the screen registry, with the
// actions "SerbestFisAc" (a voucher, or a new one for an account) and "SSSFaturaAc" (the
// invoice from movements with an opener's presets) that other screens call.
namespace talvo {

void registerInvoicingScreens();

} // namespace talvo
