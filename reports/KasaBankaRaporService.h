#pragma once
// The cash and bank document reports as data: one member per report (its receipt and payment
// tables, account column, pickers and template), and the run that reads the document lines
// under the ticked filters and the user's card rights into the report rows, with the amounts
// in the print currency by each document's own rates.
#include "core/Dm.h"
#include "core/IleriBildirimler.h"
#include "reports/FinansRaporu.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace talvo {

struct KasaTuru;

struct KasaRaporTuru {
    const char* sinif;         // "TFKasaRapor"
    const char* formAdi;       // "FKasaRapor": the form's name, the picker memory's key
    const char* baslik;        // caption
    int formNo;
    const char* bolum;         // section of Rapor<user>.ini, template base name
    const char* kasaEtiketi;   // "KASA NO" / "BANKA NO"
    const char* raporBasligi;  // the default layout's title
    const KasaTuru& (*tahsil)();
    const KasaTuru& (*tediye)();
    bool banka;                // card rights and root of the bank accounts
};
const KasaRaporTuru& kasaRaporu();
const KasaRaporTuru& bankaRaporu();

struct KasaRaporFiltre {
    bool tarihli = false;
    QDate ilk, son;
    bool kasaVar = false;
    QString kasa;                      // "A,B" or "A arasında B"
    bool hesapVar = false;
    QString hesap;
    bool drmVar = false;
    QList<TDm::CheckItem> drm;         // "Hepsi", "1", "2", "3"
    bool tipVar = false;
    bool tediye = false;               // with the box: payments only, else receipts only
    QStringList filtrePB;              // ticked items; "Hepsi" adds nothing
    QString dokumPB = QStringLiteral("TL");   // "Hepsi" keeps each row's own currency
};

class KasaRaporService {
public:
    KasaRaporService(TDm& dm, const KasaRaporTuru& tur) : m_dm(dm), m_tur(tur) {}

    static void alanlar(MemTable& mt);
    // The statement and its bound values.
    QString sorgu(const KasaRaporFiltre& f, QVariantMap& params) const;
    // Fills mt afresh; rows whose amount cannot be converted keep DTutar empty and are counted.
    // False when `devam` answered false (cancelled).
    bool topla(const KasaRaporFiltre& f, MemTable& mt, KurEksigi& eksik, const std::function<bool(int)>& devam = {});

    // The pickers: cash or bank posting accounts under the root within the rights, and the
    // counter accounts of the report's own lines with their names.
    QString kasaListesi() const;
    QString hesapListesi() const;
    // The user's card-rights condition on a column.
    QString yetki(const QString& kolon) const;

private:
    TDm& m_dm;
    const KasaRaporTuru& m_tur;
};

} // namespace talvo
