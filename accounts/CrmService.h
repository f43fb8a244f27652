#pragma once
// The customer-relations rows of an account card: the editable lists (one family table
// describes each), the personal details of the owner and partners, and the account's
// offers and orders.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace talvo {

struct CrmSutun {
    const char* alan;      // field of the screen's memory table ("No" is added by the screen)
    const char* kolon;     // column of the table
    QMetaType::Type tur;
    const char* baslik;    // grid caption
    const char* bicim;     // display format, "" for none
    QStringList secenekler;   // a fixed pick list, empty for free input
    QVariant varsayilan;      // value of a new row
    bool zorunlu = false;
};

struct CrmListe {
    const char* sinif;       // screen class
    const char* baslik;      // caption
    const char* tablo;
    bool hesabin = true;     // the rows belong to one account (else the table is global)
    QList<CrmSutun> sutunlar;
    const char* eksikMesaji; // the refusal of a row missing a required field
    bool kaydedinceKapanir = true;
};

// The members of the family, by screen class; for "TFCrmCariYapiTanim" `tip` chooses the
// table ("Ortak" partnership structures, "Sirket" company structures).
const CrmListe& crmListe(const QString& sinif, const QString& tip = {});
QStringList crmListeSiniflari();

struct CrmKisi {
    QDate dogumTarih;
    bool evli = false;
    QDate evlilikTarih;
    QString adres;
};

class CrmService {
public:
    CrmService(TDm& dm, QString kebir, QString kartNo)
        : m_dm(dm), m_kebir(std::move(kebir)), m_kartNo(std::move(kartNo)) {}

    // The rows in the order of id; each map holds "No" and the list's fields.
    QList<QVariantMap> oku(const CrmListe& l);
    // The whole list in one write transaction: the stored rows go, the rows given come in
    // with id = "No". An empty list writes nothing and the stored rows stay.
    void kaydet(const CrmListe& l, const QList<QVariantMap>& satirlar);

    // Personal details by the person's name; tip "Firma" the owner, "Ortak" a partner.
    std::optional<CrmKisi> kisiOku(const QString& tip, const QString& unvan);
    void kisiKaydet(const QString& tip, const QString& unvan, const CrmKisi& k, bool mevcut);

    // Offers or orders ("Teklif" / "Siparis") of the account: per document and currency
    // HareketNo, Tarih, PB, Miktar, Tutar; deleted documents are listed too.
    QList<QVariantMap> belgeler(const QString& tur);

private:
    TDm& m_dm;
    QString m_kebir, m_kartNo;
};

} // namespace talvo
