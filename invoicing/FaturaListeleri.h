#pragma once
// The fixed lists both invoice forms offer: the VAT exemption codes, the export delivery
// terms and the transport modes, each in the order the forms show them.
#include <QString>
#include <QStringList>
#include <span>

namespace talvo {

struct IstisnaKodu {
    const char* kod;
    const char* unvan;   // UTF-8

    QString kodu() const { return QString::fromLatin1(kod); }
    QString unvani() const { return QString::fromUtf8(unvan); }
};

// The 76 exemption codes, 101 first and 351 last.
std::span<const IstisnaKodu> istisnaKodlari();
// An empty entry, then "CFR" ... "DAT".
QStringList teslimSartlari();
// An empty entry, then "Taşıma Modu Belirtilmedi" ... "Taşıma Modu Uygun Değil".
QStringList esyaGonderimSekilleri();

} // namespace talvo
