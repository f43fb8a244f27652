#pragma once
// The stock-document engine: loads, saves and deletes a document of any member of the family
// (StokBelgeTuru) without widgets. A save follows the house's four steps: read and check
// before anything is written, then write header, lines and the member's steps in one write
// transaction, the number drawn inside it. Members differ only by their row and their hooks.
#include "core/IleriBildirimler.h"
#include "platform/Errors.h"
#include "stock/movements/StokBelgeTurleri.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>
#include <functional>
#include <optional>

namespace talvo {

struct StokSatiri {
    int siraNo = 0;
    QString modelKod, barkodNo, stokKod, unvan, partiNo;
    double miktar = 0;
    QVariantMap ek;   // the member's line columns (StokBelgeTuru::satirKolonlari) by column name
};

struct StokBelgesi {
    qint64 hareketNo = 0;
    QString id;   // braced GUID of 38 characters, made by the first save
    QString hesapNo, depoKod, aciklama, irsaliyeNo;
    QDate tarih;
    QTime saat;
    QString paraBirimi;
    QVariant kur1, kur2, kur3;   // USD, EUR, GBP; null when the day has no rate
    QVariantMap ekBaslik;        // header columns a member's hook adds
    QList<StokSatiri> satirlar;

    // as stored
    qint64 linkFatura = 0;
    int kayitForm = 0;
    bool silindi = false;
    qint64 degisiklikNo = 0;   // the change number loaded with it (see core/DegisiklikDenetimi.h)
};

// A save or delete refused: the exact message and the control that gets the focus (may be
// empty). Thrown before the transaction by the checks, or inside it by a conditional
// update that found the row changed; either way nothing is written.
class StokRed : public Error {
public:
    StokRed(QString message, QString alan = {})
        : Error(std::move(message), QStringLiteral("EStokRed")), m_alan(std::move(alan))
    {
    }
    const QString& alan() const { return m_alan; }

private:
    QString m_alan;
};

// Where members truly differ. Every step but kontrol runs inside the save's or the delete's
// write transaction on DbWrite, so it must not ask anything; a throw rolls everything back.
class StokBelgeKancasi {
public:
    virtual ~StokBelgeKancasi() = default;
    // Extra checks before the transaction (after the common ones); throw StokRed.
    virtual void kontrol(TDm&, const StokBelgesi&) {}
    // After each line is inserted.
    virtual void satirYazildi(TDm&, const StokBelgesi&, const StokSatiri&) {}
    // Takes back the effects of the stored lines: in a change before they are replaced, in a
    // delete after the header is marked.
    virtual void geriAl(TDm&, qint64 /*hareketNo*/) {}
    // The member's follow-up, last step of the save or the delete.
    virtual void takip(TDm&, const StokBelgesi&, bool /*silme*/) {}
    // Header columns of StokBelgesi::ekBaslik the member writes and reads.
    virtual QStringList ekBaslikKolonlari() const { return {}; }
    // A document of a member with an account column needs one (an optional account is still
    // checked when given).
    virtual bool cariZorunlu() const { return true; }
    // The header carries `irsaliyeno` (the waybill number; see irsaliyeNo).
    virtual bool irsaliyeVar() const { return true; }
    // The header carries `silindi`: a delete marks it and logs it. Without it a delete
    // removes the header and the lines and logs nothing.
    virtual bool silindiVar() const { return true; }
    // The name the deletion log gets (the header table by default).
    virtual QString silmeKaydiTablosu() const { return {}; }
    // A condition on the header rows this member's screen reads, lists, changes and deletes
    // (on the table itself, no alias), e.g. the kind of a table two screens share.
    virtual QString basKosulu() const { return {}; }
    // A condition a change or a delete claims the header under, checked inside the
    // transaction, and the refusal when the stored header no longer meets it.
    virtual QString yazmaKosulu() const { return {}; }
    virtual QString kilitMesaji() const { return {}; }
    // The stored waybill number: the document's own number unless the member keeps the
    // typed one (throw to refuse it; inside the transaction, so nothing stays written).
    virtual QString irsaliyeNo(const StokBelgesi&, qint64 hareketNo) { return QString::number(hareketNo); }
    // Members with a currency but without the day's rates write no `kur1`..`kur3`.
    virtual bool kurlarYazilir() const { return true; }
    // The refusal of a document without its warehouse and the control that gets the focus.
    virtual QString depoBosMesaji() const { return QStringLiteral("DepoKod Seçiniz!"); }
    virtual QString depoAlani() const { return QStringLiteral("EdtDepoNo"); }
    // The account code stored when the field is empty (empty: the account is required).
    virtual QString bosHesap() const { return {}; }
    // The refusal of a document without lines.
    virtual QString satirsizMesaj() const { return QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz!"); }
    // The refusal of a document without its account.
    virtual QString cariBosMesaji() const { return QStringLiteral("CariNo Seçiniz!"); }
    // The refusal of a line's quantity; empty when it passes.
    virtual QString miktarMesaji(double miktar) const
    {
        return miktar < 0 ? QStringLiteral("Miktar Alanı 0 dan Küçük Olamaz!") : QString();
    }
    // Headers without a writer mark were written by this member's screen. A table another
    // screen owns says no: this member changes and deletes only what it marked itself.
    virtual bool isaretsizBizim() const { return true; }
};

inline const QString kFaturaliMesaj = QStringLiteral("Faturalanmış Hareketlerde İşlem Yapılamaz!");
inline const QString kEntegreMesaj = QStringLiteral("Entegre Tarihi Geçmiş Kayıtlarda Değişiklik Yapılamaz!");

class StokBelgesiService {
public:
    // yazanForm: the writer mark (the member's form number by default; the store terminal
    // passes its own + 1000000).
    StokBelgesiService(TDm& dm, const StokBelgeTuru& tur, StokBelgeKancasi* kanca = nullptr, int yazanForm = 0);

