#pragma once
// Invoices from the imported marketplace rows, without widgets: the walk that cuts the rows
// into documents (one per order, billed despatch or supplier invoice) and the writer that
// turns one document into an invoice with its lines, its ledger row and matching row and its
// voucher, all in one write transaction with its counters. A document already written is
// skipped; a refused one says why and nothing of it is written.
#include "core/IleriBildirimler.h"
#include "invoicing/FaturaDeposu.h"
#include "platform/Errors.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

namespace talvo {

// One invoice line as the walk hands it over (amounts and quantities at two decimals).
struct PySatir {
    QString stok;
    double miktar = 0, bf = 0, tutar = 0, kdv = 0, toplam = 0;
    QString aciklama, hesap, pb;
    int oran = 0;
    int satirNo = 0;   // the row of the imported table, for messages
};

struct PyBelge {
    QString pySipNo;   // order, billed despatch or supplier invoice number
    QString tarih;     // "dd.mm.yyyy" (E-Fatura only)
    QString adiSoyadi, ePosta, adres, vergiNo, vergiDairesi, basAciklama;
    QList<PySatir> satirlar;
    double kur1 = 0, kur2 = 0, kur3 = 0;
    double dovizKuru = 0;   // E-Fatura: the last row's, for a foreign-currency document
};

// What the screen says about the documents.
struct PyAyar {
    QString tip;                  // "Trendyol", "Ticimax", "Fatura" or "E-Fatura"
    QString satisHesap;           // default revenue account
    QString pb = QStringLiteral("TL");
    int kdv = 18;
    QString vergiNo, vergiDairesi;
    bool ihracat = false;
    QString istisnaKod, istisnaUnvan;
    bool internetSatis = false;
    QString tasiyiciUnvan, tasiyiciVkn;
    bool irsKendiArac = false;
    QString irsAd, irsSoyad, irsTc, irsPlaka;   // the carrier of the waybills
    bool satisKaydi = false;      // "Satış Olarak Kaydet": a despatch beside the invoice
    QString depo, magaza;         // its warehouse and store
    QString varsayilanMusteri;
    double usd = 0, eur = 0, gbp = 0;   // today's selling rates
    int yazanForm = 0;            // the writer mark of the despatches written here
};

// A document refused before or inside its transaction: nothing of it is written.
class PyRed : public Error {
public:
    explicit PyRed(QString mesaj) : Error(std::move(mesaj), QStringLiteral("EPazarYeriRed")) {}
};

class PazarYeriFaturaService {
public:
    explicit PazarYeriFaturaService(TDm& dm) : m_dm(dm) {}

    // TrendyolOnayla's cut: rows sorted by SiparisNo (FaturaNo in E-Fatura), runs of equal
    // numbers become documents, the header from a run's first row.
    static QList<PyBelge> belgeler(const MemTable& mt, const PyAyar& a);

    enum class Sonuc { Yazildi, Atlandi };
    // One document in one write transaction; PyRed or Error when refused or failed. The walk
    // reconnects once before its first document.
    Sonuc FaturaKaydet(const PyBelge& b, const PyAyar& a);

    // IrsaliyeKaydet: one waybill of a despatch (kind "IRS") in one transaction; it posts
    // nothing and asks nothing.
    Sonuc IrsaliyeKaydet(const PyBelge& b, const PyAyar& a);

    struct Ozet {
        int yazilan = 0, atlanan = 0;
        int sifirSatir = 0;   // waybill rows without a despatch number, skipped
        QString duran;   // the document that stopped the walk and why (empty when none)
        bool iptal = false;
    };
    // The walk over the documents; `adim` answers false to stop between documents.
    Ozet yaz(const QList<PyBelge>& belgeler, const PyAyar& a, const std::function<bool(int, int)>& adim = {});
    // IrsaliyeOnayla: the waybills of the documents; those of despatch 0 are skipped.
    Ozet irsaliyeYaz(const QList<PyBelge>& belgeler, const PyAyar& a, const std::function<bool(int, int)>& adim = {});

    // Stock-card look-ups of the writers.
    QString HesapKontrol(const QString& pKod, const QString& varsayilan);
    QString ModelKontrol(const QString& pKod);
    QString BarkodKontrol(const QString& pKod);
    QString KodBirim(int pTip, const QString& pKod);

    static double yuvarla(double x, int hane);
    static QString kapanisMesaji(const Ozet& o);

private:
    using Yazici = std::function<Sonuc(const PyBelge&)>;
    Ozet yuru(const QList<PyBelge>& belgeler, const Yazici& yazici, const std::function<bool(int, int)>& adim, Ozet o);
    // The invoice lines of a document (reads only).
    QList<FaturaSatiri> satirlar(const PyBelge& b, const PyAyar& a);
    void kontrol(const PyBelge& b, const PyAyar& a);
    bool yazildiMi(const PyBelge& b, const PyAyar& a);
    bool kartVar(const QString& stokKod);
    TDm& m_dm;
    // the stock cards' answers, once per code for the walk
    QHash<QString, QString> m_hesap, m_birim;
    QHash<QString, bool> m_kart;
};

} // namespace talvo
