#pragma once
// The small text helpers the e-invoice and the invoice link build with.
#include <QString>

namespace talvo {

// A digit's letter: 0 "A" ... 9 "J"; anything else gives an empty text.
QString SayiHarf(int pSayi);
// The first word of a contact's name: up to the first blank (all of it without one, empty
// when it begins with one).
QString YetkiliAd(const QString& pYetkili);
// What follows the first word and its blank, given that word as pAd; empty past the end.
QString YetkiliSoyad(const QString& pYetkili, const QString& pAd);
// The e-invoice unit code of a line's unit: "Adet", empty or blank "C62", "Kg" "KGM",
// "Metre" "MTR", "Koli" "PK", any other "C62".
QString BirimKod(const QString& pBirim);
// "1.234,56" -> "1234.56": every "," becomes ".", every "." is dropped, the rest stays.
QString TutarDonustur(const QString& pTutar);

} // namespace talvo
