#pragma once
// The personnel card without its widgets: the person's row, the ledger account of the
// person's own ("335.01." + five digits) written in the same save, the guarded delete, the
// navigation over live persons and the account's movement list.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace talvo {

struct PersonelKaydi {
    int id = 0;
    QDate kayittarihi;
    QString ad, soyad, cinsiyet, dogumyer;
    QDate dogumtarih;
    QString medenihal;
    QDate evliliktarih;
    QString evtel, evsemt, evsehir, evadres, cep1, cep2;
    QString resimyolu, aciklama, ssksicilno, tcno, onmhshesapno, cocuksayisi, karttipi, gorev;
    bool aktif = true;
    double maas = 0;
};

struct PersonelHareketi {
    int RecNo = 0;
    QDate Tarih;
    QString Aciklama;
    double BorcTutarTL = 0, AlacakTutarTL = 0, Fark = 0, Bakiye = 0;
    QString OriginTablo, OriginId, TTM;
};

class PersonelService {
public:
    explicit PersonelService(TDm& dm) : m_dm(dm) {}

    static const QString kOnek;            // "335.01."
    static const QString kBosMaske;        // the account field's empty mask
    static const QString kBosTelefon;      // "000000000000"
    static const QString kHesapBos;        // the refused automatic account
    static const QString kHesapSorusu;
    static const QString kKayitHatasi;     // "Kayıt Tamamlanamadı!"

    // The next "335.01." account after the highest one; ConvertError when its digits are not
    // digits. Nothing is reserved.
    QString hesapOnerisi();
    // The number as the card stores it: the empty mask and blanks give an empty number.
    static QString hesapNo(const QString& alan);
    // True when saving `k` would create an account and the user must be asked first: a
    // number is entered and no active posting account carries it.
    bool hesapSorulmali(const PersonelKaydi& k);

    // "Ad Boş Olamaz!" / "Soyad Boş Olamaz!" as TanimRet naming the field; the screen asks its
    // account question only after them.
    static void adKontrol(const PersonelKaydi& k);
    // Saves in one write transaction, after the name checks (TanimRet naming the field).
    // Add: `onerilen` is the proposal shown at "Ekle"; a number left as proposed is replaced
    // by the next free one inside the transaction, so two adds never share an account.
    // `hesapAcilsin` is the answer to hesapSorulmali (false: "Ön Muhasebe Hesabı boş olamaz",
    // nothing written). Edit claims the live row. Returns the stored row (id and account).
    PersonelKaydi kaydet(const PersonelKaydi& k, bool yeni, bool hesapAcilsin, const QString& onerilen = {});

    std::optional<PersonelKaydi> oku(int id);
    // Marks the person deleted (user, date, time) and, with `hesapla`, drops the account row
    // unless a voucher line names it. False when the person was already gone.
    bool sil(int id, bool hesapla = true);
    // Ids of the live persons, ascending.
    std::vector<int> idler();
    // "Ilk", "Onceki", "Sonraki", "Son" over idler(); 0 when there is none, `mevcut` itself
    // when it is not among them (and the move is relative).
    enum class Yon { Ilk, Onceki, Sonraki, Son };
    int git(Yon yon, int mevcut);

    std::vector<PersonelHareketi> hareketler(const QString& hesapno);

    // Choice lists of the card, ordered by their title.
    QStringList kartTipleri();
    QStringList gorevler();
    QStringList sehirler();
    QStringList ilceler(int sehirSirasi);   // position of the city in sehirler(), from 1

    // The card types and job titles as their dialogs edit them: code and title by code.
    enum class Secenek { KartTipi, Gorev };
    using SecenekSatiri = std::pair<QString, QString>;
    std::vector<SecenekSatiri> secenekler(Secenek s);
    // Replaces the table with these rows in one transaction; rows without code and title are
    // left out.
    void secenekleriYaz(Secenek s, const std::vector<SecenekSatiri>& satirlar);

private:
    QString sonrakiHesap(bool yazma);
    void hesapYaz(const QString& hesapno, const QString& unvan);
    TDm& m_dm;
};

} // namespace talvo
