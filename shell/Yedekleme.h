#pragma once
// The menu command "TDm.VeritabaniYedekle": the day's backup with a progress window.

namespace talvo {

void registerBackupCommand();

} // namespace talvo
