#pragma once
// A mail sent from an account of its own (bulk mail) instead of the logged-in user's.
#include "core/Dm.h"

namespace talvo {

struct MailHesabi {
    QString adres;          // login and sender
    QString sifre;          // as stored: encrypted, or an old clear value
    TDm::SmtpSunucu sunucu;
};

// True only when the server accepted the message; otherwise *hata says why. Shows nothing.
bool mailHesabindanGonder(const TDm::MailIleti& ileti, const MailHesabi& hesap, QString* hata = nullptr);

} // namespace talvo
