#pragma once
// The slip of the terminal's sales and return screens (TFSatis, TFS, TFSatisIade): through
// the application server when the terminal is set so, else from the shared slip templates
// in Rapor/ on the printer or, with a PDF folder, as PDF files. The three screens differ
// only in their row of SatisFoyTuru; the screen hands over what it shows.
#include "core/DsFisServisi.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace talvo::report {
class Report;
}

namespace kaspo {

class TDm;

enum class FoyEkrani { Satis, S, SatisIade };

struct SatisFoyTuru {
    FoyEkrani ekran;
    const char* tip;           // SetPrint's Tip
    bool iade;                 // the return's smaller slip: no note, no list, no return amount
    bool genelToplamlar;       // the server gets the screen's running sums (TFS)
    const char* sablonKalem;   // SVFoyKalem not 0
    const char* sablonModel;   // SVFoyKalem 0
};
const SatisFoyTuru& satisFoyTuru(FoyEkrani e);

// What the screen shows when the print button is clicked.
struct FoyDegerleri {
    QString HareketNo, Tarih, CariNo, CariUnvan, ParaBirimi, Aciklama;
    QString SecilenListeNo;                       // sales only
    double Iskonto = 0, EklenecekKdv = 0;         // sales only
    double Tutar = 0, KdvTutar = 0, TopTutar = 0; // footer sums of the lines
    double GenelTutar = 0, GenelKdvTutar = 0, GenelTopTutar = 0;   // TFS's running sums
    double IslemKurUsd = 0, IslemKurEur = 0;
    qint64 LinkFaturaSistemNo = 0;
};

// The sale's receipts by kind: cash, card, cheque, transfer, each "<sum> <currency> " per
// receipt and currency followed by the kind's label.
struct OdemeNotu {
    QString nakit, kart, cek, havale;
    bool var = false;   // any of the four queries found a row
    QString cumle() const;
};

// The texts written into the template's named objects; a visibility left empty keeps the
// template's own.
struct FoyMetinleri {
    QList<std::pair<QString, QString>> metinler;
    std::optional<bool> bakiyeler;   // LbEskiBakiye, LbYeniBakiye, EdEskiBakiye, EdYeniBakiye
    std::optional<bool> odeme;       // LbOdeme
};

class SatisFoyYazici {
public:
    explicit SatisFoyYazici(TDm& dm) : m_dm(dm) {}

    enum class Yol { Sunucu, Yazici, Pdf };
    struct Sonuc {
        Yol yol = Yol::Yazici;
        QStringList dosyalar;   // the PDFs written
    };
    // The whole print. A failure throws naming its cause and leaves no file behind for a slip
    // that did not prepare; a server that cannot be reached has said so and prints nothing.
    Sonuc yazdir(FoyEkrani e, const FoyDegerleri& d);

    OdemeNotu odemeNotu(qint64 hareketNo);
    // DataSnap "1" and a server named.
    bool sunucudan() const;
    static talvo::DsFisBelgesi sunucuBelgesi(const SatisFoyTuru& t, const FoyDegerleri& d);
    // B is the account's balance in the document currency up to its date.
    FoyMetinleri metinler(const SatisFoyTuru& t, const FoyDegerleri& d, double bakiye, const OdemeNotu& odeme) const;
    QString sablon(const SatisFoyTuru& t) const;
    static const QStringList& nesneler(bool iade);
    // The template loaded, checked, filled and prepared.
    std::unique_ptr<talvo::report::Report> hazirla(const SatisFoyTuru& t, const FoyDegerleri& d, qint64 no,
                                                   const OdemeNotu& odeme);

    static QString sunucuReddiText() { return QStringLiteral("Sunucu föyü yazdıramadı!"); }

private:
    // The PDF copies of this slip, checked before anything is prepared.
    QStringList pdfDosyalari(const SatisFoyTuru& t, qint64 no) const;

    TDm& m_dm;
};

// What a print button does with it: the print on the running terminal's module, a failure
// shown as "Yazdırılamadı!" with its cause.
void foyuYazdir(FoyEkrani e, const FoyDegerleri& d);

} // namespace kaspo
