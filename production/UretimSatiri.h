#pragma once
// What the station and the waste documents store alike: the header columns and the line
// columns both tables have, read one way.
#include "core/IleriBildirimler.h"
#include "production/UretimHatti.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace talvo {

class SqlQuery;

struct UretimBasligi {
    qint64 no = 0;
    QString id, cinsKod, aciklama, fasoncu, cariNo;
    QDate tarih;
    QTime saat;
    bool silindi = false;
    qint64 link = 0;
    int kayitForm = 0;
    qint64 degisiklikNo = 0;   // the change number as loaded (core/DegisiklikDenetimi.h)
};

struct UretimSatiri {
    int siraNo = 0;
    QString partiNo, modelKod, stokKod, stokUnvan, pb, kaynak, oKaynak, poNo;
    double miktar = 0, birimFiyat = 0;
    qint64 uId = 0;   // root production order
    int uSiraNo = 0;
    qint64 siparisNo = 0;
    int sipSNo = 0;
    double tutar() const { return miktar * birimFiyat; }
};

// What the station and the waste services do alike on their header table `basTablo` and line
// table `detTablo` (numbered by `hareketno`, drawn from counter `sayac`).
class UretimHareketServisi {
public:
    virtual ~UretimHareketServisi() = default;

    // The refusal on a document an invoice holds, for the station and the waste documents alike.
    static inline const QString kFaturali = QStringLiteral("Faturalanmış Hareketlerde İşlem Yapılamaz!");

    // Live documents, ascending.
    QList<qint64> numaralar();
    std::optional<qint64> gezin(int yon, qint64 gosterilen);
    QString sonrakiNo();
    qint64 faturaNo(qint64 no);
    // The refusal when another kind of screen wrote the document; empty when this one may.
    QString yazanBaskaMesaji(int kayitForm, const QString& islem) const;

protected:
    UretimHareketServisi(TDm& dm, int yazanForm, bool fiyatli, const char* basTablo, const char* detTablo,
                         const QString& sayac);
    UretimHareketServisi(const UretimHareketServisi&) = default;
    // The refusal for a document that screen `kayitForm` (another kind than this one) wrote.
    virtual QString baskaEkranMesaji(int kayitForm, const QString& islem) const = 0;
    // Document `no` with the shared header and line columns, then `baslik` on the header row
    // and `satir` on each line row (by `sirano`) for the kind's own columns; nullopt when there
    // is no header.
    template <class Belge>
    using BaslikOkuyucu = std::function<void(const SqlQuery&, Belge&)>;
    template <class Belge>
    using SatirOkuyucu = std::function<void(const SqlQuery&, Belge&, typename decltype(Belge::satirlar)::value_type&)>;
    template <class Belge>
    std::optional<Belge> belgeOku(qint64 no, const BaslikOkuyucu<Belge>& baslik = {},
                                  const SatirOkuyucu<Belge>& satir = {});
    // What the stored lines of `no` took from their sources (inside the caller's transaction).
    QList<UretimHatti::Alinan> kayitliAlinanlar(qint64 no);
    // After a claim found the live document failing its own conditions (inside the write
    // transaction): the invoiced lock's refusal kFaturali, then another screen's; nothing
    // when neither holds.
    void yazmaKilitleri(qint64 no, const QString& islem);
    // A new header's values: the kind's own `bas` with the document's :id and :no and the
    // writing form as :yazan.
    QVariantMap yeniBaslik(const QVariantMap& bas, const UretimBasligi& h) const;

    TDm& m_dm;
    int m_yazan;
    bool m_fiyatli;

private:
    bool belgeyiOku(qint64 no, UretimBasligi& h, const std::function<void(const SqlQuery&)>& baslik,
                    const std::function<void(const SqlQuery&)>& satir);

    const char* m_basTablo;
    const char* m_detTablo;
    QString m_sayac;
};

namespace uretim {

// What `satirlar` take from their sources, for UretimHatti::degistir.
template <class Satir>
QList<UretimHatti::Alinan> alinanlar(const QList<Satir>& satirlar)
{
    QList<UretimHatti::Alinan> out;
    for (const UretimSatiri& s : satirlar)
        out.append({s.oKaynak, s.miktar});
    return out;
}

// The shared columns of the current row of a header or a line query (`Select *`).
void basligiOku(const SqlQuery& q, qint64 no, UretimBasligi& b);
void satiriOku(TDm& dm, const SqlQuery& d, UretimSatiri& s);
// Binds the shared line columns of document `h` for its insert; `tur` marks the line's own
// source reference.
SqlQuery& satiriBagla(SqlQuery& ins, const UretimBasligi& h, const UretimSatiri& s, QChar tur);

} // namespace uretim

template <class Belge>
std::optional<Belge> UretimHareketServisi::belgeOku(qint64 no, const BaslikOkuyucu<Belge>& baslik,
                                                    const SatirOkuyucu<Belge>& satir)
{
    Belge h;
    const auto baslikOku = [&](const SqlQuery& q) {
        if (baslik)
            baslik(q, h);
    };
    const bool var = belgeyiOku(no, h, baslikOku, [&](const SqlQuery& d) {
        typename decltype(Belge::satirlar)::value_type s;
        uretim::satiriOku(m_dm, d, s);
        if (satir)
            satir(d, h, s);
        h.satirlar << s;
    });
    if (!var)
        return std::nullopt;
    return h;
}

} // namespace talvo
