#pragma once
// Reading and writing bordros of one kind without widgets: the header within the kind's
// rights, its position rows, the lists and lookups, the one current-position query every
// reader shares, and the row writes the save engine is made of (inserts, the guarded
// retire of a source row and its restore, deletes, the header's soft delete). Every value
// is bound; table and column names come from the instrument and the kind table only.
#include "cheques/BordroTurleri.h"
#include "core/DegisiklikDenetimi.h"
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariantMap>
#include <optional>

namespace talvo {

struct BordroSatiri {
    int siraNo = 0;
    QString belgeNo, cekNo, bk, sk;
    QDate vade;
    double tutar = 0;
    QString kesideci, hesapNo;
    QString cariPb;
    double cariKur = 0;
    // the exchange-difference state of the row, kept when a change writes the row anew
    int kurFarkiBitti = 0;
    double cariKurlari[9] = {};
    QString link = QStringLiteral("0");   // the ledger row this bordro wrote for the cheque
    QString sonLink;                      // the ledger row of the bordro that moved it on
    int sonDurum = 1;
    qint64 oBordroNo = 0;                 // the source row's bordro
    QString karneNo;
    bool belgeElle = false;   // a serial typed by hand instead of the proposed one
    // where the row puts the cheque
    QString sonYerNo, sonYerHesapNo, ilkYerHesapNo;
};

struct Bordro {
    qint64 bordroNo = 0;
    QString id;   // braced upper-case GUID
    int tip = 0;
    QString geldigi, gittigi, cariNo;
    QDate tarih, dtarih;
    QTime dsaat;
    QString paraBirimi = QStringLiteral("TL");
    QString karsiliksiz = QStringLiteral("0");
    int ht = 0;
    qint64 shn = 0;
    QString satisNo;   // the sale's number as typed; `shn` is drawn from it at the save
    bool devir = false;
    QString aciklama, drm;
    QString linkOnMhsFisNo = QStringLiteral("0");
    double kur1 = 0, kur2 = 0, kur3 = 0;
    bool silindi = false;
    qint64 degisiklikNo = 0;   // the change number as loaded (core/DegisiklikDenetimi.h)
    QList<BordroSatiri> satirlar;
};

// Which current cheques a moving bordro may take: at the place account, under a live bordro
// of that Drm and currency, optionally only own ("K") cheques, none already on its lines.
struct CekFiltre {
    QString hesap, drm, paraBirimi;
    bool sadeceSeri = false;   // only serials of the instrument's own letter
    QStringList haric;         // document numbers already on the bordro
};

// The name of a header account: an "M"/"S" card's title, else the chart account's name.
QString hesapAdi(TDm& dm, const QString& kod);

// The roots a lookup lists under ("CekDuzPortfoy,CekKaynak", or fixed chart prefixes such
// as "102,100") as one comma list of account prefixes.
QString kokListesi(const TDm& dm, const char* kokler);

class BordroService {
public:
    BordroService(TDm& dm, const BordroTuru& tur) : BordroService(dm, tur, araciOf(tur)) {}
    BordroService(TDm& dm, const BordroTuru& tur, const BordroAraci& arac) : m_dm(dm), m_tur(tur), m_arac(arac) {}

    const BordroAraci& arac() const { return m_arac; }

    // The live bordro of the kind with that number when the user's cards cover it; its
    // rows in line order, whatever their state. Read on the read connection, or on `db`
    // (the write connection inside a save, after the claim).
    std::optional<Bordro> oku(qint64 bordroNo);
    std::optional<Bordro> oku(qint64 bordroNo, DbConnection& db);
    // A deleted bordro of the kind with that number exists.
    bool silinmis(qint64 bordroNo);
    // The rights condition of the kind on header alias `b` ("1=1" for a kind without one).
    QString yetkiKosulu(const QString& alias = QStringLiteral("b")) const;
    // Live bordros of the kind within the rights, in number order; `shn` >= 0 keeps the
    // bordros of that sale only.
    QList<qint64> numaralar(qint64 shn = -1);
    // A typed header account: it exists (an account card or a chart-of-accounts account)
    // and lies within the rights of the field's lookup (none for a field without them).
    // An account field with roots (the endorsement's) also takes a chart account under
    // them within the portfolio card rights; one that takes the chart (`hesapPlani`) any
    // active posting account of it within the chart rights. The form and the save ask here.
    bool hesapGecerli(const BaslikAlani& a, const QString& kod) const;
    // The number lookup's query: bordrono, tarih, the two accounts and the description.
    QString aramaSql() const;

    // The current position rows: `sondurum` 1 under a live header. `kosul` is appended
    // with "and" on alias d (position) and b (header).
    static QString guncelKonumSql(const BordroAraci& arac, const QString& kosul = {});

    // The current row of a cheque within the filter (of several, the highest bordro's), as
    // a line to take: its own bordro as `oBordroNo`, link "0".
    std::optional<BordroSatiri> guncelCek(const QString& belgeNo, const CekFiltre& f);
    // Every cheque within the filter, in document-number order.
    QList<BordroSatiri> guncelCekler(const CekFiltre& f);

    // ---- writes, inside the caller's write transaction -----------------------------
    void basEkle(const Bordro& b);
    // Updates a live header (its own date and time too with `tarihSaat`); throws when it is gone.
    void basGuncelle(const Bordro& b, bool tarihSaat = false);
    void konumEkle(const Bordro& b, const BordroSatiri& s);
    void cikisEkle(const Bordro& b, const BordroSatiri& s, const QString& pb, double kur);
    // Retires the source row (bordro `kaynakBordro`, cheque `belgeNo`) when it is still the
    // cheque's current row at `kaynakHesap` under a live bordro with that Drm and currency;
    // exactly one row must change, else Error naming the cheque.
    void kaynagiEmekliEt(qint64 kaynakBordro, const QString& belgeNo, const QString& kaynakHesap, const QString& drm,
                         const QString& pb, const Bordro& b, const QString& sonLink);
    // Puts the source row that bordro `bordroNo` retired back at `yer` / `hesap`: current,
    // `sonbordrono` its own bordro, the kind column 0, the ledger link "0"; exactly one row
    // must change, else Error naming the cheque.
    void kaynagiGeriAl(qint64 kaynakBordro, const QString& belgeNo, const QString& yer, const QString& hesap,
                       qint64 bordroNo);
    void konumlariSil(qint64 bordroNo);
    void cikislariSil(qint64 bordroNo);
    // Marks the header deleted (who and when); throws when it is not live.
    void basSil(qint64 bordroNo);
    // The stored header as a change or delete claims it.
    SaklananBelge saklanan(qint64 bordroNo) const;

    static QString yeniGuid();

private:
    QVariantMap basDegerleri(const Bordro& b) const;
    bool yetkiIcinde(const BaslikAlani& a, const QString& kod) const;
    bool varMi(const BaslikAlani& a, const QString& kod) const;
    QString bas() const { return QString::fromLatin1(m_arac.basTablo); }
    QString det() const { return QString::fromLatin1(m_arac.detTablo); }
    TDm& m_dm;
    const BordroTuru& m_tur;
    const BordroAraci& m_arac;
};

} // namespace talvo
