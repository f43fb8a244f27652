#pragma once
// The receipt a till rings up, kept without widgets: its lines, price plan, totals,
// customer, payment slots and exchange credit. Both tills, their payments, the save and the
// load work on this; the screens only show it.
#include "finance/IslemKurHedefi.h"
#include "platform/MemTable.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <array>

namespace talvo {

// One card payment of the receipt (slot 1 to 3).
struct KartOdemesi {
    QString islemNo, paraBirimi = QStringLiteral("TL"), posNo;
    QString portfoyNo, tahsilHesapNo, portfoyUnvan, tahsilHesapUnvan;
    double tutar = 0;
};

// One instalment of a card payment.
struct KartTaksiti {
    QString islemNo;
    int taksitNo = 0;
    QDate vade;
    double tutar = 0;
    QString linkOnMhsFisNo;
};

// One item taken back by the exchange, amounts as numbers.
struct DegisimSatiri {
    int siraNo = 0;
    QString stokKod, modelKod, barkodNo, paraBirimi = QStringLiteral("TL");
    double bcode = 0, bcode2 = 0, tutar = 0, tutar2 = 0, miktar = 0;
};

// What the six total labels show.
struct FisToplamlari {
    double degisim = 0, musteriIskonto = 0, toplam = 0, indirimKarti = 0, miktar = 0, net = 0;
};

class HizliSatisFisi : public IslemKurHedefi {
public:
    HizliSatisFisi();

    // ---- lines ---------------------------------------------------------------------
    MemTable mtSatis;   // SiraNo ... Resim, the line grid's table
    int SonSiraNo = 0;

    // The row of a new line (SiraNo = SonSiraNo + 1, ParaBirimi "TL").
    int satirEkle();
    // The empty line a new receipt starts with, else -1.
    int bosSatir() const;
    // Quantity and prices of a line; each recomputes the line as its validation does.
    // A negative quantity throws Error ("Miktar sıfırdan küçük olamaz.").
    void miktarYaz(int row, double miktar);
    void pesinFiyatYaz(int row, double fiyat);
    void taksitFiyatYaz(int row, double fiyat);
    // The line validations after a field changed (`alan` "Miktar", "BCode" or "BCode2").
    void satirHesapla(int row, const QString& alan);
    // SonSiraNo follows the highest line number posted.
    void satirKaydedildi(int row);
    void satirSil(int row);
    static void miktarKontrol(double miktar);

    // ---- receipt -------------------------------------------------------------------
    QString HareketNo;
    QDate DTarih;
    QTime DSaat;
    QString DepoKod, ParaBirimi = QStringLiteral("TL"), Aciklama, Plasiyer, Kasiyer, GuidStr;

    // ---- customer ------------------------------------------------------------------
    QString CariNo, CariUnvan, Adres, VergiDairesi, VergiNo, Semt, iL, Ulke, Cep, Telefon, Yetkili, Resim;
    QString TcNo, Ilce, Mail;   // written back to the retail card by the store exchange
    QString OnMhsHesapNo;
    int MusteriIskonto = 0;
    void musteriDetayTemizle();

    // ---- plan and totals -----------------------------------------------------------
    int Pesin = 0, Taksit = 0;
    double SatisTutar = 0, KalanTutar = 0;
    FisToplamlari toplamlar;
    bool planSecili() const { return Pesin == 1 || Taksit == 1; }
    void planYaz(bool pesin);
    // Recomputes the totals (TutarHesapla); KalanTutar := net less the payments taken.
    void TutarHesapla();
    // Cash and card amounts taken so far.
    double odenen() const;

    // ---- payments ------------------------------------------------------------------
    QString KasaNo, KasaPb = QStringLiteral("TL");
    double KasaTutar = 0;
    std::array<KartOdemesi, 3> kart;
    std::array<QString, 3> old_IslemNo;
    int KTaksit = 1;
    QList<KartTaksiti> taksitler;
    QString NakitOdeme, KKOdeme;

    // ---- exchange ------------------------------------------------------------------
    QList<DegisimSatiri> degisim;
    double D_PesinTutar = 0, D_TaksitTutar = 0, D_Miktar = 0;
    qint64 DegisimHareketNo = 0;
    // Replaces the exchange lines and their sums.
    void degisimYaz(const QList<DegisimSatiri>& satirlar);

    // ---- links ---------------------------------------------------------------------
    QString OnMhsFisNo, OnMhsKasaNo;
    qint64 Link_FaturaSistemNo = 0;
    qint64 DegisiklikNo = 0;   // the change number as loaded (core/DegisiklikDenetimi.h)
    int KayitForm = 0;   // screen that wrote the stored document

    // New receipt steps 2-3 and 7: everything but the customer, warehouse and desk.
    void yeniFis(const QDate& bugun, const QTime& saat);
    // The change step: card numbers kept for the save, payments emptied.
    void degistirmeyeGec(const QTime& saat);

    // The discount dialog's cascade (TDm::Iskonto1..4) on `taban`, the first rate and the
    // whole cascade held to `limit` (0 = none); `asildi` tells the limit was hit.
    static double iskontoluFiyat(double taban, double limit, bool* asildi);
};

} // namespace talvo
