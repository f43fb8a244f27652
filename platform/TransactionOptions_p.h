#pragma once
// Internal to the database layer: which options the transactions of an attachment get (see
// TransactionOptions.cpp).
#include "platform/Database.h"

namespace talvo {

void registerTransactionOptions(unsigned int handle, const TransactionOptions& options);
void forgetTransactionOptions(unsigned int handle);
// The block the next transactions of an attachment start with is replaced; returns the one
// it had (empty: none).
QByteArray swapTransactionBlock(unsigned int handle, const QByteArray& block);
// Read only, never waiting: the database as it stood when the transaction began.
QByteArray snapshotBlock();

} // namespace talvo
