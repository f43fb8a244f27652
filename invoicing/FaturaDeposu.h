#pragma once
// The store of the invoice tables: one header row of om_hr_basfatura and its lines in
// om_hr_detfatura, written inside the caller's write transaction and read on the read
// connection. Every invoice writer goes through it, every value is a parameter.
//
// Also the list conditions the invoices keep as text ("12,15,"): a bound list of integers for
// our own statements, and the quoted text form for callers that paste a condition.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariantMap>
#include <optional>

namespace talvo {

struct MhsFatura;
struct MhsFaturaSatiri;

struct FaturaBaslik {
    qint64 sistemno = 0;
    QString id;                     // braced GUID, repeated on the lines
    QString faturano, tip, originTablo, originIdler;
    QDate tarih, dtarih;
    QTime dsaat;
    QString carino, aciklama;
    QString linkOnMhsFisNo = QStringLiteral("0");
    QString linkCariHareketNolar;
    QDate sysTarih;
    QTime sysSaat;
    QString sysKullanici;
    QString nakitKasaNo = QStringLiteral("0");
    QString nakitParaBirimi = QStringLiteral("TL");
    double nakitTutar = 0, nakitTutar2 = 0;
    QString kkIslemNo = QStringLiteral("0");
    QString kkPortfoyNo, kkTahsilHesapNo;
    QString kkParaBirimi = QStringLiteral("TL");
    QString posNo;
    bool onMhsEtkilemesin = false;
    // invoice party: carino, musteri, yetkili, vergino, vergidairesi, tel, email, semt, il, ulke, adres
    QString fbCariNo, fbMusteri, fbYetkili, fbVergiNo, fbVergiDairesi, fbTel, fbEmail, fbSemt, fbIl, fbUlke, fbAdres;
    double kur[9] = {};
    QString paraBirimi = QStringLiteral("TL");
    bool silindi = false;
    qint64 degisiklikNo = 0;   // the change number as loaded (core/DegisiklikDenetimi.h)
    bool tevkifat = false, ihracat = false;
    QString ihrIstisnaKod, ihrIstisnaUnvan;
    bool irsKendiArac = false;
    QString tasiyiciAd, tasiyiciSoyad, tasiyiciVkn, tasiyiciPlaka;
    bool internetSatis = false;
    QString ettn;
    // the marketplace order an imported invoice came from; written only by the insert, and
    // only when given
    QString trendyolSiparisNo, ticimaxSiparisNo;
    // written by the e-document sending and the link, read with the invoice; a save keeps them
    QString senaryo, sendLink;
    int ftTaslak = 0;
};

struct FaturaSatiri {
    int siraNo = 0;
    QString musteriTemsilci, modelKod, stokKod, hesapNo, aciklama;
    double miktar = 0, listeFiyat = 0, birimFiyat = 0, bcode = 0;
    double tutar = 0, tcode = 0, kdvOran = 0, kdvTutar = 0, topTutar = 0;
    QString paraBirimi = QStringLiteral("TL");
    double iskontoOran = 0, iskontoTutar = 0;
    QString iskontoHesapNo;
    QString teslimSarti, gtipNo, esyaGonderimSekli, ulke, il, ilce;
    QString birim;
    QDate vade;
};

struct Fatura {
    FaturaBaslik baslik;
    QList<FaturaSatiri> satirlar;   // by sirano
};

class FaturaDeposu {
public:
    explicit FaturaDeposu(TDm& dm) : m_dm(dm) {}

    // In the caller's write transaction (refused outside one).
    void baslikEkle(const FaturaBaslik& b);
    // Every column but sistemno, id and origintablo; false when no live row has the number.
    bool baslikGuncelle(const FaturaBaslik& b);
    // Drops the invoice's lines and writes these; a line without its own number is numbered
    // by its place, from 1.
    void satirlariYaz(qint64 sistemno, const QString& id, const QList<FaturaSatiri>& satirlar);

    // The invoice as stored (deleted ones too); nothing without a header.
    std::optional<Fatura> oku(qint64 sistemno);

private:
    void yazmaIcinde() const;
    TDm& m_dm;
};

// The invoice as its postings see it: the header and the lines exactly as they are written,
// so the ledger rows and the vouchers come from what is stored. The card amount of an
// invoice paid on the spot is read from its card collection.
MhsFatura muhasebeFaturasi(TDm& dm, const FaturaBaslik& b, const QList<FaturaSatiri>& satirlar);
// One line as the postings see it.
MhsFaturaSatiri muhasebeSatiri(const FaturaSatiri& s);

// The kind's number counter follows the digits of an invoice number, never backwards; a
// number with too many digits for the counter leaves it as it is, one without digits throws.
void faturaSayaciniIlerlet(TDm& dm, const QString& sayac, const QString& faturaNo);

// A list of numbers as a bound condition: "12,15," on column c gives "c in (:l0, :l1)" with
// the integers bound; empty parts are skipped, a part that is not a whole number throws Error.
// An empty list gives an empty condition: the caller runs no statement.
struct ListeKosulu {
    QString sql;
    QVariantMap binds;
    bool bos() const { return sql.isEmpty(); }
};
ListeKosulu sayiListesiKosulu(const QString& kolon, const QString& liste, const QString& onEk = QStringLiteral("l"));

// The text form for callers that paste the condition: "5,7" on c gives
// "( ( c = '5') or (c = '7')  )", every piece through sqlQuote; an empty list tests against ''.
QString GetHareketHazirlama(const QString& pTabloAdi, const QString& pDeger);

// A new braced GUID, 38 characters, for an invoice and its lines.
QString yeniFaturaGuid();

} // namespace talvo
