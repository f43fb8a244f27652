#pragma once
// The cheque and note histories without widgets: every pair of a live document and a position
// row it created or retired through one of the nine movement columns, identical rows collapsed,
// ordered by serial, document and date, with the accounts' titles and the kind's title.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QString>
#include <functional>

namespace talvo {

struct TarihceFiltresi {
    bool tarihVar = false;
    QDate ilk, son;
    bool belgeVar = false;
    QString belge;          // "A,B" or "A arasında B"
    bool noVar = false;
    QString no;             // cekno / senetno
    bool hesapVar = false;  // cheques only
    QString hesap;
    bool kesideciVar = false;
    QString kesideci;
    bool cariVar = false;   // cheques only: the documents' source account
    QString cari;
};

// Rows whose account column names an account card come under the account-card rights; chart
// accounts do not.
QString cariKartYetkisi(const TDm& dm, const QString& kolon);

// The kind's title ("Çek Alım Bordrosu" ...); empty for cheque kinds over 9 and note kinds over 8.
QString tarihceTipUnvani(bool cek, int tip);

class CekSenetTarihceService {
public:
    CekSenetTarihceService(TDm& dm, bool cek) : m_dm(dm), m_cek(cek) {}

    static void alanlar(MemTable& mt, bool cek);
    // The source-account picker's list within the account-card rights.
    QString cariListesi() const;
    // A typed account card outside the rights is refused by name (GirdiHatasi).
    void cariDenetle(const QString& metin) const;
    QString sql(const TarihceFiltresi& f, QVariantMap& params) const;
    // Fills mt; false once `devam` answers false.
    bool topla(const TarihceFiltresi& f, MemTable& mt, const std::function<bool(int)>& devam) const;

private:
    TDm& m_dm;
    bool m_cek;
};

} // namespace talvo