    const StokBelgeTuru& tur() const { return m_tur; }

    // The card conditions of a program with a rights policy of its own (the store terminal):
    // kind ("DEPO", "MUSTERI") and the column named. Unset, the session's card lists decide.
    std::function<QString(const QString& tip, const QString& kolon)> kartKosulu;

    // The document when its header lies within the user's warehouses (deleted ones too,
    // with `silindi` set); its lines in line-number order.
    std::optional<StokBelgesi> oku(qint64 hareketNo);
    // Numbers of the documents not deleted within the user's warehouses, ascending.
    QList<qint64> numaralar();
    // The condition of the documents the number lookup offers, on header alias `b`.
    QString listeKosulu() const;
    // Navigation: 0 first, 1 previous, 2 next, 3 last. nullopt when there is no document or
    // (previous, next) the shown number is not in the list.
    std::optional<qint64> gezin(int yon, qint64 gosterilen);
    // The counter's next value, a preview only.
    QString sonrakiNo();
    // `link_faturasistemno` of the stored header (0 without one or for members without it).
    qint64 faturaNo(qint64 hareketNo);
    // FLGENTEGREGUN: whole days between the date and today, either way; 0 = no limit.
    static bool entegreGecti(const QDate& tarih, int gun, const QDate& bugun);
    // Değiştir of a document dated `tarih` (as its field shows it, dd.MM.yyyy) by that rule and
    // the company's setting: false after saying kEntegreMesaj.
    static bool entegreDegisebilir(const QString& tarih);
    // A refusal when another kind of screen wrote the document; empty when this one may.
    QString yazanBaskaMesaji(int kayitForm, const QString& islem) const;

    // The account's title when it lies within the user's accounts; invalid otherwise.
    QVariant cariUnvani(const QString& hesapNo);
    // The user's account condition on column `kartno`.
    QString cariFiltresi() const;
    // A warehouse that exists and lies within the user's warehouses.
    bool depoGecerli(const QString& depoKod);

    // The save's checks in order; throws StokRed. Fills the line titles.
    void kontrol(StokBelgesi& b);
    // Checks, then one write transaction. A new document gets its GUID, its number (drawn
    // now, whatever was shown) and `irsaliyeno` = that number; a change keeps `id` and the
    // creation columns and first claims the header with the change number it was loaded
    // with. Returns the number; `b` holds the new change number.
    qint64 kaydet(StokBelgesi& b, bool yeni);
    // Soft delete: the header claimed with the loaded change number and marked, the lines
    // kept, the member's undo step; one transaction.
    void sil(qint64 hareketNo, qint64 degisiklikNo);

private:
    void satirlariYaz(const StokBelgesi& b);
    // The claim of a change or a delete (the transaction's first statement), with the
    // columns `set` writes; refuses with the document's own locks first, then as stale.
    void sahiplen(qint64 hareketNo, qint64 degisiklikNo, const QString& islem, const QString& set = {},
                  const QVariantMap& degerler = {});
    // the warehouse condition on `kolon` (the member's warehouse column when empty)
    QString depoFiltresi(const QString& kolon = {}) const;
    // The mark a header without one counts as: 0 (this member's) or this member's own.
    int isaretsiz() const { return m_kanca->isaretsizBizim() ? 0 : m_yazan; }
    // basKosulu and, for a change or a delete, yazmaKosulu as " and ..." (or empty).
    QString ekKosul(bool yazma) const;
    QString bas() const { return QString::fromLatin1(m_tur.basTablo); }
    QString det() const { return QString::fromLatin1(m_tur.detTablo); }

    TDm& m_dm;
    const StokBelgeTuru& m_tur;
    StokBelgeKancasi* m_kanca;
    StokBelgeKancasi m_bos;
    int m_yazan;
};

} // namespace talvo
