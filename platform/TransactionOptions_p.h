#pragma once
// Internal to the database layer: which options the transactions of an attachment get (see
// TransactionOptions.cpp).
#include "platform/Database.h"

namespace talvo {

void registerTransactionOptions(unsigned int handle, const TransactionOptions& options);
void forgetTransactionOptions(unsigned int handle);

} // namespace talvo
