#pragma once
// Saving a sales return without widgets: the form's checks in their order, then the header
// and its lines in one write transaction with every price and amount in TL, USD, EUR and
// GBP. Nothing else is written: no ledger row, no voucher, no stock check.
#include "core/IleriBildirimler.h"
#include "finance/ParaCevrim.h"
#include "sales/SatisKayit.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

namespace talvo {

// One line as the form holds it: `bcode` is the net unit price "BF", `birimFiyat` the
// invoiced part of it.
struct IadeSatiri {
    int siraNo = 0;
    QString modelKod, barkodNo, stokKod;
    double miktar = 0, listeFiyat = 0, iskonto = 0, iskTutar = 0, birimFiyat = 0, bcode = 0;
    double tutar = 0, kdvOran = 0, kdvTutar = 0, topTutar = 0;
    // read with a stored line and kept in the form; the save writes 0, empty and the header's
    QString unvan, partiNo, paraBirimi;
    qint64 siparisNo = 0;
};

struct IadeKaydi {
    bool ekle = true;         // add mode; otherwise the change of hareketNo
    qint64 hareketNo = 0;
    QString id;               // the stored GUID (change)
    qint64 degisiklikNo = 0;  // the change number it was loaded with (change)
    QString magazaKod, cariNo, depoKod, aciklama, paraBirimi, musteriTemsilci;
    QDate tarih;
    QTime saat;
    qint64 irsaliyeNo = 0;    // as shown: the number drawn at save may be another
    IslemKurlari kur;         // TL per USD, EUR, GBP
    QList<IadeSatiri> satirlar;
};

class SatisIadeKayitService {
public:
    explicit SatisIadeKayitService(TDm& dm) : m_dm(dm) {}

    // Reads only: the first refusal in the order of the form's checks; nullopt when the save
    // may go on.
    std::optional<SatisRet> denetle(const IadeKaydi& k);
    // One write transaction; the number of the stored return. A change first claims the
    // header with its loaded change number: one invoiced, changed or deleted meanwhile
    // throws SatisRed and writes nothing.
    qint64 kaydet(const IadeKaydi& k);

    // Why "Değiştir" (silme false) or "Sil" may not touch the stored return: invoiced, deleted
    // or written by another screen; empty when it may.
    QString engel(qint64 hareketNo, bool silme);
    // Marks the header deleted (its lines stay) when it is as loaded; SatisRed with the
    // reason when it may not.
    void sil(qint64 hareketNo, qint64 degisiklikNo);
    // The stored return header as a change or delete claims it.
    static SaklananBelge saklanan(qint64 hareketNo);

    static constexpr int kKayitForm = 230500;

private:
    QString engel(DbConnection& c, qint64 hareketNo, bool silme);
    void satirlariYaz(const IadeKaydi& k, qint64 no, const QString& id);
    TDm& m_dm;
};

} // namespace talvo
