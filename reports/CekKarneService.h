#pragma once
// The company's cheque books (om_pr_cekkarne) without widgets: the ordered book numbers, one
// card, the lookups of bank, branch and linked account, and the writes. A new book draws its
// number from "CekKarneNo" inside the save; a change writes the last issued number only when
// the user changed it, never lower, and only while the stored one is still the one loaded
// (the issue document moves it on meanwhile).
#include "core/IleriBildirimler.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace talvo {

struct CekKarne {
    QString karneNo, unvan, bk, sk, hesapNo, kesideci, bagliHesap, ilkCekNo;
    int cekDefterAdedi = 10;
    QString aktifCekNo;
    bool aktif = true;
};

class CekKarneService {
public:
    explicit CekKarneService(TDm& dm) : m_dm(dm) {}

    QStringList numaralar() const;
    std::optional<CekKarne> oku(const QString& karneNo) const;
    // The number "Ekle" shows (nothing is reserved).
    QString onerilenNo() const;

    // Posting, active accounts under the own-cheque roots within the cheque-card rights.
    QString bagliHesapSql() const;
    bool bagliHesapGecerli(const QString& hesapNo) const;

    // Adds the card under a freshly drawn number and returns it.
    QString ekle(CekKarne k);
    // Changes the card `k.karneNo`; `yuklenenAktif` is the last issued number as loaded.
    void degistir(CekKarne k, const QString& yuklenenAktif);
    void sil(const QString& karneNo);

private:
    // The checks before a write: TanimRet naming the field.
    void denetle(CekKarne& k) const;
    TDm& m_dm;
};

} // namespace talvo
