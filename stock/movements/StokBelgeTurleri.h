#pragma once
// The family of stock documents as data: one row per member, read by the one document engine
// (StokBelgesiService) and the one form base (TFrmStokBelgesi). A member differs from the
// goods receipt only by its row and, where it truly differs, by hooks (StokBelgeKancasi).
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace talvo {

struct StokBelgeTuru {
    int formNo;                  // rights, form Tag and the writer mark `kayit_form`
    const char* sinif;           // screen class in the registry
    const char* baslik;          // caption
    const char* basTablo;        // header table
    const char* detTablo;        // line table
    const char* sayac;           // counter key in `referanslar`
    const char* gHT;             // picker code of the stock-selection dialogs ("" when none)
    const char* sablon;          // print template ("" when none)
    const char* sablonBaslik;    // the template's title
    const char* bolum;           // grid section in Grid<user>.ini, print `Tip`, attachments title
    const char* evrakTip;        // attachments kind
    const char* hesapKolonu;     // the account column of the header ("" when the member has none)
    const char* depoKolonu;      // the warehouse the rights apply to
    bool faturaKilidi;           // carries `link_faturasistemno`
    bool kurlar;                 // carries `parabirimi`, `kur1`..`kur3`
    bool barkodTabancasi;        // the barcode-gun entry above the grid
    QVariantMap satirKolonlari;  // line columns beyond the common ones (in the line's `ek`) and their defaults
};

// Every member, in the order of the family table.
const QList<const StokBelgeTuru*>& stokBelgeTurleri();
const StokBelgeTuru& malGirisTuru();
// By screen class or picker code (any letter case); nullptr when none.
const StokBelgeTuru* stokBelgeTuruSinif(const QString& sinif);
const StokBelgeTuru* stokBelgeTuruKod(const QString& gHT);

} // namespace talvo
